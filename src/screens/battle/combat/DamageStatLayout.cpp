#include "screens/battle/combat/DamageStat.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

constexpr Vec2 kCell{88, 36};
constexpr float kListLeft = 52;

void AddRow(Node area) {
    const Node row = area.Plate("Row", 48);
    row.ItemSlot("Avatar").Scaled(0.7f).CenterAt(25, 24);

    const Node cell = row.Group("List").Fill({.left = kListLeft}).AsRow(5, Gravity::kLeft).Group("Cell").Sized(kCell);
    cell.Label("Num", {}, Theme::kSmall).At(3, 0, kCell.x - 6, 19);
    cell.Bar("Bar", "UI/bar_white").At(0, 20, kCell.x, 14)["Text"]->name = "Progress";
}

void AddBlock(Node blocks) {
    const Node block = blocks.Group("Block").AsColumn(2).Fitted();
    const Node heading = block.Group("Heading").Sized(0, 26);
    heading.Seal("Win", "胜").Pin(Gravity::kLeft, {3, 0});
    heading.Seal("Lose", "负").Pin(Gravity::kLeft, {3, 0}).Tinted(Color::Hex(0x607888));
    heading.Label("TeamName", {}, Theme::kHeading.Sized(16).Plain()).Fill({.left = 32});
    AddRow(block.Group("StatArea").AsColumn(2).Fitted());
}

}  // namespace

void DamageStat::Build(Node root) {
    root.With<DamageStat>();
    const Node panel = root.PopupFrame("战斗统计", {384, 654}).Pin(Gravity::kCenter, {0, 8});

    const Node legend = panel.Group("Legend").At(26 + kListLeft, 32, 280, 22).AsRow(5, Gravity::kLeft);
    for (const Column& column : kColumns) {
        const Node key = legend.Group("Key").Sized(kCell.x, 22);
        key.Picture("Dot", "UI/circle").At(18, 6, 10, 10).Tinted(column.color);
        key.Label("Text", std::string(column.title), Theme::kSmall.Sized(14)).At(32, 0, 50, 22);
    }
    AddBlock(panel.Well("Sheet").Fill({18, 56, 18, 20}).ScrollingColumn("Blocks"));
}

}  // namespace kelmora
