/*
 * Lays out the tooltip: a dimmer that fills the screen, and a panel whose labels start empty and
 * whose lock button and action row start hidden.
 */
#include "screens/shell/theme/Node.h"
#include "screens/shell/widgets/DescTip.h"

namespace kelmora {

void DescTip::Build(Node root) {
    constexpr int kOverPopups = 999;
    root.Fill().With<DescTip>().With<SortingOrder>(kOverPopups);
    root.Patch("Dimmer", Theme::kInk.WithAlpha(0.55f)).Fill().Animated(Motion::FadeIn());

    const Node panel = root.Picture("Panel", "UI/tooltip").Sized(300, 0).AsColumn(8, Padding::All(22)).Fitted();
    panel.Animated(Motion::PopIn());

    const Node head = panel.Group("Head").Sized(Theme::kSlotSize);
    head.ItemSlot("Slot").At(0, 0).With<IgnorePointer>();
    head.Label("Title", {}, Theme::kHeading.Sized(18)).At(74, 4, 150, 28);
    // Owned and Category share one rectangle, so text in both at once would overlap; fill one and
    // leave the other empty.
    head.Label("Owned", {}, Theme::kHint).At(74, 36, 180, 20);
    head.Label("Category", {}, Theme::kHint).At(74, 36, 180, 20);
    const Node lock = head.Group("LockBtn").At(226, 2, 30, 30).Clickable().Hidden();
    lock.Picture("Lock", "UI/lock").Fill();
    lock.Picture("Unlock", "UI/unlock").Fill();

    panel.Divider();
    panel.Paragraph("Desc", {}, Theme::kBody.Sized(14)).Fitted();
    panel.Group("Opt").Sized(0, 48).Hidden().AsRow(Theme::kGap, Gravity::kBottom);
    // Hangs from the root, not from the panel, so it takes no place in the panel's column.
    root.TextButton("BtnTemplate", {}, Theme::kGoldButton).Hidden();
}

}  // namespace kelmora
