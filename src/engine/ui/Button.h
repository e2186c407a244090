// Makes its object clickable. It shrinks while it is held, and a small one is also hit a little outside its rectangle.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/Appearance.h"
#include "engine/ui/Pointer.h"

namespace kelmora {

class Button : public Posed, public ClickHandler, public PressHandler {
public:
    // A finger needs this much, so smaller buttons reach out to it where no neighbour lies.
    static constexpr Vec2 kLeastHitSize{44, 44};

    // Binds what the view does on a click, in place of its earlier binding; null unbinds. It runs after `onClick`.
    void OnClick(std::function<void()> action) { binding_.action = std::move(action); }
    // What a click does, if the button is interactable.
    void Click();

    // A button that is not interactable still takes the click, and does nothing.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Shown in place of the object's image while it is not interactable. Without one the button is dimmed.
    void SetDisabledSprite(std::string_view path);

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Event<> onClick;
    float pressedScale = 0.95f;  // 1 suits a backdrop
    bool tapSound = true;        // a click raises Ui::buttonTapped

private:
    // The copy of a row must not do what its original was bound to.
    struct Binding {
        Binding() = default;
        Binding(const Binding&) {}

        std::function<void()> action;
    };

    void OnEnable() override;
    void ShowInteractable();

    Binding binding_;
    const Sprite* disabledSprite_ = nullptr;
    bool interactable_ = true;
};

}  // namespace kelmora
