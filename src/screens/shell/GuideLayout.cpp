#include "screens/shell/Guide.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {

void Guide::Build(Node root) {
    // Above the item tooltip, whose buttons a step may point at, and below the toasts.
    constexpr int kOverTips = 1500;
    root.Fill().With<Guide>().With<SortingOrder>(kOverTips).Animated(Motion::FadeIn());
    // The shade is cut around the target, which the view places.
    for (const char* side : {"Top", "Bottom", "Left", "Right"}) root.Patch(side, Theme::kInk.WithAlpha(0.6f));
    root.Picture("Focus", "UI/selection").Glowing().Animated(Motion::Pulse(1.06f, 1.2f));
    root.Picture("Point", "UI/hand").Animated(Motion::Drift({5, 5}, 1.0f));
}

}  // namespace kelmora
