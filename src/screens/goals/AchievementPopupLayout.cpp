/*
 * Builds the achievement window: a heading with the cup, the category tabs and a scrolling list
 * with one template row, whose texts, award and button DrawRow fills in.
 */
#include "screens/goals/AchievementPopup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {

void AchievementPopup::Build(Node root) {
    root.With<AchievementPopup>();
    const Node panel = root.PopupFrame("成就", {386, 600});
    panel.Picture("Rays", "UI/rays").Tinted(Theme::kGold.WithAlpha(0.3f)).At(18, 26, 84, 84).Animated(Motion::Spin(30));
    panel.Picture("Cup", "Icons/Menu/Achievement").Sized(58, 58).CenterAt(60, 68);
    panel.Label("Motto", "千里之行 始于足下", Theme::kHeading.Sized(19)).At(112, 44, 240, 28);
    panel.Label("Hint", "每达成一阶，可领取一份奖励", Theme::kHint).At(112, 74, 240, 20);

    const Node tabs = panel.Tabs("Category", {{"0", "修行"}, {"1", "财富"}, {"2", "历练"}}).At(17, 114, 352, 36);
    // The tabs are named by their category number, so the names above must run from "0" to
    // kCategories - 1. UpdateView finds the dots by the same numbers.
    for (int tab = 0; tab < kCategories; ++tab) Node(tabs[std::to_string(tab)]).WithRedDot();

    // The list begins at 158, 8 below the tabs, which end at 114 + 36 = 150.
    const Node row = panel.Well("List").Fill({17, 158, 17, 22}).ScrollingColumn("AchievementList").Plate("Row", 104);
    row.Label("Title", {}, Theme::kHeading).At(12, 10, 200, 24);
    row.Label("Desc", {}, Theme::kBody.Sized(14)).At(12, 38, 200, 20);
    row.Bar("Bar").At(12, 70, 190, 18);
    row.Group("Award")
        .Sized(96, 46)
        .Pin(Gravity::kTopRight, {-10, 8})
        .AsRow(4, Gravity::kRight)
        .ItemSlot()
        .Sized(46, 46);
    row.SmallButton("ReceiveBtn", {}, Theme::kGoldButton).Pin(Gravity::kBottomRight, {-20, -8});
}

}  // namespace kelmora
