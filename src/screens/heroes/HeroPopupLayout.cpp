/*
 * Lays out the chooser: a scrolling grid with one hidden row as the pattern, and the count and
 * button below it.
 */
#include "screens/heroes/HeroPopup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {

void HeroPopup::Build(Node root) {
    root.With<HeroPopup>();
    const Node panel = root.PopupFrame("选择弟子", {376, 540});

    const Node well = panel.Well("Scroll View").Fill({18, 36, 18, 92});
    well.EmptyMark("没有合适的弟子");
    const Node row = well.ScrollingGrid("Wrapper", {76, 94}).Group("Hero").Hidden();
    row.ItemSlot("Slot").At(2, 2, 72, 72).WithTick();
    row.Label("Name", {}, Theme::kSmall.Centered().Plain()).At(0, 76, 76, 18).Clickable();

    // Stands 66 above the foot and is 22 high, so it ends at 88, inside the 92 left free below the
    // grid.
    panel.Label("Num", {}, Theme::kBody.Centered()).Sized(120, 22).Pin(Gravity::kBottom, {0, -66});
    panel.TextButton("SubmitBtn", "确定", Theme::kGoldButton).Pin(Gravity::kBottom, {0, -20});
}

}  // namespace kelmora
