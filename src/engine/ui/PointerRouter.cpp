/*
 * Turns raw pointer moves, presses and releases into enter, exit, down, up, drag and click calls.
 * Down remembers which objects would take a click and a press, Move may turn the press into a
 * drag, and Up settles whatever is left. The targets are kept as handles and usually cleared
 * before their handlers are told, because a handler may destroy objects or call back into the
 * router.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/core/Fault.h"

namespace kelmora {
namespace {

// A finger that moves less than this is still tapping.
constexpr float kDragThreshold = 8;

// A list of their own, since a handler may add components.
template <class Handler>
std::vector<Handler*> HandlersOf(const Object& object) {
    std::vector<Handler*> handlers;
    for (const auto& component : object.Components()) {
        // The handler classes are not derived from Component, so this casts sideways and needs the
        // run-time type.
        if (auto* handler = dynamic_cast<Handler*>(component.get())) handlers.push_back(handler);
    }
    return handlers;
}

// The first object from `hit` upwards with a handler that `accepts`.
template <class Handler, class Accepts>
Object* Bubble(Object* hit, Accepts accepts) {
    while (hit && std::ranges::none_of(HandlersOf<Handler>(*hit), accepts)) hit = hit->Parent();
    // An inactive object with a fitting handler ends the search with nothing; its parents are not
    // tried.
    return hit && hit->IsActiveInHierarchy() ? hit : nullptr;
}

template <class Handler>
Object* Bubble(Object* hit) {
    return Bubble<Handler>(hit, [](const Handler*) { return true; });
}

template <class Handler>
void Tell(const Handle<Object>& object, void (Handler::*hear)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    for (Handler* handler : HandlersOf<Handler>(*object)) {
        // Checked again for each handler, since the one before may have destroyed the object.
        if (object) Guarded("a pointer handler", [&] { (handler->*hear)(event); });
    }
}

}  // namespace

void PointerRouter::Move(Vec2 point, Object* hit) {
    event_.delta = point - std::exchange(event_.position, point);
    Hover(hit);
    if (!down_ || event_.delta == Vec2{}) return;

    if (!dragged_) BeginDragIfDue();
    // Beginning the drag may itself have hidden the object, so this comes after it.
    if (dragged_ && !dragged_->IsActiveInHierarchy()) return Cancel();
    Tell(dragged_, &DragHandler::OnDrag, event_);
}

void PointerRouter::Hover(Object* hit) {
    const Handle<Object> entered = Bubble<HoverHandler>(hit);
    if (entered == hovered_) return;
    Tell(std::exchange(hovered_, entered), &HoverHandler::OnPointerExit, event_);
    Tell(entered, &HoverHandler::OnPointerEnter, event_);
}

void PointerRouter::BeginDragIfDue() {
    // The first drag event covers the whole way from the press, so the pixels spent on reaching
    // the threshold are not lost. A press at 0 that moves to 5 and then to 9 begins with a delta
    // of 9, not 4.
    event_.delta = event_.position - event_.pressPosition;
    if (event_.delta.Length() < kDragThreshold) return;
    dragged_ =
        Bubble<DragHandler>(origin_.Get(), [this](const DragHandler* handler) { return handler->AcceptsDrag(event_); });
    // When all decline, the press and the click stay alive and the next move asks again.
    if (!dragged_) return;

    clickable_ = nullptr;
    // An object that handles both press and drag stays pressed until the release.
    if (pressed_ != dragged_) Tell(std::exchange(pressed_, nullptr), &PressHandler::OnPointerUp, event_);
    Tell(dragged_, &DragHandler::OnBeginDrag, event_);
}

void PointerRouter::Down(Object* hit) {
    down_ = true;
    event_.pressPosition = event_.position;
    origin_ = hit;
    clickable_ = Bubble<ClickHandler>(hit);
    pressed_ = Bubble<PressHandler>(hit);
    Tell(pressed_, &PressHandler::OnPointerDown, event_);
}

void PointerRouter::Up(Object* hit) {
    down_ = false;
    const Handle<Object> clickable = std::exchange(clickable_, nullptr);
    // A click needs the release to lead to the same handler object as the press. Cancel passes
    // null, which matches only when there is nothing to click.
    const bool clicks = clickable.Get() == Bubble<ClickHandler>(hit);
    Tell(std::exchange(pressed_, nullptr), &PressHandler::OnPointerUp, event_);
    Tell(std::exchange(dragged_, nullptr), &DragHandler::OnEndDrag, event_);
    if (clicks) Tell(clickable, &ClickHandler::OnPointerClick, event_);
}

void PointerRouter::Click(Object& target) const {
    Tell(Handle(Bubble<ClickHandler>(&target)), &ClickHandler::OnPointerClick, event_);
}

void PointerRouter::Wheel(float notches, Object* hit) {
    // The search itself delivers the notches: OnWheel is the test, and the climb ends at the first
    // handler that returns true.
    Guarded("a pointer handler",
            [&] { Bubble<WheelHandler>(hit, [notches](WheelHandler* handler) { return handler->OnWheel(notches); }); });
}

}  // namespace kelmora
