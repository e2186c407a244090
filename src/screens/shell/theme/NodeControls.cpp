// Buttons, tabs, bars and fields.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "screens/shell/theme/Node.h"
#include "screens/shell/theme/Skins.h"

namespace kelmora {

// The look is used twice: its sprite dresses the picture now, and ButtonSkin keeps a copy so that
// SetLook and ShowEnabled can repaint the button later.
Node Node::TextButton(std::string name, std::string label, const Theme::ButtonLook& look) const {
    const Node button = Picture(std::move(name), look.sprite).Sized(Theme::kButtonSize).Clickable();
    button.As<Button>().SetDisabledSprite("UI/btn_disabled");
    // Fill ties the label to the button's edges, so it follows when SmallButton changes the size.
    // At 120 by 42 the label's box is 102 by 35.
    button.Label("Text", std::move(label), Theme::kHeading.In(look.label).Centered()).Fill({9, 2, 9, 5});
    return button.With<ButtonSkin>(look);
}

Node Node::SmallButton(std::string name, std::string label, const Theme::ButtonLook& look) const {
    const Node button = TextButton(std::move(name), std::move(label), look).Sized(Theme::kSmallButtonSize);
    // The Text is on the child "Text", not on the button itself. Only its size changes, from the
    // heading's 17 to 15; the colour and centring set by TextButton stay.
    button.As<Text>().SetSize(Theme::kBody.size);
    return button;
}

Node Node::IconButton(std::string name, std::string_view sprite, float size) const {
    return Picture(std::move(name), sprite).Sized(size, size).Clickable();
}

Node Node::MenuButton(std::string name, std::string_view icon, std::string caption) const {
    const Node button = IconButton(std::move(name), icon, 46);
    // The caption is wider than the 46 wide icon. Pinned to the bottom edge and moved down by 9,
    // half its height of 18, it lies half over the icon and half below it.
    button.Label("Text", std::move(caption), Theme::kCaption).Sized(64, 18).Pin(Gravity::kBottom, {0, 9});
    return button;
}

Node Node::CheckBox(std::string name) const {
    const Node box = IconButton(std::move(name), "UI/check_off", 22);
    // Starts hidden, so a new box is unticked. The empty box stays beneath the mark, and showing
    // or hiding "Val" is enough to change the state.
    box.Picture("Val", "UI/check_on").Fill().Hidden();
    return box;
}

Node Node::Tabs(std::string name, std::initializer_list<TabLabel> tabs) const {
    // The row has no width of its own: it needs one from its caller or from the column it stands
    // in before the tabs have anything to share.
    const Node row = Group(std::move(name)).Sized(0, Theme::kTabHeight);
    row.With<RowLayout>(LayoutStyle{.spacing = {2, 0}, .fill = true});
    for (const TabLabel& tab : tabs) row.Tab(tab.name, tab.label);
    return row;
}

Node Node::Tab(std::string name, std::string label) const {
    const Node tab = Picture(std::move(name), "UI/btn_common_page").Clickable().With<Flexible>().With<TabSkin>();
    tab.Label("Text", std::move(label), Theme::kBody.Centered()).Fill({4, 2, 4, 0});
    // Comes last because TabSkin sets the text colour as well as the sprite, so both the skin and
    // the label must already be there.
    return Node(tab.SetSelected(false));
}

Node Node::Bar(std::string name, std::string_view fill) const {
    const Node bar = Picture(std::move(name), "UI/bar_track");
    bar.With<Slider>(*bar.Group("Span").Fill(1).Picture("Fill", fill).Fill());
    // A negative margin makes the text's box 3 larger than the bar on every side, so the text is
    // not squeezed to the height of a thin track.
    bar.Label("Text", {}, Theme::kTiny.Centered()).Fill(-3);
    return bar;
}

Node Node::Scrubber(std::string name) const {
    const Node scrubber = Group(std::move(name)).Sized(200, 36);
    // The track is much thinner than the scrubber, 36 - 11 - 11 = 14 high, which leaves the full
    // 36 as the area to grab.
    const Node span = scrubber.Picture("Track", "UI/bar_track").Fill(Padding::Symmetric(0, 11)).Group("Span").Fill(1);
    const Node fill = span.Picture("Fill", "UI/bar_jade").Fill();
    const Node knob = span.Picture("Knob", "UI/slider_knob");
    return scrubber.With<Slider>(*fill, &*knob).With<SliderGrip>();
}

Node Node::Input(std::string name, std::string_view placeholder, size_t characterLimit) const {
    const TextFieldStyle style{.size = 16, .color = Theme::kIvory, .characterLimit = characterLimit};
    return Picture(std::move(name), "UI/input").Sized(200, 40).With<TextField>(placeholder, style);
}

Node Node::Amount(std::string name, std::string_view icon, const Theme::Font& font) const {
    const float iconSize = font.size + 7;
    const Node amount = Group(std::move(name)).Sized(100, iconSize).AsRow(2, {font.alignment.x, 0.5f});
    // The icon is 7 larger than the font, so kBody at 15 gives 22 by 22. The font's horizontal
    // alignment moves icon and number together as one row.
    amount.Picture("Icon", icon).Sized(iconSize, iconSize);
    amount.Label("Val", {}, font).Fitted(Fit::Both);
    return amount;
}

}  // namespace kelmora
