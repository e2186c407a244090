/*
 * Lays out the hero chooser and the row that it shares with the gathering screen.
 */
#include "screens/economy/gathering/HeroList.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {

// Both users fill this row through HeroList::DrawHero, so "Name", "Add" and the slot must keep
// their names.
Node HeroList::AddRow(Node list) {
    const Node row = list.Plate("Row");
    row.ItemSlot().Sized(54, 54).Pin(Gravity::kLeft, {5, 0});
    row.Label("Name", {}, Theme::kBody.Sized(16).Plain()).At(66, 7, 110, 24);
    row.Label("Add", {}, Theme::kBody.Sized(14).Right()).At(176, 7, 82, 24);
    return row;
}

void HeroList::Build(Node root) {
    root.With<HeroList>();
    const Node panel = root.PopupFrame("选择弟子", {350, 520});
    const Node row = AddRow(panel.Well("Scroll View").Fill({16, 34, 16, 44}).ScrollingColumn("Wrapper")).Clickable();
    // This list is wider than the shared row allows for, so the bonus moves to the right edge.
    Node(row["Add"]).Sized(90, 24).Pin(Gravity::kRight, {-14, 0});
    row.Label("State", {}, Theme::kBody.Sized(14)).At(66, 34, 130, 22);
    panel.Label("Hint", "五行相合的弟子，产量更高", Theme::kHint.Centered()).Pin(Gravity::kBottom, {0, -18});
}

}  // namespace kelmora
