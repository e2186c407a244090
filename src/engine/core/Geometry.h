// Points, boxes and plane transforms. The unit is one canvas unit; x points right and y points down.
#pragma once

#include <algorithm>
#include <cmath>

namespace kelmora {

struct Vec2 {
    float x = 0;
    float y = 0;

    float Length() const { return std::hypot(x, y); }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float share) {
    return from + (to - from) * share;
}

inline constexpr Vec2 kCanvasSize{405, 720};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect Around(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr Vec2 TopLeft() const { return {x, y}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    // Larger by `by` on every side.
    constexpr Rect Grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

    constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
    }
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    constexpr Rect Intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float top = std::max(y, other.y);
        return {left, top, std::max(0.0f, std::min(Right(), other.Right()) - left),
                std::max(0.0f, std::min(Bottom(), other.Bottom()) - top)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Maps a point p to origin + xAxis * p.x + yAxis * p.y.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 Apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }

    // The transform that applies `inner` first and then this one.
    constexpr Affine operator*(const Affine& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                Apply(inner.origin)};
    }

    // A transform that squashes the plane has no inverse; it gives one that sends every point far away.
    Affine Inverse() const;
    // The smallest upright box around the transformed `box`.
    Rect Bounds(const Rect& box) const;
};

}  // namespace kelmora
