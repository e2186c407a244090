/*
 * Lays out the gathering popup as one fixed-width column: banner, skill level, tier tabs, yields,
 * workers and buttons. The widgets whose number varies are laid out once as a pattern, inside a
 * row or column, and text that depends on the skill or the player stays empty here.
 */
#include "screens/economy/gathering/GatheringWorker.h"
#include "screens/economy/gathering/HeroList.h"
#include "screens/economy/gathering/LiveSkillLevel.h"
#include "screens/economy/gathering/LiveSkillPopup.h"

namespace kelmora {
namespace {

void AddBanner(Node panel) {
    const Node banner = panel.Picture("Banner").Sized(350, 112);
    banner.Picture("Rim", "UI/box_outline").Fill(-1).Tinted(Theme::kGold);
    GatheringWorker::AddTo(banner.Group("Crew").At(152, 40, 196, 66).AsRow(-2, Gravity::kLeft), {}, 66);
}

void AddYields(Node panel) {
    const Node yields = panel.Group("Yields").Sized(0, Theme::kSlotSize.y);
    yields.Heading("Heading", "产出").Sized(60, 24).Pin(Gravity::kLeft, {4, 0});
    yields.Group("Result").Fill({.left = 66}).AsRow(10, Gravity::kLeft).ItemSlot();
}

void AddWorkers(Node panel) {
    // Four worker rows of 62 plus 24 to spare, 272 in all; a longer list scrolls inside the well.
    const Node well = panel.Well("Workers").Sized(0, 4 * 62 + 24);
    well.EmptyMark("此阶尚无弟子作业");
    const Node row = HeroList::AddRow(well.ScrollingColumn("HeroWrapper", 4, 4)).Sized(0, 62);
    row.Seal("Label", {}).Pin(Gravity::kTopLeft, {66, 33});
    row.Bar("Income").At(108, 37, 150, 14);
    row.SmallButton("Delete", "召回", Theme::kRedButton).Sized(64, 36).Pin(Gravity::kRight, {-8, 0});
}

}  // namespace

void LiveSkillPopup::Build(Node root) {
    root.With<LiveSkillPopup>();
    const Node panel = root.PopupFrame({}, {386, 0}).AsColumn(Theme::kGap, {18, 34, 18, 18}).Fitted();
    AddBanner(panel);
    LiveSkillLevel::AddTo(panel);

    // The popup is 386 wide and eight tabs of 74 need 592 before gaps, so the tiers have to scroll
    // sideways.
    const Node tab = panel.Group("Tiers").Sized(0, 40).ScrollingRow("LevelWrapper", 2).Tab("Tier", {}).Sized(74, 36);
    tab.Picture("Lock", "UI/lock").Sized(16, 16).Pin(Gravity::kLeft, {4, 1});

    AddYields(panel);
    AddWorkers(panel);

    const Node buttons = panel.Group("Buttons").Sized(0, Theme::kButtonSize.y).AsRow();
    // AddBtn and AdBtn are created without a caption, unlike the two buttons between them.
    buttons.TextButton("AddBtn", {}).Sized(110, 42);
    buttons.TextButton("AddAllBtn", "一键添加", Theme::kGoldButton).Sized(110, 42);
    buttons.TextButton("RemoveAllBtn", "全部召回", Theme::kRedButton).Sized(110, 42);
    buttons.TextButton("AdBtn", {}).Sized(110, 42);
}

}  // namespace kelmora
