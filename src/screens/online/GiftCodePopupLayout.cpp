/*
 * Builds the gift code box and attaches GiftCodePopup, which finds the field and both buttons by
 * these names.
 */
#include "screens/online/GiftCodePopup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {

void GiftCodePopup::Build(Node root) {
    constexpr size_t kLongestCode = 32;
    root.With<GiftCodePopup>();
    const Node panel = root.PopupFrame("礼包兑换", {330, 250});
    panel.Picture("Seal", "Icons/Menu/Welfare").Sized(54, 54).CenterAt(165, 72);
    // 30 + 270 leaves 30 on the right of the 330 wide panel.
    panel.Input("Input", "请输入礼包码", kLongestCode).At(30, 112, 270, 44);
    panel.TextButton("CancelBtn", "取消").Pin(Gravity::kBottom, {-72, -22});
    panel.TextButton("SubmitBtn", "兑换", Theme::kGoldButton).Pin(Gravity::kBottom, {72, -22});
}

}  // namespace kelmora
