/*
 * Lays out the two enhancing popups as trees of named nodes: a lit altar that shows the subject, a
 * well with the preview, then the costs and two buttons. AddFrame and AddControls build the top
 * and bottom for both, so the two Build functions differ in their texts, scenery, light and
 * material, and in what they put in the well between. The names matter beyond the tree, since the
 * clips of Strike find "Subject" and "Burst" by them, so a rename has to reach both places.
 */
#include "engine/ui/Appearance.h"
#include "screens/heroes/ImprovePopup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

constexpr float kContentWidth = 330;
constexpr Vec2 kSubjectOffset{0, -20};

// The blow of a successful step: the subject jumps, and light bursts from behind it.
AnimationSet Strike() {
    constexpr float kSeconds = 0.5f;
    // Burst is held at zero alpha by default, so the light stays unseen until Strike plays. Strike
    // also fades it to 0 by its end, so holding the last frame leaves no light behind.
    return {AnimationClip("Rest", 0).Default().Hold().Fade("Burst", {{0, 0}}),
            AnimationClip("Strike", kSeconds)
                .Hold()
                .Scale("Subject", {{0, 1.3f}, {0.25f, 1}}, Ease::Back)
                .Scale("Burst", {{0, 0.4f}, {kSeconds, 1.5f}})
                .Rotate("Burst", {{0, 0}, {kSeconds, 30}})
                .Fade("Burst", {{0.1f, 1}, {kSeconds, 0}})};
}

// The order of the calls is the order of the layers: the lights come before the slot, which
// therefore stands in front of them. The mask is needed because Burst grows to 260 * 1.5 = 390,
// far beyond the altar's height of 150.
void AddAltar(Node info, std::string_view scenery, Color light) {
    const Node altar = info.Picture("Altar", scenery).With<ClipMask>();
    const auto addLight = [&](std::string name, float size, Color color) {
        return altar.Picture(std::move(name), "UI/rays")
            .Sized(size, size)
            .Pin(Gravity::kCenter, kSubjectOffset)
            .Tinted(color)
            .Glowing();
    };
    addLight("Rays", 190, light.WithAlpha(0.5f)).Animated(Motion::Spin(30));
    addLight("Burst", 260, Theme::kPaleGold);
    altar.ItemSlot("Subject").Pin(Gravity::kCenter, kSubjectOffset).With<IgnorePointer>();
    altar.Label("Name", {}, Theme::kHeading.Centered().Outlined()).Sized(240, 24).Pin(Gravity::kBottom, {0, -4});
    altar.Animated(Strike());
}

Node AddFrame(Node root, std::string title, std::string info, std::string_view scenery, Color light) {
    // The extra 36 is the side padding, 18 + 18, so the panel is 366 wide and the content keeps
    // its 330. The height of 0 is a start that Fitted replaces with that of the column.
    const Node panel =
        root.PopupFrame(std::move(title), {kContentWidth + 36, 0}).AsColumn(8, {18, 34, 18, 22}).Fitted();
    AddAltar(panel.Group(std::move(info)).Sized(0, 150), scenery, light);
    return panel;
}

void AddCost(Node costs, std::string name) {
    // Two plates of 162 take 324 of the content width of 330, so a wider plate would not leave
    // room for the other.
    const Node cost = costs.Plate(std::move(name)).Sized(162, 58);
    cost.ItemSlot("Slot").At(6, 6, 46, 46);
    cost.Label("Label", {}, Theme::kHint).At(58, 8, 98, 20);
    cost.Label("Num", {}, Theme::kBody.Sized(14)).At(58, 29, 100, 22);
}

void AddControls(Node panel, std::string material) {
    panel.Heading("CostHeading", "每次消耗");
    const Node costs = panel.Group("ResultBox").Sized(0, 58).AsRow();
    AddCost(costs, "FairyStone");
    AddCost(costs, std::move(material));

    const Node buttons = panel.Group("Buttons").Sized(0, 48).AsRow(18, Gravity::kBottom);
    buttons.TextButton("SubmitBtn", "强化");
    buttons.TextButton("BatchBtn", {}, Theme::kGoldButton);
}

Node AddPreview(Node panel, std::string name) {
    return panel.Well(std::move(name)).AsColumn(2, Padding::Symmetric(12, 8)).Fitted();
}

}  // namespace

void EnhancementPopup::Build(Node root) {
    root.With<EnhancementPopup>();
    const Node panel = AddFrame(root, "装备强化", "EquipmentInfo", "Improve/Forge", Color::Hex(0xFF9A3C));

    const Node row = AddPreview(panel, "Wrapper").Group("Row").Sized(0, 22);
    row.Label("Key", {}, Theme::kBody.In(Theme::kMist)).At(4, 0, 90, 22);
    row.Label("Val", {}, Theme::kBody.Right()).At(96, 0, 80, 22);
    row.Picture("Arrow", "UI/arrow_right").At(190, 3, 16, 16);
    row.Label("NewVal").At(220, 0, 84, 22);

    AddControls(panel, "EnhancementStone");
}

void BookUpgradePopup::Build(Node root) {
    constexpr float kColumnWidth = 145;
    root.With<BookUpgradePopup>();
    const Node panel = AddFrame(root, "武学强化", "BookInfo", "Improve/Study", Color::Hex(0x8FE3FF));

    // The well's padding of 12 on both sides leaves 330 - 24 = 306 for the preview. The star row
    // fills it with 145 + 16 + 145, and the row of descriptions does the same with a gap of 16 in
    // place of the arrow, which keeps each description under its own star.
    const Node preview = AddPreview(panel, "Preview");
    const Node star = preview.Group("Star").Sized(0, 26).AsRow(0);
    star.Label("Current", {}, Theme::kHeading.Centered()).Sized(kColumnWidth, 26);
    star.Picture("Arrow", "UI/arrow_right").Sized(16, 16);
    star.Label("Next", {}, Theme::kHeading.In(Theme::kGreen).Centered()).Sized(kColumnWidth, 26);
    preview.Divider();
    const Node view = preview.Group("ValuesView").Sized(0, kTallestDescriptions);
    // Both descriptions sit in one scrolling column, so they move together and stay comparable
    // line by line.
    const Node values = view.ScrollingColumn("Lines", 0, 0).Group("Values").AsRow(16, Gravity::kTop).Fitted();
    for (const char* column : {"Current", "Next"})
        values.Paragraph(column, {}, Theme::kSmall).Sized(kColumnWidth, 0).Fitted();

    AddControls(panel, "BookFragment");
}

}  // namespace kelmora
