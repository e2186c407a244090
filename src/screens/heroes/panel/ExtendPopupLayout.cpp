/*
 * Builds the inheritance popup at fixed positions: two seats joined by an arrow, the terms, the
 * price and the button. AddSeat makes both seats alike, and ExtendPopup later fills them by their
 * names.
 */
#include "screens/heroes/panel/ExtendPopup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

constexpr float kSeatY = 116;

Node AddSeat(Node panel, std::string name, std::string caption, float x) {
    panel.Picture("Ring", "UI/trigram_ring")
        .Sized(140, 140)
        .CenterAt(x, kSeatY)
        .Tinted(Theme::kGold.WithAlpha(0.35f))
        .Animated(Motion::Spin(40));
    const Node slot = panel.ItemSlot(std::move(name)).Sized(76, 76).CenterAt(x, kSeatY);
    // The ring reaches (140 - 76) / 2 = 32 below the slot, so an offset of 56 puts the top of this
    // 24 high label right at the ring's lower edge. A drawn hero's name replaces the caption.
    slot.Label("Name", std::move(caption), Theme::kCaption.Sized(16)).Sized(140, 24).Pin(Gravity::kBottom, {0, 56});
    return slot;
}

}  // namespace

void ExtendPopup::Build(Node root) {
    root.With<ExtendPopup>();
    const Node panel = root.PopupFrame("继承", {364, 452});
    AddSeat(panel, "Origial", {}, 92);
    const Node target = AddSeat(panel, "Target", "选择弟子", 272);
    target.SetSprite("UI/slot_empty");
    target.Picture("Plus", "UI/plus").Sized(32, 32).Animated(Motion::Pulse(1.2f, 1.4f));
    // The arrow stands at the middle of the seats, (92 + 272) / 2 = 182, which is also half the
    // popup's width.
    panel.Picture("Arrow", "UI/arrow_right").CenterAt(182, kSeatY).Animated(Motion::Drift({3, 0}, 1.2f));

    panel.Well("Terms")
        .At(22, 220, 320, 90)
        .Paragraph("Text",
                   "继承者的等级、星级与已炼化的丹药，将被传功者的<color=#F6E3A8>取代</color>。\n"
                   "传功者回到1级0星，其装备与可卸下的绝学退回背包。",
                   Theme::kHint)
        .Fill({12, 9, 12, 4});

    panel.ItemSlot("Expend").At(116, 320, 54, 54);
    panel.Label("Caption", "消耗", Theme::kHint).At(180, 326, 120, 20);
    panel.Label("ExpendNum").At(180, 347, 120, 22);
    panel.TextButton("SubmitExtend", "继承", Theme::kGoldButton).Sized(170, 44).Pin(Gravity::kBottom, {0, -22});
}

}  // namespace kelmora
