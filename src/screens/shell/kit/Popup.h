// The backdrop of a popup. It sounds when it is shown, and a click on it or on the close button closes the popup.
#pragma once

#include "engine/ui/Pointer.h"
#include "screens/shell/kit/Widget.h"

namespace kelmora {

class Popup : public Component, public ClickHandler {
public:
    explicit Popup(Widget root) : popup(root) {}

    Widget popup;             // what closing removes or hides
    Widget closeBtn;          // may be none
    bool destroyFlag = true;  // false for a popup that belongs to its scene and is shown again
    bool closeable = true;

    void Close() const;
    void OnPointerClick(const PointerEvent& /*event*/) override { Close(); }

private:
    void OnEnable() override;
    void Start() override;
};

}  // namespace kelmora
