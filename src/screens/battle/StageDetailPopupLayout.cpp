/*
 * Lays out the enemies over a ladder banner, with the shared foot below. Title and scenery are
 * left blank here, for Start to set.
 */
#include "screens/battle/LadderParts.h"
#include "screens/battle/StageDetailPopup.h"

namespace kelmora {

void StageDetailPopup::Build(Node root) {
    const Node panel = root.With<StageDetailPopup>().PopupFrame({}, {kLadderPopupWidth, 492});
    panel.Heading("EnemyHeading", "敌方阵容").At(Theme::kPanelPadding, 36);
    panel.Amount("Power", "Icons/Stat/Power", Theme::kHeading.Right()).Pin(Gravity::kTopRight, {-22, 36});

    AddLadderBanner(panel, {}, 66, 164);

    // Each enemy stands in the scenery, over its own slot.
    const Node enemy = panel.Group("BattleArray").At(18, 128, kLadderPopupWidth - 36, 170).AsRow(6).Group("Foe");
    // The column runs from 128 to 128 + 170 = 298, while the banner ends at 66 + 164 = 230. So the
    // figure at its top stands in the scenery and the slot at its bottom hangs below.
    enemy.Sized(Theme::kSlotSize.x, 170);
    enemy.Figure("Enemy", 84).Pin(Gravity::kTop, {0, 6});
    enemy.ItemSlot().Pin(Gravity::kBottom);
    AddLadderStakes(panel);
}

}  // namespace kelmora
