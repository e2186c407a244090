// What one hero of the roster wears and carries: four pieces of gear, and one removable book of each kind beside those
// it was born with. Things only ever move between the hero and the bag, which mails what it has no room for.
#pragma once

#include "game/foundation/Outcome.h"
#include "game/model/Player.h"

namespace kelmora {

enum class BookKind { Skill, Talent };

const RecordClass& ClassOf(BookKind kind);

class HeroOutfit {
public:
    HeroOutfit(Player& player, HeroInfo& hero) : player_(player), hero_(hero) {}

    // --- Gear ---

    const std::shared_ptr<Equipment>& Worn(EquipmentType slot) const { return hero_.equipments[EnumIndex(slot)]; }
    bool CanWear(const Equipment& piece, EquipmentType slot) const;
    // What the piece is worth on this hero; 0 for none.
    int GetPower(const Equipment* piece) const;
    // Stronger than what its slot holds, which any piece is for an empty slot.
    bool IsUpgrade(const Equipment& piece) const;
    bool HasBetterEquipment(EquipmentType slot) const;

    // `entry` is one of the bag's own.
    Outcome<void> SetEquipment(ItemPtr entry);
    void TakeOff(EquipmentType slot);

    // --- Books ---

    // The removable one, or null.
    std::shared_ptr<Book> Carried(BookKind kind) const;
    // A slot counts as taken from the second book of its kind on, whichever the first is.
    bool IsSlotTaken(BookKind kind) const;
    // By quality alone, whether or not the hero may carry it.
    bool HasBetterBook(BookKind kind) const;

    // `entry` is one of the bag's own.
    Outcome<void> SetBook(ItemPtr entry);
    void TakeOff(BookKind kind);
    // Changes which of the first two skills a battle tries first.
    void SwapSkills();

    // --- Everything at once ---

    // Puts on the best that the bag holds for each slot. True when anything changed.
    bool ChangeAll();
    void TakeOffAllEquipment();

private:
    ItemPtr BestEquipment(EquipmentType slot) const;
    ItemPtr BestBook(BookKind kind) const;
    Outcome<void> ValidBook(const InventoryItemDetail& book) const;
    Outcome<void> ValidSkill(const Skill& skill) const;
    Outcome<void> ValidTalent(const Talent& talent) const;
    bool IsInBag(const ItemPtr& entry) const;

    Player& player_;
    HeroInfo& hero_;
};

}  // namespace kelmora
