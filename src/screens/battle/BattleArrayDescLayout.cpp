/*
 * Lays out the bonus popup under the names that BattleArrayDesc looks up.
 */
#include "screens/battle/BattleArrayDesc.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {

void BattleArrayDesc::Build(Node root) {
    const Node panel = root.With<BattleArrayDesc>().PopupFrame("五行灵阵", {389, 620});
    panel.Paragraph("Current", {}, Theme::kBody.In(Theme::kPaleGold)).At(24, 36, 341, 44);
    // Lies over the lower half of "Current", which is free when the hint shows, because without a
    // bonus that text is only its heading.
    panel.Label("None", "上阵三名同灵根弟子，或五行各异，即可结阵", Theme::kHint).At(24, 57, 341, 20);

    const Node row =
        panel.Group("List").Fill({12, 80, 12, 18}).ScrollingColumn("TipWrapper", 4, 4).Well("Row").Sized(0, 100);
    row.Picture("Icon").At(8, 6, 26, 26);
    row.Label("Title", {}, Theme::kHeading).At(40, 6, 160, 26);
    row.Seal("Active", "已激活").Pin(Gravity::kTopRight, {-10, 8});

    // The left inset of 22 makes room for the tick, which hangs 17 units left of its line.
    const Node line = row.Group("TipList").Fill({22, 35, 4, 4}).AsColumn(3).Paragraph("Line", {}, Theme::kSmall);
    line.Fitted().Picture("Selected", "UI/tick").At(-17, 0, 15, 15);
}

}  // namespace kelmora
