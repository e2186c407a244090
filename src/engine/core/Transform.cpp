/*
 * Sets an object's rectangle by its pivot and builds the matrix that carries its points into the
 * parent.
 */
#include "engine/core/Transform.h"

#include <numbers>

namespace kelmora {

void Transform::Place(const Rect& box) {
    anchorMin = anchorMax = {};
    size = box.Size();
    position = box.TopLeft() + size * pivot;
}

void Transform::Stretch(float margin) {
    anchorMin = {};
    anchorMax = {1, 1};
    // A margin of 10 in a parent 100 wide makes size -20 and the width 80.
    size = Vec2{margin, margin} * -2;
    position = Vec2{margin, margin} + size * pivot;
}

Affine Transform::ToParent(Vec2 parentSize) const {
    Affine result{{scale.x, 0}, {0, scale.y}, {}};
    if (rotation != 0) {
        const float radians = rotation * std::numbers::pi_v<float> / 180;
        const Vec2 right{std::cos(radians), std::sin(radians)};
        result.xAxis = right * scale.x;
        result.yAxis = Vec2{-right.y, right.x} * scale.y;
    }
    // The origin is still zero here, so Apply gives only the pivot's turned and scaled offset.
    result.origin = PivotIn(parentSize) - result.Apply(SizeIn(parentSize) * pivot);
    return result;
}

}  // namespace kelmora
