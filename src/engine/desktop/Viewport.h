// Where the canvas lies in a window of any shape: as large as fits, centred, between bars.
#pragma once

#include "engine/core/Geometry.h"

namespace kelmora {

class Viewport {
public:
    Viewport() = default;
    explicit Viewport(Vec2 windowSize)
        : scale_(std::min(windowSize.x / kCanvasSize.x, windowSize.y / kCanvasSize.y)),
          origin_{std::floor((windowSize.x - kCanvasSize.x * scale_) / 2 + kRoundingSlack),
                  std::floor((windowSize.y - kCanvasSize.y * scale_) / 2 + kRoundingSlack)} {}

    // Pixels to a canvas unit.
    float Scale() const { return scale_; }
    Affine ToWindow() const { return {{scale_, 0}, {0, scale_}, origin_}; }
    Vec2 ToCanvas(Vec2 windowPoint) const { return (windowPoint - origin_) / scale_; }

private:
    static constexpr float kRoundingSlack = 0.01F;

    float scale_ = 1;
    Vec2 origin_;
};

}  // namespace kelmora
