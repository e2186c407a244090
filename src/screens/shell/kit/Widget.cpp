/*
 * Carries out the verbs of a widget: each finds its component, changes it and returns the same
 * handle, so calls can be chained. A missing text, image, slider or button throws, while skins and
 * the "Selected" mark are optional and are skipped.
 */
#include "screens/shell/kit/Widget.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/shell/theme/Skins.h"

namespace kelmora {

Widget Widget::Show(bool shown) const {
    object_->SetActive(shown);
    return *this;
}

Widget Widget::SetText(std::string text) const {
    As<Text>().SetText(std::move(text));
    return *this;
}

Widget Widget::SetTextColor(Color color) const {
    As<Text>().SetColor(color);
    return *this;
}

Widget Widget::SetSprite(std::string_view path) const {
    auto& image = As<Image>();
    image.SetSprite(path);
    // Without a sprite the image turns transparent, and with one fully opaque again. The tint
    // stays, but a partial opacity set earlier is lost.
    image.SetColor(image.GetColor().WithAlpha(image.GetSprite() ? 1 : 0));
    return *this;
}

Widget Widget::SetImageColor(Color color) const {
    As<Image>().SetColor(color);
    return *this;
}

Widget Widget::SetProgress(double value, double max) const {
    auto& slider = As<Slider>();
    // The maximum goes first, so that the value is set against the new range and not against what
    // a reused row had.
    slider.SetMaxValue(static_cast<float>(max));
    slider.SetValue(static_cast<float>(value));
    return *this;
}

Widget Widget::OnClick(std::function<void()> action) const {
    As<Button>().OnClick(std::move(action));
    return *this;
}

Widget Widget::SetEnabled(bool enabled) const {
    auto& button = As<Button>();
    button.SetInteractable(enabled);
    // The skin is looked for on the object that holds the button, which may lie below this one.
    if (auto* skin = button.GetObject().GetComponent<ButtonSkin>()) skin->ShowEnabled(enabled);
    return *this;
}

Widget Widget::SetSelected(bool selected) const {
    if (auto* tab = object_->GetComponent<TabSkin>()) tab->ShowSelected(selected);
    if (Object* mark = object_->Find("Selected")) mark->SetActive(selected);
    return *this;
}

Widget Widget::SelectAlone() const {
    // The loop passes this widget too and selects it there. It needs a parent.
    for (Object& sibling : object_->Parent()->Children()) Widget(sibling).SetSelected(Widget(sibling) == *this);
    return *this;
}

}  // namespace kelmora
