// Follows one pointer from press to release, and tells the handlers of Pointer.h what it does. Any handler may hide
// or destroy anything, itself included.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Pointer.h"

namespace kelmora {

class PointerRouter {
public:
    // `hit` is the front-most object under the point, or null.
    void Move(Vec2 point, Object* hit);
    void Down(Object* hit);
    void Up(Object* hit);
    void Cancel() { Up(nullptr); }
    void Click(Object& target) const;
    static void Wheel(float notches, Object* hit);

    Vec2 Position() const { return event_.position; }
    bool IsDown() const { return down_; }

private:
    void Hover(Object* hit);
    void BeginDragIfDue();

    PointerEvent event_;
    Handle<Object> origin_;  // what the press hit
    Handle<Object> clickable_;
    Handle<Object> pressed_;
    Handle<Object> dragged_;
    Handle<Object> hovered_;
    bool down_ = false;
};

}  // namespace kelmora
