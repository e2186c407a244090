// What stands in one slot of the formation. It follows the pointer, reports the slot on which it was dropped, and
// springs back.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Pointer.h"

namespace kelmora {

class DragItem : public Component, public DragHandler {
public:
    explicit DragItem(int index) : currentIndex(index) {}

    int currentIndex;
    bool dragable = true;
    std::function<void(int targetIndex)> onChange;

    bool AcceptsDrag(const PointerEvent& /*event*/) const override { return dragable; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    const DragItem* FindTarget() const;

    Vec2 startPosition_;
};

}  // namespace kelmora
