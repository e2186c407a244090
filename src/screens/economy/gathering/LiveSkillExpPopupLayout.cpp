#include "screens/economy/gathering/LiveSkillExpPopup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {

void LiveSkillExpPopup::Build(Node root) {
    // The bag's tooltip opens it over the bag: the two frames match, so that the bag's close button hides under this
    // one instead of peeking out beside it.
    constexpr float kRowHeight = 58;
    root.With<LiveSkillExpPopup>();
    const Node panel = root.PopupFrame("天工开物", {386, 0}).AsColumn(10, {18, 36, 18, 20}).Fitted();

    const Node row = panel.Group("SkillList").AsColumn(4).Fitted().Plate("Row", kRowHeight).Clickable();
    row.Picture("Icon").At(8, 8, 42, 42);
    row.Label("Tag", {}, Theme::kHeading).At(58, 7, 100, 24);
    row.Label("Level", {}, Theme::kBody.Right()).At(216, 7, 84, 24);
    row.Bar("Exp").At(58, 35, 242, 14);
    row.Picture("Box", "UI/check_off").Pin(Gravity::kRight, {-14, 0}).Picture("Selected", "UI/check_on").Fill();

    const Node footer = panel.Group("Footer").Sized(0, Theme::kButtonSize.y);
    footer.Amount("Books", "Icons/Common/SkillExpBook", Theme::kBody.Sized(17)).Pin(Gravity::kLeft, {12, 0});
    footer.TextButton("UseBtn", "使用", Theme::kGoldButton).Pin(Gravity::kRight, {-4, 0});
}

}  // namespace kelmora
