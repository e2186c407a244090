/*
 * Inverts plane transforms and finds the upright bounds of transformed boxes.
 */
#include "engine/core/Geometry.h"

namespace kelmora {

Affine Affine::Inverse() const {
    constexpr float kFarAway = 1e9f;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Both axes are zero, so Apply ignores its point and returns (1e9, 1e9).
    if (determinant == 0) return {{}, {}, {kFarAway, kFarAway}};

    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The inverse's origin is still zero here, so Apply uses the axes alone.
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& box) const {
    const Vec2 across = xAxis * box.width;
    const Vec2 down = yAxis * box.height;
    // A 4 by 2 box turned a quarter has across (0, 4) and down (-2, 0), hence a size of 2 by 4.
    return Rect::Around(Apply(box.Center()),
                        {std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)});
}

}  // namespace kelmora
