/*
 * Sizes and positions the cells of rows, columns and grids. Measure comes first: it gives the
 * cells their sizes and returns the room they take with padding. Place then reads those sizes to
 * move the cells, so it relies on Measure having run. Both work from the size of the object passed
 * in and keep no results between calls.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/ui/UiNode.h"

namespace kelmora {
namespace {

// Sizes come out of sums of floats; a cell that misses by less than this still fits.
constexpr float kFitTolerance = 0.01f;

float Gaps(size_t count, float spacing) {
    return count > 1 ? static_cast<float>(count - 1) * spacing : 0;
}

}  // namespace

Vec2 FitContent::Apply(Vec2 size, Vec2 content) const {
    // The least size is applied last and wins over the widest: content of 300 with a widest of 200
    // gives 200, but 250 if the least is 250.
    if (Fits(Axis::Horizontal)) size.x = std::max(std::min(content.x, widest_), leastSize_.x);
    if (Fits(Axis::Vertical)) size.y = std::max(content.y, leastSize_.y);
    return size;
}

void Layout::SetStyle(const LayoutStyle& style) {
    style_ = style;
    GetObject().Touch();
}

void Layout::SetAlignment(Vec2 alignment) {
    style_.alignment = alignment;
    GetObject().Touch();
}

// A side that follows the children cannot also dictate to them.
Vec2 LineLayout::Measure(Cells cells, Vec2 size, const FitContent* fit) const {
    const Axis across = Across(axis_);
    const bool fills = Style().fill && !(fit && fit->Fits(across));
    for (UiNode* cell : cells) {
        if (fills) cell->SetLength(across, Along(size - Style().padding.Total(), across), size);
        // ShareSpareRoom subtracts the sizes of the cells without weight, so all cells are
        // arranged before it runs.
        cell->Arrange(size);
    }
    // A side that is fitted to its children has no spare room to hand out.
    if (!(fit && fit->Fits(axis_))) ShareSpareRoom(cells, size);
    return Extent(cells) + Style().padding.Total();
}

void LineLayout::ShareSpareRoom(Cells cells, Vec2 size) const {
    float spare = Along(size - Style().padding.Total(), axis_) - Gaps(cells.size(), Along(Style().spacing, axis_));
    float weights = 0;
    for (const UiNode* cell : cells) {
        weights += cell->GetWidgets().flexibleWeight;
        if (cell->GetWidgets().flexibleWeight == 0) spare -= Along(cell->Size(), axis_);
    }
    for (UiNode* cell : cells) {
        const float weight = cell->GetWidgets().flexibleWeight;
        if (weight == 0) continue;
        // With a length of 100, gaps of 10, one fixed cell of 30 and weights 1 and 3, the spare 50
        // is split into 12.5 and 37.5. Overfull lines give flexible cells 0, not a negative
        // length. The weights cannot sum to 0 here unless negative ones cancel out, since cells
        // without weight are skipped.
        cell->SetLength(axis_, std::max(spare, 0.0f) * weight / weights, size);
        cell->Arrange(size);
    }
}

Vec2 LineLayout::Extent(Cells cells) const {
    const Axis across = Across(axis_);
    Vec2 extent;
    Along(extent, axis_) = Gaps(cells.size(), Along(Style().spacing, axis_));
    for (const UiNode* cell : cells) {
        Along(extent, axis_) += Along(cell->Size(), axis_);
        Along(extent, across) = std::max(Along(extent, across), Along(cell->Size(), across));
    }
    return extent;
}

void LineLayout::Place(Cells cells, Vec2 size) const {
    const LayoutStyle& style = Style();
    const auto aligned = [&](Vec2 box) {
        return style.padding.TopLeft() + (size - style.padding.Total() - box) * style.alignment;
    };
    // Along the axis the cells are aligned as one block; across it each is aligned by itself. A
    // block of 140 in a room of 100, centred, starts at -20 and sticks out equally at both ends.
    float next = Along(aligned(Extent(cells)), axis_);
    for (UiNode* cell : cells) {
        Vec2 topLeft = aligned(cell->Size());
        Along(topLeft, axis_) = next;
        cell->MoveTo(topLeft, size);
        next += Along(cell->Size() + style.spacing, axis_);
    }
}

Vec2 GridLayout::Measure(Cells cells, Vec2 size, const FitContent* /*fit*/) const {
    for (UiNode* cell : cells) {
        cell->SetLength(Axis::Horizontal, cellSize_.x, size);
        cell->SetLength(Axis::Vertical, cellSize_.y, size);
    }
    return Extent(static_cast<int>(cells.size()), ColumnsIn(size)) + Style().padding.Total();
}

void GridLayout::Place(Cells cells, Vec2 size) const {
    const LayoutStyle& style = Style();
    const int count = static_cast<int>(cells.size());
    // Depends on the width, so Place must get the same size as Measure to arrive at the same rows.
    const int columns = ColumnsIn(size);
    const Vec2 origin =
        style.padding.TopLeft() + (size - style.padding.Total() - Extent(count, columns)) * style.alignment;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const Vec2 place{static_cast<float>(i % columns), static_cast<float>(row)};
        cells[i]->MoveTo(origin + place * (cellSize_ + style.spacing), size);
    }
}

int GridLayout::ColumnsIn(Vec2 size) const {
    if (columns_ > 0) return columns_;
    // One spacing is added because n cells have only n - 1 gaps: cells of 50 with gaps of 10 in a
    // width of 170 give 180 / 60, so 3 columns. At least one column is returned, as the callers
    // divide by it.
    const float room = size.x - Style().padding.Total().x + Style().spacing.x + kFitTolerance;
    return std::max(1, static_cast<int>(room / std::max(cellSize_.x + Style().spacing.x, 1.0f)));
}

Vec2 GridLayout::Extent(int count, int columns) const {
    // Without this, an empty grid would come out at minus one spacing.
    if (count == 0) return {};
    // Rounds up: 7 cells in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    const int used = keepsEmptyColumns ? columns : std::min(count, columns);
    return Vec2{static_cast<float>(used), static_cast<float>(rows)} * (cellSize_ + Style().spacing) - Style().spacing;
}

}  // namespace kelmora
