/*
 * Lays out a lightly dimmed backdrop and a tooltip column near the top, with the child names that
 * BuildStateText looks up.
 */
#include "screens/battle/combat/StatePopup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {

void StatePopup::Build(Node root) {
    root.With<StatePopup>();
    // The battle goes on in plain view behind it.
    root.Backdrop().Tinted(Theme::kInk.WithAlpha(0.2f));

    // The height is given as 0 and left to Fitted, so the box grows with the list of states.
    const Node tip = root.Picture("Tip", "UI/tooltip").Sized(320, 0).AsColumn(6, Padding::Symmetric(22, 18)).Fitted();
    tip.Pin(Gravity::kTop, {0, 112}).Animated(Motion::PopIn());
    tip.Label("Name", {}, Theme::kHeading.Centered().Plain()).Sized(0, 24);
    tip.Bar("Health", "UI/bar_green").Sized(0, 14);
    tip.Label("None", "暂无状态", Theme::kHint.Centered()).Sized(0, 24);
    tip.Paragraph("States", {}, Theme::kSmall.Sized(14)).Fitted();
}

}  // namespace kelmora
