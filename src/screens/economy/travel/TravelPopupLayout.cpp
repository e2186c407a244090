/*
 * Builds the travel window as a column of picture, trip list and buttons. Texts that depend on the
 * player start empty and are filled in by UpdateView, which also repeats the single "Trip" plate
 * for each task.
 */
#include "engine/ui/Appearance.h"
#include "screens/economy/travel/TravelPopup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

constexpr float kRowHeight = 76;
constexpr float kAwardSize = 40;

void AddBoard(Node panel) {
    const Node board = panel.Picture("Board", "Travel/Board").With<ClipMask>();
    board.IconButton("HelpBtn", "UI/btn_help", 34).Pin(Gravity::kBottomRight, {-4, -4});
}

void AddTrips(Node panel) {
    panel.Label("SupTime", {}, Theme::kBody).Sized(0, 24);
    // Room for five rows with their gaps, 5 * (76 + 4) + 8 = 408; longer lists scroll.
    const Node well = panel.Well("Trips").Sized(0, 5 * (kRowHeight + 4) + 8);
    well.EmptyMark("派遣弟子外出游历，寻访机缘");
    const Node row = well.ScrollingColumn("Wrapper", 4, 4).Plate("Trip", kRowHeight);
    row.ItemSlot().Pin(Gravity::kLeft, {10, 0});
    row.Label("Name", {}, Theme::kBody).At(82, 5, 120, 22);
    row.Label("Income", {}, Theme::kHint.Right()).At(196, 5, 136, 22);
    const Node awards = row.Group("Award").At(82, 30, 250, kAwardSize).AsRow(6, Gravity::kLeft);
    awards.ItemSlot("Award").Sized(kAwardSize, kAwardSize);
}

void AddButtons(Node panel) {
    // The buttons and gaps take 130 + 106 + 100 + 2 * 8 = 352, just the 386 of the frame less 17
    // on either side.
    const Node buttons = panel.Group("Buttons").Sized(0, Theme::kButtonSize.y).AsRow(8);
    buttons.TextButton("AddHero", {}).Sized(130, 42);
    buttons.TextButton("ReceiveBtn", "一键领取").Sized(106, 42).WithRedDot();
    buttons.TextButton("AdBtn", "立即结束").Sized(100, 42);
}

}  // namespace

void TravelPopup::Build(Node root) {
    root.With<TravelPopup>();
    const Node panel = root.PopupFrame("游历", {386, 0}).AsColumn(8, {17, 32, 17, 22}).Fitted();
    AddBoard(panel);
    AddTrips(panel);
    AddButtons(panel);
}

}  // namespace kelmora
