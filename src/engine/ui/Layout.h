// Layouts place an object's active children in a column, a row or a grid, and FitContent sizes an object to what it
// holds. Together they nest: a bubble that follows its text is a fitted column around a fitted text.
//
//     list.AddComponent<ColumnLayout>(LayoutStyle{.spacing = {0, 6}, .fill = true});
//     list.AddComponent<FitContent>(Fit::Height);
//
// Adding, removing, showing and hiding children and changing texts are noticed. After writing a new size into the
// transform of a laid-out child, Touch it. Object::CanvasRect and CanvasPosition always give the laid-out result.
#pragma once

#include <limits>
#include <span>

#include "engine/core/Object.h"

namespace kelmora {

class UiNode;

enum class Axis { Horizontal, Vertical };

constexpr Axis Across(Axis axis) {
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}
constexpr float& Along(Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}
constexpr float Along(const Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

// Points of a box in shares of its size, for alignments, anchors and pivots.
namespace Gravity {
inline constexpr Vec2 kTopLeft{0, 0};
inline constexpr Vec2 kTop{0.5f, 0};
inline constexpr Vec2 kTopRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 1};
inline constexpr Vec2 kBottom{0.5f, 1};
inline constexpr Vec2 kBottomRight{1, 1};
}  // namespace Gravity

struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Padding All(float each) { return {each, each, each, each}; }
    static constexpr Padding Symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }

    constexpr Vec2 TopLeft() const { return {left, top}; }
    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
};

struct LayoutStyle {
    Padding padding;
    Vec2 spacing;  // between columns, and between rows
    Vec2 alignment = Gravity::kTopLeft;
    bool fill = false;  // a column makes its children as wide as itself, and a row as high
};

enum class Fit { Width, Height, Both };

// Sizes its object to its layout's children or, without a layout, to what its graphic prefers.
class FitContent : public Component {
public:
    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    // A text wraps at `widest`.
    explicit FitContent(Fit fit = Fit::Height, float widest = kNoLimit, Vec2 leastSize = {})
        : fit_(fit), widest_(widest), leastSize_(leastSize) {}

    bool Fits(Axis axis) const { return fit_ != (axis == Axis::Horizontal ? Fit::Height : Fit::Width); }
    float Widest() const { return widest_; }
    // `size`, with the fitted sides taken from `content`.
    Vec2 Apply(Vec2 size, Vec2 content) const;

private:
    Fit fit_;
    float widest_;
    Vec2 leastSize_;
};

// On a child of a layout: the layout leaves it alone.
class IgnoreLayout : public Component {};

// On a child of a row or column: it takes the room that the others leave, shared by weight with its like.
class Flexible : public Component {
public:
    explicit Flexible(float weight = 1) : weight_(weight) {}

    float Weight() const { return weight_; }

private:
    float weight_;
};

class Layout : public Component {
public:
    using Cells = std::span<UiNode* const>;

    const LayoutStyle& Style() const { return style_; }
    void SetStyle(const LayoutStyle& style);
    void SetAlignment(Vec2 alignment);

    // The direction in which later cells never lie before earlier ones.
    virtual Axis Flow() const = 0;
    // Sizes the cells of an object of `size`, and returns the room they need, padding included.
    virtual Vec2 Measure(Cells cells, Vec2 size, const FitContent* fit) const = 0;
    virtual void Place(Cells cells, Vec2 size) const = 0;

protected:
    explicit Layout(const LayoutStyle& style) : style_(style) {}

private:
    LayoutStyle style_;
};

// Children keep their own sizes, unless they are Flexible or the style fills.
class LineLayout : public Layout {
public:
    LineLayout(Axis axis, const LayoutStyle& style) : Layout(style), axis_(axis) {}

    Axis Flow() const override { return axis_; }
    Vec2 Measure(Cells cells, Vec2 size, const FitContent* fit) const override;
    void Place(Cells cells, Vec2 size) const override;

private:
    void ShareSpareRoom(Cells cells, Vec2 size) const;
    Vec2 Extent(Cells cells) const;

    Axis axis_;
};

class ColumnLayout : public LineLayout {
public:
    explicit ColumnLayout(const LayoutStyle& style = {}) : LineLayout(Axis::Vertical, style) {}
};

class RowLayout : public LineLayout {
public:
    explicit RowLayout(const LayoutStyle& style = {}) : LineLayout(Axis::Horizontal, style) {}
};

// Gives every child the same size and fills rows from the left; the alignment moves the block as a whole.
class GridLayout : public Layout {
public:
    // With no number of columns, a row holds as many as fit.
    explicit GridLayout(Vec2 cellSize, const LayoutStyle& style = {}, int columns = 0)
        : Layout(style), cellSize_(cellSize), columns_(columns) {}

    Axis Flow() const override { return Axis::Vertical; }
    Vec2 Measure(Cells cells, Vec2 size, const FitContent* fit) const override;
    void Place(Cells cells, Vec2 size) const override;

    // A block of fewer cells than a row holds is aligned as if the row were full, as suits a bag.
    bool keepsEmptyColumns = false;

private:
    int ColumnsIn(Vec2 size) const;
    Vec2 Extent(int count, int columns) const;

    Vec2 cellSize_;
    int columns_;
};

}  // namespace kelmora
