/*
 * Builds the inventory popup from top to bottom: tabs, a tip, the grid, a second tip, the count
 * and the submit button. The names given here are the ones InventoryPopup looks up when it draws.
 * Parts that depend on the opener, such as the tips and "Opt", start hidden and are shown by that
 * code.
 */
#include "screens/heroes/InventoryPopup.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {
namespace {

constexpr int kColumns = 5;
constexpr int kRowsInView = 6;
constexpr float kGridMargin = Theme::kGap + 2;
// Six rows have five gaps between them, so one gap is taken off the six full steps before the
// margins at both ends are added.
constexpr float kGridHeight = kRowsInView * (Theme::kSlotSize.y + Theme::kGap) - Theme::kGap + 2 * kGridMargin;

// The empty places that show behind a list too short to scroll.
void AddSockets(Node well) {
    const Node sockets = well.Group("Sockets").Fill(Padding::Symmetric(2, kGridMargin)).AsGrid(Theme::kSlotSize);
    // This count, 5 * 6 = 30, is also the limit up to which UpdateInventory keeps the sockets
    // visible.
    for (int place = 0; place < kColumns * kRowsInView; ++place)
        sockets.Picture("Socket", "UI/slot_empty").Tinted(kWhite.WithAlpha(0.45f));
}

void AddGrid(Node panel) {
    const Node well = panel.Well("Scroll View").Sized(0, kGridHeight);
    // The sockets are added before the grid so that they lie behind the items.
    AddSockets(well);
    well.EmptyMark("空空如也");
    const Node slot = well.ScrollingGrid("Wrapper", Theme::kSlotSize).ItemSlot().Hidden();
    slot.Picture("Locked", "UI/lock").Sized(17, 17).Pin(Gravity::kLeft, {1, 0}).Hidden();
    slot.WithSelection();
}

void AddLine(Node panel, std::string name, const Theme::Font& font) {
    panel.Paragraph(std::move(name), {}, font.Centered()).Fitted().Hidden();
}

}  // namespace

void InventoryPopup::Build(Node root) {
    root.With<InventoryPopup>();
    const Node panel = root.PopupFrame("背包", {386, 0}).AsColumn(Theme::kGap, {17, 36, 17, 16}).Fitted();
    panel.Tabs("Types", {{"EquipmentBtn", "装备"},
                         {"ElixirBtn", "丹药"},
                         {"RawMaterialBtn", "材料"},
                         {"BookBtn", "绝学"},
                         {"ItemBtn", "道具"},
                         {"AllBtn", "全部"}});
    AddLine(panel, "Tip", Theme::kBody.Sized(14));
    AddGrid(panel);
    AddLine(panel, "TipBottom", Theme::kHint);
    panel.Group("Footer").Sized(0, 20).Label("Num", {}, Theme::kBody.In(Theme::kPaleGold).Centered()).Fill();
    panel.Group("Opt").Sized(0, 46).Hidden().TextButton("Btn", "确定", Theme::kGoldButton).Pin(Gravity::kTop);
}

}  // namespace kelmora
