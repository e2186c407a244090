#include "engine/ui/Appearance.h"
#include "screens/economy/recruit/RecruitPopup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {

void RecruitPopup::Build(Node root) {
    root.With<RecruitPopup>();
    const Node panel = root.PopupFrame("招贤台", {386, 0}).AsColumn(Theme::kGap, {17, 32, 17, 22}).Fitted();

    const Node banner = panel.Picture("Terrace", "Recruit/Terrace").With<ClipMask>();
    banner.Picture("Light", "UI/rays")
        .Sized(300, 300)
        .CenterAt(176, 84)
        .Tinted(Theme::kPaleGold.WithAlpha(0.35f))
        .Animated(Motion::Spin(24));
    banner.Picture("Gate", "Home/Gate").Scaled(0.8f).CenterAt(176, 104);
    AddBubbles(banner);
    banner.IconButton("HelpBtn", "UI/btn_help", 34).Pin(Gravity::kBottomRight, {-4, -4});
    banner.Picture("Rim", "UI/box_outline").Fill().Tinted(Theme::kGold);

    AddControls(panel, kTerms);
}

}  // namespace kelmora
