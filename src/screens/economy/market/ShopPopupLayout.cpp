/*
 * Builds the market popup from top to bottom: the stall's picture, a grid of cards three across
 * and three down, and the plate for redraws. ShopPopup finds these nodes by name, so a name
 * changed here must change there as well. Where two nodes share one spot, the popup shows one and
 * hides the other.
 */
#include "engine/ui/Appearance.h"
#include "screens/economy/market/ShopPopup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

// Three cards and two gaps of 8 fill the content's width: 3 * 112 + 16 = 352, which is 386 less 17
// on either side.
constexpr Vec2 kCard{112, 136};

void AddStall(Node panel) {
    const Node stall = panel.Picture("Stall", "Market/Stall").With<ClipMask>();
    stall.Picture("Light", "UI/glow").Sized(240, 120).CenterAt(176, 60).Tinted(Theme::kPaleGold.WithAlpha(0.8f));
    stall.IconButton("HelpBtn", "UI/btn_help", 34).Pin(Gravity::kBottomRight, {-4, -4});
    // Idle holds the light at nothing. Flare brings it up within 0.15 seconds and back to nothing
    // at 0.6, so it ends as Idle has it.
    stall.Animated({AnimationClip("Idle", 1).Default().Loop().Fade("Light", {{0, 0}, {1, 0}}),
                    AnimationClip("Flare", 0.6f).Fade("Light", {{0, 0}, {0.15f, 1}, {0.6f, 0}})});
}

void AddGoods(Node panel) {
    const Node wrapper = panel.Group("Wrapper").Sized(0, 3 * kCard.y + 2 * 6).AsGrid(kCard, {8, 6});
    const Node card = wrapper.Plate("Lot", kCard.y).Sized(kCard);
    card.Label("Name", {}, Theme::kSmall.Centered()).At(4, 5, kCard.x - 8, 18);
    // The slot ends at 24 + 56 = 80, just above the price at 81.
    card.ItemSlot().Sized(56, 56).Pin(Gravity::kTop, {0, 24});
    card.Seal("Discount", {}).Pin(Gravity::kTopLeft, {3, 30}).Rotated(-12);
    card.Amount("Price", "Icons/Common/Jade", Theme::kSmall.Centered())
        .Sized(kCard.x - 8, 20)
        .Pin(Gravity::kTop, {0, 81});
    card.SmallButton("Btn", "购买", Theme::kGoldButton).Sized(84, 32).Pin(Gravity::kBottom, {0, -5});
    // Shares the card's foot with the buy button; DrawLot shows one or the other.
    card.Seal("Sellout", "已售罄").Pin(Gravity::kBottom, {0, -10});
}

void AddRedraws(Node panel) {
    const Node opt = panel.Plate("Opt", 58);
    opt.Label("Times", {}, Theme::kBody).At(12, 6, 150, 24);
    opt.Amount("Price", "Icons/Common/FairyStone", Theme::kHint.Aligned(Gravity::kLeft)).At(12, 30, 150, 20);
    opt.TextButton("RefreshBtn", "刷新", Theme::kGoldButton).Sized(120, 42).Pin(Gravity::kRight, {-10, 0});
    // Lies over the refresh button's place. At 180 wide on a plate of 352 it begins at 162, just
    // where the texts on the left end.
    opt.TextButton("AdBtn", {}).Sized(180, 42).Pin(Gravity::kRight, {-10, 0});
}

}  // namespace

void ShopPopup::Build(Node root) {
    root.With<ShopPopup>();
    const Node panel = root.PopupFrame("坊市", {386, 0}).AsColumn(8, {17, 32, 17, 22}).Fitted();
    AddStall(panel);
    AddGoods(panel);
    AddRedraws(panel);
}

}  // namespace kelmora
