/*
 * Takes in awards, keeps what belongs in the bag and answers questions about it. Add first lets
 * Credit pass currencies, experience and heroes on to the owner; the rest joins a stack or, if it
 * does not stack, has to pass CheckCapacity, which may divert it to the mail. Remove works on the
 * entry found by id and erases it once nothing is left. Changes made here to the list end in
 * Store, which defers the actual save.
 */
#include "game/model/MyInventory.h"

#include <algorithm>
#include <iterator>

#include "game/foundation/UtilStore.h"
#include "game/model/Book.h"
#include "game/model/Equipment.h"
#include "game/model/Goods.h"
#include "game/model/Player.h"

namespace kelmora {
namespace {

constexpr std::string_view kStoreKey = "myInventoryList";

// The predicate keeps a reference, so `kind` has to live as long as it does.
auto HoldsA(const RecordClass& kind) {
    return [&kind](const ItemPtr& item) { return item->Type()->IsA(kind); };
}

}  // namespace

void MyInventory::Init() {
    list = Util::GetStoreList<ItemPtr>(kStoreKey);
}

void MyInventory::Store() const {
    Util::SetStoreAsync(kStoreKey, list);
}

void MyInventory::Add(const ItemPtr& item) {
    // Credit stands last because it acts: by then the entry is known to be non-null, with a
    // positive count.
    if (!item || item->count <= 0 || Credit(*item)) return;

    if (item->detail->addFlag) {
        AddToStack(*item);
    } else if (CheckCapacity(item)) {
        list.insert(list.begin(), item);
    } else {
        // The item is in the mailbox now, so the bag is unchanged and needs no save.
        return;
    }
    Store();
}

void MyInventory::Add(const ItemList& items) {
    for (const ItemPtr& item : items) Add(item);
}

void MyInventory::Add(const InventoryItemDetail& detail, int num) {
    Add(BuildItem(detail, num));
}

bool MyInventory::Credit(const InventoryItem& item) {
    const InventoryItemDetail& detail = *item.detail;
    if (detail.Is<Jade>()) {
        owner_.myAsset.Add(Currency::Jade, item.count);
    } else if (detail.Is<FairyStone>()) {
        owner_.myAsset.Add(Currency::FairyStone, item.count);
    } else if (detail.Is<ContributeVal>()) {
        owner_.myAsset.Add(Currency::Contribution, item.count);
    } else if (detail.Is<DirectExp>()) {
        if (const auto leader = owner_.myHero.Leader()) leader->AddExp(item.count);
    } else if (detail.Is<HeroInfo>()) {
        owner_.myHero.Add(item.GetDetail<HeroInfo>());
    } else {
        return false;
    }
    return true;
}

void MyInventory::AddToStack(const InventoryItem& item) {
    // By the detail's id, under which a new stack is made: the entry of a mail attachment may bear another.
    if (const auto stack = Find(item.detail->id); stack != list.end()) {
        (*stack)->AddCount(item.count);
    } else {
        // A new entry rather than the caller's, so that later additions to the stack do not change
        // the count in the award list it came from.
        list.insert(list.begin(), BuildItem(*item.detail, item.count));
    }
}

bool MyInventory::CheckCapacity(const ItemPtr& item) {
    // With 100 pieces in the bag, 100 + 1 exceeds kMaxCapacity and the next piece finds it full;
    // books are counted apart. Mail is tried only when this is true.
    const bool full =
        (item->detail->Is<Equipment>() && !HasRoomForEquipment()) || (item->detail->Is<Book>() && !HasRoomForBooks());
    // When the mailbox is full as well, the bag goes over its limit rather than lose the item.
    if (!full || !owner_.notices.Mail(item, "包裹已满")) return true;

    owner_.notices.ShowMsg("包裹已满，物品已暂存在邮件中，请及时清理包裹");
    return false;
}

bool MyInventory::Remove(std::string_view id, int num) {
    const auto entry = Find(id);
    if (num <= 0 || entry == list.end()) return false;

    InventoryItem& item = **entry;
    // From a stack of 5, taking 5 erases the entry, 3 leaves 2, and 7 is refused without a save.
    // An item that does not stack goes whole, whatever `num` says.
    if (!item.detail->addFlag || item.count == num) {
        list.erase(entry);
    } else if (item.count > num) {
        item.count -= num;
    } else {
        owner_.notices.ShowMsg(item.detail->name + "数量不足");
        return false;
    }
    Store();
    return true;
}

bool MyInventory::Spend(std::string_view id, int num) {
    // A price of 0 succeeds without a search. Has comes before Remove so that a shortage does not
    // raise Remove's toast; a negative `num` passes Has, but Remove refuses it.
    return num == 0 || (Has(id, num) && Remove(id, num));
}

ItemPtr MyInventory::Get(std::string_view id) const {
    const auto entry = Find(id);
    // Built anew, so changing the count of the result leaves the bag's entry alone.
    return entry == list.end() ? nullptr : BuildItem(*(*entry)->detail, (*entry)->count);
}

int MyInventory::Count(std::string_view id) const {
    const auto entry = Find(id);
    return entry == list.end() ? 0 : (*entry)->count.GetValue();
}

ItemList MyInventory::EntriesOf(const RecordClass& kind) const {
    ItemList entries;
    std::ranges::copy_if(list, std::back_inserter(entries), HoldsA(kind));
    return entries;
}

std::vector<std::shared_ptr<Equipment>> MyInventory::EquipmentList() const {
    std::vector<std::shared_ptr<Equipment>> pieces;
    for (const ItemPtr& item : list) {
        // GetDetail gives null for other kinds. The pieces are shared with the bag, so whoever
        // changes one has to call Store.
        if (auto piece = item->GetDetail<Equipment>()) pieces.push_back(std::move(piece));
    }
    return pieces;
}

int MyInventory::EquipmentCount() const {
    return CountEntries(Equipment::kClass);
}

int MyInventory::BookCount() const {
    return CountEntries(Book::kClass);
}

ItemList::const_iterator MyInventory::Find(std::string_view id) const {
    return std::ranges::find(list, id, &InventoryItem::id);
}

int MyInventory::CountEntries(const RecordClass& kind) const {
    return static_cast<int>(std::ranges::count_if(list, HoldsA(kind)));
}

}  // namespace kelmora
