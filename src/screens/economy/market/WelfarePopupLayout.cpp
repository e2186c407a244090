/*
 * Builds the daily gifts popup, a banner above a grid of cards four across and two down, under the
 * node names that WelfarePopup looks up.
 */
#include "engine/ui/Appearance.h"
#include "screens/economy/market/WelfarePopup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

// Four cards and three gaps of 8 make 4 * 82 + 24 = 352, the frame's 386 less its side padding of
// 17 twice.
constexpr Vec2 kCard{82, 146};

void AddBanner(Node panel) {
    const Node banner = panel.Well("Banner").Sized(0, 86).With<ClipMask>();
    banner.Picture("Light", "UI/glow").Sized(300, 150).CenterAt(176, 43).Tinted(Theme::kPaleGold.WithAlpha(0.5f));
    banner.Picture("Gift", "Icons/Menu/Welfare").Sized(64, 64).CenterAt(60, 43).Animated(Motion::Drift({0, 3}, 3));
    banner.Label("Motto", "仙缘福泽 日日相送", Theme::kHeading.Sized(19).Outlined()).At(104, 16, 240, 28);
    banner.Label("Hint", "观看视频即可领取，每日零点刷新", Theme::kHint).At(104, 48, 240, 22);
    // Added last, so that the rim lies over the light, which at 300 by 150 is taller than the
    // banner's 86 and is cut by its mask.
    banner.Picture("Rim", "UI/box_outline").Fill().Tinted(Theme::kGold);
}

void AddGifts(Node panel) {
    const Node box = panel.Group("WelfareBox").Sized(0, 2 * kCard.y + 8).AsGrid(kCard, {8, 8});
    const Node card = box.Plate("Gift", kCard.y).Sized(kCard);
    card.Label("Name", {}, Theme::kSmall.Centered()).At(2, 6, kCard.x - 4, 18);
    card.ItemSlot().Pin(Gravity::kTop, {0, 28});
    card.SmallButton("Btn", "领取", Theme::kGoldButton).Sized(72, 36).Pin(Gravity::kBottom, {0, -8});
    // Takes the button's place at the foot once the gift is claimed; DrawGift shows just one of
    // the two.
    card.Seal("Sellout", "已领取").Pin(Gravity::kBottom, {0, -14});
}

}  // namespace

void WelfarePopup::Build(Node root) {
    root.With<WelfarePopup>();
    const Node panel = root.PopupFrame("每日福利", {386, 0}).AsColumn(10, {17, 32, 17, 22}).Fitted();
    AddBanner(panel);
    AddGifts(panel);
}

}  // namespace kelmora
