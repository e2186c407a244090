/*
 * Repaints a button or tab in place by setting its sprite and text colour. A button remembers its
 * look and whether it is enabled, so one can change without losing the other; a tab picks between
 * two fixed looks and stores nothing.
 */
#include "screens/shell/theme/Skins.h"

#include "screens/shell/kit/Widget.h"

namespace kelmora {
namespace {

constexpr Color kDisabledLabel = Color::Hex(0xAEB9BF);
constexpr Theme::ButtonLook kOpenTab{"UI/btn_common_page_press", Theme::kBrown};
constexpr Theme::ButtonLook kClosedTab{"UI/btn_common_page", Color::Hex(0xBCD0D0)};

}  // namespace

void ButtonSkin::SetLook(const Theme::ButtonLook& look) {
    look_ = look;
    // Redraws with the remembered state, so a disabled button keeps its disabled label colour
    // under the new look.
    ShowEnabled(lit_);
}

void ButtonSkin::ShowEnabled(bool enabled) {
    lit_ = enabled;
    Widget(GetObject()).SetSprite(look_.sprite).SetTextColor(enabled ? look_.label : kDisabledLabel);
}

void TabSkin::ShowSelected(bool selected) {
    const Theme::ButtonLook& look = selected ? kOpenTab : kClosedTab;
    Widget(GetObject()).SetSprite(look.sprite).SetTextColor(look.label);
}

}  // namespace kelmora
