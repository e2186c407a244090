/*
 * Lays out the ranking window and its row, and attaches RankPopup, which finds the nodes by name
 * and fills in the texts left empty here.
 */
#include "screens/online/RankPopup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

constexpr Vec2 kPanelSize{386, 600};
constexpr float kRowHeight = 75;

void AddRow(Node list) {
    const Node row = list.Plate("Row", kRowHeight).Clickable();
    const Node rank = row.Group("Place").Sized(44, 44).Pin(Gravity::kLeft, {8, 0});
    // Fills the same square as the number and starts hidden; only the first three places get it
    // shown.
    rank.Picture("Medal", "UI/circle").Fill().Hidden();
    rank.Label("Rank", {}, Theme::kHeading.Sized(18).Centered().Outlined()).Fill();
    // The place ends at 8 + 44 = 52 and the portrait at 58 + 56 = 114, so the texts at 126 clear
    // both.
    row.Portrait("AvatarRound", 56).Pin(Gravity::kLeft, {58, 0});
    row.Label("Name", {}, Theme::kBody).At(126, 14, 230, 24);
    row.Label("Power", {}, Theme::kHint.In(Theme::kPaleGold)).At(126, 42, 230, 20);
}

}  // namespace

void RankPopup::Build(Node root) {
    root.With<RankPopup>();
    const Node panel = root.PopupFrame("战力榜", kPanelSize);
    panel.Picture("Cup", "Icons/Menu/Rank").Sized(40, 40).At(22, 30, 40, 40);
    panel.Label("MyRank", {}, Theme::kHeading).At(70, 38, 200, 26);
    panel.Label("Hint", "点击道友可查看阵容", Theme::kHint.Right()).At(200, 40, 166, 22);

    // The top inset of 78 starts the list below the cup, which ends at 30 + 40 = 70.
    const Node well = panel.Well("List").Fill({17, 78, 17, 22});
    AddRow(well.ScrollingColumn("UserWrapper"));
    well.EmptyMark("暂无道友上榜").Pin(Gravity::kCenter);
}

}  // namespace kelmora
