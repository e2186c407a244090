/*
 * Draws the bag's entries as a grid and turns clicks into a selection or a call back to the
 * opener. Start wires the buttons and events once, and UpdateInventory then redraws everything
 * from the public fields; tab changes, clicks in a chooser and the player's events all end there.
 * An opener that changes those fields later has to call UpdateInventory itself. The submitAction
 * must be set before Start runs, because Init reads it there to decide between tabs and the submit
 * button.
 */
#include "screens/heroes/InventoryPopup.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/ScrollView.h"
#include "game/foundation/Choice.h"
#include "game/model/Elixir.h"
#include "game/model/Goods.h"
#include "game/model/RawMaterial.h"

namespace kelmora {
namespace {

struct ClassTab {
    std::string_view button;
    const RecordClass* type;
};

// The selected tab is found by comparing pointers, so a type set by an opener lights a tab when it
// points to the very object listed here. The null of AllBtn matches the null type that lists
// everything.
constexpr auto kTabs = std::to_array<ClassTab>({
    {"EquipmentBtn", &Equipment::kClass},
    {"ElixirBtn", &Elixir::kClass},
    {"RawMaterialBtn", &RawMaterial::kClass},
    {"BookBtn", &Book::kClass},
    {"ItemBtn", &Goods::kClass},
    {"AllBtn", nullptr},
});

bool TakesRoom(const RecordClass* type) {
    return type && (*type == Equipment::kClass || type->IsA(Book::kClass));
}

void ShowLine(Widget line, std::string text) {
    // The test for emptiness has to come before the move, which gives the text away.
    line.Show(!text.empty());
    line.SetText(std::move(text));
}

}  // namespace

void InventoryPopup::SetTitle(std::string title) const {
    Child("Title").SetText(std::move(title));
}

void InventoryPopup::SetTip(std::string text) const {
    ShowLine(Child("Tip"), std::move(text));
}

void InventoryPopup::SetTipBottom(std::string text) const {
    ShowLine(Child("TipBottom"), std::move(text));
}

void InventoryPopup::Start() {
    Init();

    Player& player = Player::Current();
    player.liveSkillEvent.Subscribe(*this, [this](const ItemList& /*income*/) {
        // The subscription outlasts a time in which the popup is disabled, hence the check before
        // any drawing.
        if (IsEnabled()) UpdateInventory();
    });
    player.refreshEvent.Subscribe(*this, [this] {
        if (!IsEnabled()) return;
        Player::Current().myInventory.Store();
        UpdateInventory();
    });
    UpdateInventory();
}

void InventoryPopup::Init() {
    const bool chooser = submitAction != nullptr;
    Child("Types").Show(showType && !chooser);
    for (const ClassTab& tab : kTabs) Child(tab.button).OnClick([this, tab] { HandleChangeType(tab.type); });
    Child("Opt").Show(chooser)["Btn"].OnClick([this] { submitAction(selectedList); });
}

void InventoryPopup::HandleChangeType(const RecordClass* newType) {
    if (newType == type) return;
    type = newType;
    UpdateInventory();
    Self().As<ScrollView>().SetNormalizedPosition(0);
}

void InventoryPopup::UpdateInventory() {
    const ItemList entries = ListedEntries();
    ShowRows(Child("Wrapper"), entries, [this](Widget row, const ItemPtr& entry) { DrawEntry(row, entry); });

    for (const ClassTab& tab : kTabs) Child(tab.button).SetSelected(tab.type == type);
    DrawCount(entries.size());
    Child("Empty").Show(entries.empty());
    // The sockets show while the list fits on them: with the 30 that the layout builds, 30 entries
    // still show them and 31 hide them. An empty list hides them too, in favour of the "Empty"
    // mark.
    Child("Sockets").Show(!entries.empty() && std::ssize(entries) <= Child("Sockets")->ChildCount());
}

ItemList InventoryPopup::ListedEntries() const {
    const MyInventory& bag = Player::Current().myInventory;
    // The list is a copy, so filtering and sorting leave the bag's own order alone. The class is
    // applied first, so a filter may rely on it, and the stable sort keeps equal entries in the
    // bag's order.
    ItemList entries = type ? bag.EntriesOf(*type) : bag.list;
    if (filter) std::erase_if(entries, std::not_fn(filter));
    if (sort) std::ranges::stable_sort(entries, sort);
    return entries;
}

void InventoryPopup::DrawEntry(Widget row, const ItemPtr& entry) {
    auto& slot = row.As<InventoryItemSlot>();
    slot.showCount = true;
    slot.showTips = showTips;
    slot.showOpt = showOpt;
    slot.longPressable = longPressable;
    slot.compareFunc = compareFunc;
    slot.extFunc = extFunc;
    slot.SetItem(entry);

    row["Locked"].Show(entry->detail->lockFlag);
    row.SetSelected(IsChosen(selectedList, entry)).OnClick([this, &slot] { HandleClick(slot); });
}

void InventoryPopup::DrawCount(size_t listed) const {
    // A chooser counts its choices against the limit, such as "1/1"; otherwise the number is what
    // is listed against the bag's capacity, and it shows just for equipment and books.
    const Widget num = Child("Num").Show(submitAction || TakesRoom(type));
    num.SetText(submitAction ? fmt::format("{}/{}", selectedList.size(), maxSelectNum)
                             : fmt::format("{}/{}", listed, MyInventory::kMaxCapacity));
}

void InventoryPopup::HandleClick(const InventoryItemSlot& slot) {
    if (longPressable && slot.descTipFlag) return;

    // The entry is held here because the redraw below may give the slot another item. The choice
    // changes before clickAction runs, so that callback already sees the new selectedList.
    const ItemPtr entry = slot.GetItem();
    if (submitAction) {
        ToggleChoice(selectedList, entry, maxSelectNum);
        UpdateInventory();
    }
    if (clickAction) clickAction(entry);
}

}  // namespace kelmora
