/*
 * Puts a spinning wheel, the level number and two fighters into the shared ladder banner, and the
 * shared awards and start button below it.
 */
#include "screens/battle/ChallengePopup.h"
#include "screens/battle/LadderParts.h"

namespace kelmora {

void ChallengePopup::Build(Node root) {
    const Node panel = root.With<ChallengePopup>().PopupFrame("战轮千重", {kLadderPopupWidth, 456});

    const Node scenery = AddLadderBanner(panel, "Trial/Battlefield", Theme::kPanelTop, 226);
    scenery.Picture("Wheel", "Trial/Wheel").CenterAt(170, 92).Animated(Motion::Spin(24));
    scenery.Picture("Hub", "UI/btn_round").Sized(76, 76).CenterAt(170, 92);
    scenery.Label("Progress", {}, Theme::kTitle).Sized(62, 30).CenterAt(170, 92);
    scenery.Figure("HeroLeft", 112).CenterAt(64, 152);
    // Mirrors the left figure: the scenery is 381 - 36 - 2 * 2 = 341 wide, and 341 - 277 = 64.
    scenery.Figure("HeroRight", 112).CenterAt(277, 152);

    panel.IconButton("HelpBtn", "UI/btn_help", 32).At(26, 42);
    AddLadderStakes(panel);
}

}  // namespace kelmora
