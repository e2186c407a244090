/*
 * Lays out the popup as a frame with one clickable row, the pattern that Start fills for each
 * addition.
 */
#include "screens/battle/ChallengeAdditionPopup.h"
#include "screens/shell/kit/Popup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {

void ChallengeAdditionPopup::Build(Node root) {
    const Node panel = root.With<ChallengeAdditionPopup>().PopupFrame("天赐机缘", {365, 366});
    // The next wave starts from the pick, so closing the popup without one would leave the
    // challenge with no way on.
    root.As<Popup>().closeable = false;
    panel["CloseBtn"].Hide();
    panel.Label("Hint", "三选其一，带入下一场战斗", Theme::kHint.Sized(14)).Pin(Gravity::kTop, {0, 36});

    // The chain ends at the well, so `row` is the pattern "Addition" and not the column "Wrapper"
    // around it.
    const Node row =
        panel.Group("Wrapper").Fill({20, 64, 20, 20}).AsColumn(8).Well("Addition").Sized(0, 88).Clickable();
    const Node rays = row.Picture("Rays", "UI/rays").Tinted(Theme::kGold.WithAlpha(0.4f)).At(4, 2, 84, 84);
    rays.Animated(Motion::Spin(20));
    row.Picture("Icon").At(18, 16, 56, 56);
    row.Paragraph("Desc", {}, Theme::kBody.Centered()).Fill({90, 6, 34, 6});
    row.Picture("Arrow", "UI/arrow_right").Sized(22, 22).Pin(Gravity::kRight, {-8, 0});
}

}  // namespace kelmora
