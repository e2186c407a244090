/*
 * Keeps the value as given, clamps it on reading, and after each change writes its share of the
 * maximum into the anchors of fill and knob.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

namespace kelmora {

Slider::Slider(Object& fill, Object* knob) : fill_(fill), knob_(knob) {
    Show();
}

float Slider::Value() const {
    return value_ > 0 && maxValue_ > 0 ? std::min(value_, maxValue_) : 0;
}

void Slider::SetValue(float value) {
    value_ = value;
    Show();
}

void Slider::SetMaxValue(float maxValue) {
    maxValue_ = maxValue;
    Show();
}

float Slider::Share() const {
    return maxValue_ > 0 ? Value() / maxValue_ : 0;
}

void Slider::Show() {
    fill_->transform.anchorMax.x = Share();
    if (knob_) knob_->transform.anchorMin.x = knob_->transform.anchorMax.x = Share();
}

// A press 150 along a slider 200 wide, with a maximum of 40, sets 30. Beyond either edge the end
// value holds, and no event is raised again.
void SliderGrip::MoveTo(Vec2 point) {
    const Object& object = GetObject();
    Slider& slider = object.Require<Slider>();
    const float share = object.ToCanvas().Inverse().Apply(point).x / object.Size().x;
    const float before = slider.Value();
    slider.SetValue(std::clamp(share, 0.0f, 1.0f) * slider.MaxValue());
    if (slider.Value() != before) slider.onValueChanged.Raise(slider.Value());
}

}  // namespace kelmora
