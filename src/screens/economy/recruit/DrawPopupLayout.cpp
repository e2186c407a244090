/*
 * Builds the frame and the controls that both ticket popups use. A twin calls AddFrame first, may
 * put its own rows into the panel that it returns, and then calls AddControls. Button and tab
 * names come from the twin's Terms, which its popup code reads too, so the two sides agree.
 */
#include "engine/ui/Appearance.h"
#include "engine/ui/Text.h"
#include "screens/economy/recruit/DrawPopup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

// Must last as long as the delay after which ShowDialogue takes the bubble away, or it would
// vanish midway or linger.
constexpr float kBubbleSeconds = 10.5f;
constexpr float kBannerWidth = 352;
// From its start at 352 + 8 = 360 a bubble ends at -280, so one up to 280 wide has wholly left on
// the left side.
constexpr float kBubbleTravel = 640;

AnimationSet Floating() {
    return {AnimationClip("Idle", kBubbleSeconds)
                .Default()
                .Hold()
                .Move("", {{0, {}}, {kBubbleSeconds, {-kBubbleTravel, 0}}}, Ease::Linear)
                .Fade("", {{0, 0}, {0.4f, 1}})};
}

void AddBubbles(Node banner) {
    const Node bubbles = banner.Group("Bubbles").Fill();
    const Node bubble = bubbles.Picture("Bubble", "UI/name_plate").At(kBannerWidth + 8, 0, 120, 25);
    bubble.Label("Text", {}, Theme::kSmall.Centered()).Fill({10, 0, 10, 1});
    // Hidden, so that no remark shows before ShowDialogue asks for one.
    bubble.Animated(Floating()).Hidden();
}

}  // namespace

Node DrawPopup::AddFrame(Node root, std::string title, std::string_view banner, void (*decorate)(Node banner)) {
    const Node panel = root.PopupFrame(std::move(title), {386, 0}).AsColumn(Theme::kGap, {17, 32, 17, 22}).Fitted();
    // The mask hides the bubbles while they are still beyond the right edge.
    const Node picture = panel.Picture("Banner", banner).With<ClipMask>();
    decorate(picture);
    // Order sets the depth: remarks pass over the twin's drawing but under the help button and the
    // rim.
    AddBubbles(picture);
    picture.IconButton("HelpBtn", "UI/btn_help", 34).Pin(Gravity::kBottomRight, {-4, -4});
    picture.Picture("Rim", "UI/box_outline").Fill().Tinted(Theme::kGold);
    return panel;
}

void DrawPopup::AddControls(Node panel, const Terms& terms) {
    panel.Tabs(std::string(terms.qualities), {{"0", "普通"}, {"3", "金色"}, {"4", "红色"}});

    const Node plate = panel.Plate("TicketPlate", 74);
    plate.ItemSlot("Ticket").Pin(Gravity::kLeft, {8, 0});
    plate.Picture("Icon").At(80, 12, 22, 22);
    plate.Label("TicketName", {}, Theme::kHeading.Sized(16)).At(106, 10, 150, 26);
    plate.Label("Guarantee", std::string(terms.guarantee), Theme::kHint).At(80, 42, 260, 20);

    const Node buttons = panel.Group("Buttons").Sized(0, 54).AsRow(24);
    const Node one = buttons.TextButton(std::string(terms.one), {}, Theme::kJadeButton).Sized(146, 46);
    buttons.TextButton(std::string(terms.ten), {}, Theme::kGoldButton).Sized(146, 46);
    // The count is red or green, and a green one would be lost on jade without an ink edge.
    auto& label = Node(one["Text"]).As<Text>();
    // Changes a copy of the whole style, so the font, size and colour that the theme gave stay as
    // they are.
    TextStyle style = label.Style();
    style.outline = 1.5f;
    label.SetStyle(style);
}

}  // namespace kelmora
