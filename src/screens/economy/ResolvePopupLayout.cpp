/*
 * Builds the popup from top to bottom as one fitted column: palace picture, tabs, candidate grid,
 * quality buttons, and the yield with the submit button. Texts that depend on the open tab are
 * left blank here and set by ResolvePopup::SetTitle. The names of the nodes are what the popup's
 * code finds them by, so the two must change together.
 */
#include <fmt/format.h>

#include "engine/ui/Appearance.h"
#include "screens/economy/ResolvePopup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

constexpr Color kViolet = Color::Hex(0xD9A8FF);
// Qualities count from 1 and this array from 0: quality 1 reads 蓝 and quality 4 reads 红.
constexpr std::array<const char*, kMaxQuality> kQualityNames = {"蓝", "紫", "金", "红"};

void AddPalace(Node panel) {
    const Node palace = panel.Picture("Palace", "Resolve/Palace").With<ClipMask>();
    palace.Picture("Light", "UI/glow").CenterAt(176, 46).Tinted(kViolet.WithAlpha(0.7f)).Glowing();
    palace.Picture("Crystal", "Icons/Common/StarStone")
        .Sized(44, 44)
        .CenterAt(176, 44)
        .Animated(Motion::Drift({0, 4}, 3));
    palace.IconButton("HelpBtn", "UI/btn_help", 34).Pin(Gravity::kBottomRight, {-4, -4});
    // Both clips scale the same glow. "Idle" breathes between 1 and 1.25 over three seconds;
    // "Flare", played after a resolve, jumps to 4 within 0.15 s and ends at 1, the size where
    // "Idle" begins.
    palace.Animated(
        {AnimationClip("Idle", 3).Default().Loop().Scale("Light", {{0, 1}, {1.5f, 1.25f}, {3, 1}}, Ease::Sine),
         AnimationClip("Flare", 0.7f).Scale("Light", {{0, 1}, {0.15f, 4}, {0.7f, 1}})});
}

void AddCandidates(Node panel) {
    const Node well = panel.Well("Scroll View").Sized(0, 306);
    well.EmptyMark({});
    const Node row = well.ScrollingGrid("Wrapper", {62, 80}, {6, 4}).Group("Candidate").Hidden();
    row.ItemSlot("Slot").At(0, 0).WithTick();
    // The name is wider than its cell of 62: from -2 to 64 it overhangs by 2 on either side, which
    // the column gap of 6 leaves room for.
    row.Label("ResolveName", {}, Theme::kSmall.Sized(12).Centered()).At(-2, 63, 66, 17);
}

void AddQualities(Node panel) {
    const Node line = panel.Group("Qualities").Sized(0, 44);
    line.Heading("Heading", "按品质选择").Pin(Gravity::kLeft, {2, 0});
    const Node box = line.Group("QualityBox").Fill({.right = 4}).AsRow(12, Gravity::kRight);
    for (int quality = 1; quality <= kMaxQuality; ++quality) {
        // The button is named by its number, the same string that ResolvePopup::Start and
        // DrawChoice build to find it.
        const Node button = box.IconButton(std::to_string(quality), fmt::format("UI/bg_bag_icon_{}", quality), 40);
        button.Label("Text", kQualityNames.at(quality - 1), Theme::kCaption.Sized(16)).Fill();
        button.WithSelection();
    }
}

void AddResult(Node panel) {
    const Node result = panel.Plate("Result", 70);
    result.Label("Caption", "可获得", Theme::kHeading.Sized(15)).Pin(Gravity::kLeft, {12, 0});
    result.Label("ResultHint", "—", Theme::kHint.Sized(15)).Pin(Gravity::kLeft, {76, 0});
    result.Group("ResultBox").Fill({.left = 68}).AsRow(Theme::kGap, Gravity::kLeft).ItemSlot("Yield").Sized(56, 56);
    // The caption is blank because the verb differs by tab, 遣散 for heroes and 分解 for the rest.
    result.TextButton("SubmitBtn", {}, Theme::kGoldButton).Pin(Gravity::kRight, {-10, 1});
}

}  // namespace

void ResolvePopup::Build(Node root) {
    root.With<ResolvePopup>();
    const Node panel = root.PopupFrame({}, {386, 0}).AsColumn(Theme::kGap, {17, 32, 17, 26}).Fitted();
    AddPalace(panel);
    panel.Tabs("Mesh", {{"HeroInfo", "弟子"}, {"Equipment", "装备"}, {"Book", "绝学"}});
    AddCandidates(panel);
    AddQualities(panel);
    AddResult(panel);
}

}  // namespace kelmora
