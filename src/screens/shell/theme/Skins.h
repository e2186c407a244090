// The looks that a themed control switches between. Views reach them through Widget::SetEnabled and SetSelected.
#pragma once

#include "engine/core/Component.h"
#include "screens/shell/theme/Theme.h"

namespace kelmora {

class ButtonSkin : public Component {
public:
    explicit ButtonSkin(const Theme::ButtonLook& look) : look_(look) {}

    void SetLook(const Theme::ButtonLook& look);
    void ShowEnabled(bool enabled);

private:
    Theme::ButtonLook look_;
    bool lit_ = true;
};

class TabSkin : public Component {
public:
    void ShowSelected(bool selected);
};

}  // namespace kelmora
