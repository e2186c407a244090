#include "engine/ui/Button.h"

#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"

namespace kelmora {
namespace {

constexpr Color kDimmed{0.55f, 0.55f, 0.55f, 1};

}  // namespace

void Button::Click() {
    if (!interactable_) return;
    // A copy, since a listener or the action itself may bind the button anew.
    const std::function<void()> action = binding_.action;
    if (tapSound) Ui::Current().buttonTapped.Raise();
    onClick.Raise();
    if (action && !IsDestroyed()) action();
}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    ShowInteractable();
}

void Button::SetDisabledSprite(std::string_view path) {
    disabledSprite_ = NeedSprite(path);
    ShowInteractable();
}

void Button::ShowInteractable() {
    pose.sprite = interactable_ ? nullptr : disabledSprite_;
    pose.tint = interactable_ || disabledSprite_ ? kWhite : kDimmed;
}

// A copy of a held button is not held.
void Button::OnEnable() {
    pose.scale = {1, 1};
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    Click();
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    if (interactable_) pose.scale = {pressedScale, pressedScale};
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    pose.scale = {1, 1};
}

}  // namespace kelmora
