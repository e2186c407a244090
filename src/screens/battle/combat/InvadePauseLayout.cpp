/*
 * Builds the panel for the halt between waves and the formation popup that opens from it. Texts
 * that depend on the battle stay empty here, and InvadePause::Open fills them, finding the nodes
 * by name.
 */
#include "engine/ui/Image.h"
#include "screens/battle/BattleArray.h"
#include "screens/battle/combat/InvadePause.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {

namespace {

// The scene's header stays uncovered, so that its back button leaves the fight between waves too.
constexpr float kHeaderHeight = 60;

}  // namespace

void InvadePause::Build(Node root) {
    root.Fill().With<InvadePause>();
    root.Group("Veil").Fill({.top = kHeaderHeight}).With<Image>(Theme::kDimmer).Animated(Motion::FadeIn());

    const Node panel = root.Panel("Panel").Sized(380, 244).Animated(Motion::PopIn());
    panel.TitlePlaque("Title", "镇守宗门").Pin(Gravity::kTop, {0, -17});
    panel.Label("Situation", {}, Theme::kBody.Centered()).At(20, 36, 340, 24);

    // The health bar of a slot reaches from 63 to 77, below the slot's own 60 units; the 16 left
    // free at the bottom make room for it.
    const Node team = panel.Well("Team").At(20, 68, 340, 98).Group("TeamWrapper").Fill({.bottom = 16}).AsRow(5);
    const Node slot = team.ItemSlot().Sized(60, 60);
    slot.Picture("DeadFlag", "UI/box").Fill(1).Tinted(Theme::kDimmer).Seal("Seal", "阵亡").Rotated(-12);
    slot.Bar("Slider", "UI/bar_green").At(0, 63, 60, 14);

    const Node buttons = panel.Group("Buttons").At(20, 178, 340, 44).AsRow(12);
    buttons.TextButton("BattleArrayBtn", "调整阵容");
    buttons.TextButton("NextBtn", "继续战斗", Theme::kGoldButton);
    // Wider than the standard button, since its text includes the stake.
    buttons.TextButton("FailBtn", {}, Theme::kRedButton).Sized(190, Theme::kButtonSize.y);

    // Needs the component added at the top of this method, and must be set before OpenBattleArray
    // can use the popup.
    root.As<InvadePause>().battleArrayPopup_ = BattleArray::BuildPopup(root);
}

}  // namespace kelmora
