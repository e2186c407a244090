#include "screens/economy/recruit/RecruitPopup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

// The sect's gate on the empty terrace, in slowly turning light.
void AddGate(Node banner) {
    banner.Picture("Light", "UI/rays")
        .Sized(300, 300)
        .CenterAt(176, 84)
        .Tinted(Theme::kPaleGold.WithAlpha(0.35f))
        .Animated(Motion::Spin(24));
    banner.Picture("Gate", "Home/Gate").Scaled(0.8f).CenterAt(176, 104);
}

}  // namespace

void RecruitPopup::Build(Node root) {
    root.With<RecruitPopup>();
    const Node panel = AddFrame(root, "聚仙台", "Recruit/Terrace", AddGate);
    AddControls(panel, kTerms);
}

}  // namespace kelmora
