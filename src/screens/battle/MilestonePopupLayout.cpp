/*
 * Builds one list layout for both milestone popups. Each Build attaches its own component to the
 * root and then passes a title to BuildList, so the two differ in title and data but share the
 * child names that MilestonePopup looks up.
 */
#include "screens/battle/MilestonePopup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {

void MilestonePopup::BuildList(Node root, std::string title) {
    const Node panel = root.PopupFrame(std::move(title), {373, 580});
    panel.Picture("Rays", "UI/rays")
        .Tinted(Theme::kGold.WithAlpha(0.35f))
        .At(24, 26, 88, 88)
        .Animated(Motion::Spin(30));
    panel.Picture("Chest", "Adventure/Chest").CenterAt(68, 70);
    panel.Label("Motto", "步步登高，皆有厚赏", Theme::kHeading.Sized(19)).At(122, 44, 220, 28);
    panel.Label("Hint", "每前进二十步，可领一份奖励", Theme::kHint).At(122, 74, 220, 20);

    const Node well = panel.Well("List").Fill({16, 112, 16, 20});
    // The pattern for a milestone, 100 high; the awards end at 33 + 58 = 91, just inside it.
    const Node row = well.ScrollingColumn("StageWrapper").Plate("Row", 100);
    row.Label("Title").At(12, 6, 300, 24);
    row.Group("AwardWrapper").At(12, 33, 210, 58).AsRow(Theme::kGap, Gravity::kLeft).ItemSlot().Sized(58, 58);
    row.SmallButton("ReceiveBtn", "领取", Theme::kGoldButton).Pin(Gravity::kRight, {-12, 12});
    // Shares its place with "ReceiveBtn", since DrawRow shows one of the two, depending on whether
    // the milestone is reached.
    row.SmallButton("CloseBtn", "前往").Pin(Gravity::kRight, {-12, 12});
    well.EmptyMark("奖励已全部领取");
}

void StageAwardPopup::Build(Node root) {
    BuildList(root.With<StageAwardPopup>(), "通关奖励");
}

void TowerAwardPopup::Build(Node root) {
    BuildList(root.With<TowerAwardPopup>(), "阶段奖励");
}

}  // namespace kelmora
