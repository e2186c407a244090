// A value between 0 and a maximum, shown as a bar. With a SliderGrip beside it, the player can set it.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Pointer.h"

namespace kelmora {

class Slider : public Component {
public:
    // `fill` is stretched over its parent, and the slider moves its right edge. `knob` rides along its own parent.
    explicit Slider(Object& fill, Object* knob = nullptr);

    // Never outside 0 to the maximum. A value set too high is kept, so the two may be set in either order.
    float Value() const;
    void SetValue(float value);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float maxValue);
    // From 0 to 1; 0 when the maximum is.
    float Share() const;

    // Raised when the player moves it, and not by SetValue.
    Event<float> onValueChanged;

private:
    void Show();

    Handle<Object> fill_;
    Handle<Object> knob_;
    float value_ = 0;
    float maxValue_ = 1;
};

// Lets the player press and drag the Slider of the same object, whose width is the range.
class SliderGrip : public Component, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override { MoveTo(event.position); }
    void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }

private:
    void MoveTo(Vec2 point);
};

}  // namespace kelmora
