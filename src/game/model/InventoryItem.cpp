/*
 * Wraps item details into counted bag entries, merges entries by id and repairs those just read.
 * Entries may share a detail, because copies of an entry are shallow.
 */
#include "game/model/InventoryItem.h"

#include <algorithm>

#include "game/model/SaturatingAdd.h"

namespace kelmora {

KELMORA_REGISTER(InventoryItemDetail);
KELMORA_REGISTER(InventoryItem);

InventoryItemDetail::InventoryItemDetail(std::string itemName, std::string itemIcon)
    : BaseEntity(kClass), name(std::move(itemName)), icon(std::move(itemIcon)) {}

void InventoryItemDetail::AfterRead() {
    quality = std::clamp(quality, 0, kMaxQuality);
}

// A sum beyond the range of int stays at the limit instead of wrapping round.
void InventoryItem::AddCount(int amount) {
    count = SaturatingAdd<int>(count, amount);
}

void InventoryItem::AfterRead() {
    // An entry read without a detail gets a blank one, so that later code need not test for null.
    if (!detail) detail = std::make_shared<InventoryItemDetail>();
    // A stack below zero would swallow what is added to it.
    count = std::max<int>(count, 0);
}

ItemPtr BuildItem(const InventoryItemDetail& detail, int count) {
    return BuildItem(ShallowCopy(detail), count);
}

ItemPtr BuildItem(std::shared_ptr<InventoryItemDetail> detail, int count) {
    auto item = std::make_shared<InventoryItem>();
    // The detail must not be null, and its id is read before the pointer is moved away.
    item->id = detail->id;
    item->count = count;
    item->detail = std::move(detail);
    return item;
}

void MergeItems(ItemList& merged, const ItemList& items) {
    for (const ItemPtr& item : items) {
        const auto known = std::ranges::find(merged, item->id, &InventoryItem::id);
        if (known == merged.end()) {
            // The first entry of an id is copied, so that later counts do not change the source
            // list: A 3, B 1, A 2 become A 5, B 1.
            merged.push_back(ShallowCopy(*item));
        } else {
            (*known)->AddCount(item->count);
        }
    }
}

}  // namespace kelmora
