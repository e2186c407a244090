/*
 * Builds the banner and the foot that the ladder popups share, under the child names that their
 * Start methods look up.
 */
#include "screens/battle/LadderParts.h"

#include "engine/ui/Image.h"

namespace kelmora {

Node AddLadderBanner(Node panel, std::string_view sprite, float top, float height) {
    const Node banner = panel.Group("Banner").At(18, top, kLadderPopupWidth - 36, height);
    const Node scenery = banner.Picture("Scenery", sprite).Fill(2).With<ClipMask>();
    scenery.As<Image>().fit = ImageFit::Cover;
    // Added after the scenery and beside it, so the rim lies on top and is not cut by the clip
    // mask.
    banner.Picture("Rim", "UI/box_outline").Tinted(Theme::kGold).Fill();
    // Returns the masked picture and not the banner, so that whatever the caller adds is clipped
    // to the window.
    return scenery;
}

// Everything here is pinned to the bottom edge, so the foot fits panels of different heights, such
// as 456 and 492.
void AddLadderStakes(Node panel) {
    panel.Heading("AwardHeading", "通关奖励").Pin(Gravity::kBottomLeft, {Theme::kPanelPadding, -160});
    const Node well = panel.Well("Awards").Sized(kLadderPopupWidth - 36, 78).Pin(Gravity::kBottom, {0, -78});
    well.Group("ResultBox").Fill().AsRow(12).ItemSlot();
    panel.TextButton("SubmitBtn", "开始挑战", Theme::kGoldButton).Sized(168, 46).Pin(Gravity::kBottom, {0, -21});
}

}  // namespace kelmora
