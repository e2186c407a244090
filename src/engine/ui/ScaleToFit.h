// Scales its object, and so all below it, to the largest that fits its parent without changing its proportions. The
// object keeps the size it was designed at, and its anchors and pivot say where the spare room goes.
#pragma once

#include <algorithm>

#include "engine/core/Object.h"

namespace kelmora {

class ScaleToFit : public Component {
public:
    void Apply(Vec2 size, Vec2 parentSize) const {
        if (size.x <= 0 || size.y <= 0) return;
        const float scale = std::min(parentSize.x / size.x, parentSize.y / size.y);
        GetObject().transform.scale = {scale, scale};
    }
};

}  // namespace kelmora
