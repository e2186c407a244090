/*
 * Builds the library on the shared frame and controls, with a floating book in the banner and a
 * row of two kind buttons between them. LibraryPopup swaps the book's and the buttons' pictures by
 * name.
 */
#include "screens/economy/recruit/LibraryPopup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

// The book of the chosen kind, floating over the reading stand.
void AddStand(Node banner) {
    banner.Picture("Light", "UI/glow")
        .Sized(260, 200)
        .CenterAt(176, 96)
        .Tinted(Color::Hex(0x7FE3FF).WithAlpha(0.45f))
        .Glowing()
        .Animated(Motion::Pulse(1.12f, 3));
    banner.Picture("Book", "Icons/Common/Skill").Sized(72, 72).CenterAt(176, 92).Animated(Motion::Drift({0, 5}, 3));
}

void AddKind(Node row, std::string name, std::string caption) {
    // WithSelection provides the mark that Redraw turns on and off.
    const Node kind = row.Plate(std::move(name), 64).Sized(120, 64).Clickable().WithSelection();
    // Has no picture until Redraw gives it one. It ends at 10 + 44 = 54, which leaves the caption
    // 60 to 116 of the 120.
    kind.Picture("Img").Sized(44, 44).Pin(Gravity::kLeft, {10, 0});
    kind.Label("Caption", std::move(caption), Theme::kHeading).At(60, 0, 56, 64);
}

}  // namespace

void LibraryPopup::Build(Node root) {
    root.With<LibraryPopup>();
    const Node panel = AddFrame(root, "藏书阁", "Library/Stacks", AddStand);
    const Node kinds = panel.Group("Kinds").Sized(0, 64).AsRow(20);
    AddKind(kinds, "SkillBtn", "武学");
    AddKind(kinds, "TalentBtn", "心法");
    AddControls(panel, kTerms);
}

}  // namespace kelmora
