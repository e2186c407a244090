/*
 * Tells how much of an item a player owns, and flips the lock on a single piece of gear or book.
 * Lookups go by id, first through the bag and then through what the heroes carry. They hand back
 * raw pointers into those objects, so a result is good only while the player still holds the item.
 */
#include "game/heroes/Belongings.h"

#include "game/model/Goods.h"

namespace kelmora::Belongings {
namespace {

template <class Details>
InventoryItemDetail* FindAmong(const Details& details, std::string_view id) {
    for (const auto& detail : details) {
        // An empty equipment slot is a null pointer, so it is skipped before its id is read.
        if (detail && detail->id == id) return detail.get();
    }
    return nullptr;
}

InventoryItemDetail* FindInBag(const Player& player, std::string_view id) {
    for (const ItemPtr& entry : player.myInventory.list) {
        if (entry->id == id) return entry->detail.get();
    }
    return nullptr;
}

InventoryItemDetail* FindWorn(const Player& player, std::string_view id) {
    for (const auto& hero : player.myHero.list) {
        for (auto* found :
             {FindAmong(hero->equipments, id), FindAmong(hero->skills, id), FindAmong(hero->talents, id)}) {
            if (found) return found;
        }
    }
    return nullptr;
}

}  // namespace

std::int64_t Count(const Player& player, const InventoryItem& item) {
    if (item.detail->IsExactly<Jade>()) return player.myAsset.GetJade();
    if (item.detail->IsExactly<FairyStone>()) return player.myAsset.GetFairyStone();
    if (item.detail->IsExactly<ContributeVal>()) return player.myAsset.GetContributeVal();
    return player.myInventory.Count(item.id);
}

bool CanLock(const Player& player, const InventoryItemDetail& detail) {
    return (detail.IsExactly<Equipment>() || detail.Is<Book>()) &&
           (FindInBag(player, detail.id) || FindWorn(player, detail.id));
}

void ToggleLock(Player& player, InventoryItemDetail& detail) {
    detail.lockFlag = !detail.lockFlag;
    // The stored object is assigned the new flag, not flipped: when `detail` is that very object,
    // a second flip would undo the first. With no match in either place, `detail` alone changes
    // and nothing is stored.
    if (InventoryItemDetail* stored = FindInBag(player, detail.id)) {
        stored->lockFlag = detail.lockFlag;
        player.myInventory.Store();
    } else if (InventoryItemDetail* worn = FindWorn(player, detail.id)) {
        worn->lockFlag = detail.lockFlag;
        player.myHero.Store();
    }
    player.refreshEvent.Raise();
}

}  // namespace kelmora::Belongings
