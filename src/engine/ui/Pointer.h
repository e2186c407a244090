// What a component implements to hear the pointer.
//
// An event starts at the front-most object under the pointer and rises through its parents to the first that has a
// handler of that kind, where every such component gets it. An object with a handler is hit over its whole rectangle,
// whether or not it draws anything.
#pragma once

#include "engine/core/Geometry.h"

namespace kelmora {

// In canvas units.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  // since the last event of a drag, or since the press for its first
};

// A press and a release on the same object, with no drag between them.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// Every down is followed by one up: at the release wherever it happens, or when another object takes the drag.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    // A drag that is declined goes on to the parents.
    virtual bool AcceptsDrag(const PointerEvent& /*event*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    // Positive notches move on towards the end of a list. False leaves them to the parents.
    virtual bool OnWheel(float notches) = 0;
};

}  // namespace kelmora
