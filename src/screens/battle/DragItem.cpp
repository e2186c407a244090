/*
 * Moves a figure with the pointer and, on release, looks for another DragItem beneath it. The
 * figure itself goes back to its slot in any case; a change of formation is left to `onChange`.
 */
#include "screens/battle/DragItem.h"

#include "engine/core/Object.h"
#include "engine/ui/Appearance.h"
#include "engine/ui/Ui.h"

namespace kelmora {
namespace {

// The slots lie so close that a whole figure, barely moved, would already touch its neighbour.
constexpr float kReachShare = 0.5f;

}  // namespace

void DragItem::OnBeginDrag(const PointerEvent& /*event*/) {
    startPosition_ = GetObject().CanvasPosition();
    // Raised above its neighbours while it is dragged; OnEndDrag puts it back to 0.
    SetSortingOrder(GetObject(), 1);
}

void DragItem::OnDrag(const PointerEvent& event) {
    // Measured from the press and not from the last event, so no error adds up. With a start at x
    // = 100, a press at 110 and the pointer at 150, the figure stands at 140.
    GetObject().SetCanvasPosition(startPosition_ + event.position - event.pressPosition);
}

void DragItem::OnEndDrag(const PointerEvent& /*event*/) {
    // Must come before the figure springs back, because FindTarget searches around its present
    // place.
    const DragItem* target = FindTarget();
    GetObject().SetCanvasPosition(startPosition_);
    SetSortingOrder(GetObject(), 0);
    if (target && onChange) onChange(target->currentIndex);
}

const DragItem* DragItem::FindTarget() const {
    const Rect box = GetObject().CanvasRect();
    for (const Object* hit : Ui::Current().OverlapBox(Rect::Around(box.Center(), box.Size() * kReachShare))) {
        // The figure lies in the searched box itself and has to be skipped. Of several others, the
        // first hit wins.
        if (const auto* item = hit->GetComponent<DragItem>(); item && item != this) return item;
    }
    return nullptr;
}

}  // namespace kelmora
