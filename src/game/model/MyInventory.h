// The bag, and the one door through which every award reaches the player. It credits currencies and experience, sends
// heroes to the roster, merges what stacks, and mails the equipment and books that find no room. A burst of changes is
// saved once, at the end of its frame.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/model/InventoryItem.h"

namespace kelmora {

class Equipment;
class Player;

class MyInventory {
public:
    // Entries of equipment, and as many again of books. Stacks need no room.
    static constexpr int kMaxCapacity = 100;

    explicit MyInventory(Player& owner) : owner_(owner) {}

    ItemList list;  // newest first

    void Init();
    // Also for whoever changes an item in place.
    void Store() const;

    // Does nothing for null, or for a count below 1. Equipment and books enter as the very entry given.
    void Add(const ItemPtr& item);
    void Add(const ItemList& items);
    // Adds a copy of `detail`.
    void Add(const InventoryItemDetail& detail, int num = 1);

    // Takes `num` from a stack, or a single item whole. A stack that is too small is left alone, with a toast.
    // True when something was taken.
    bool Remove(std::string_view id, int num = 1);
    // Takes all of `num`, or nothing and without a word: the refusal is the caller's.
    [[nodiscard]] bool Spend(std::string_view id, int num);

    // A copy of the entry, with a shallow copy of its detail; null when the bag has none.
    ItemPtr Get(std::string_view id) const;
    int Count(std::string_view id) const;
    bool Has(std::string_view id, int num = 1) const { return Count(id) >= num; }

    // The same for goods without a grade, whose id is their class name: Count<StarStone>().
    template <class Kind>
    int Count() const {
        return Count(Kind::kClass.name);
    }
    template <class Kind>
    [[nodiscard]] bool Spend(int num) {
        return Spend(Kind::kClass.name, num);
    }

    // The bag's own entries whose detail is of that class or derived from it, in bag order.
    ItemList EntriesOf(const RecordClass& kind) const;
    std::vector<std::shared_ptr<Equipment>> EquipmentList() const;

    int EquipmentCount() const;
    int BookCount() const;
    bool HasRoomForEquipment(int pieces = 1) const { return EquipmentCount() + pieces <= kMaxCapacity; }
    bool HasRoomForBooks(int books = 1) const { return BookCount() + books <= kMaxCapacity; }

private:
    // True for what is never kept in the bag, once it has gone where it belongs.
    bool Credit(const InventoryItem& item);
    void AddToStack(const InventoryItem& item);
    // False when the item went to the mailbox instead.
    bool CheckCapacity(const ItemPtr& item);

    ItemList::const_iterator Find(std::string_view id) const;
    int CountEntries(const RecordClass& kind) const;

    Player& owner_;
};

}  // namespace kelmora
