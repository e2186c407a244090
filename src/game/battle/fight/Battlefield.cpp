/*
 * Owns the units of a wave, in one array that holds the left side's slots and then the right
 * side's. The lists are built anew at each call and hold plain pointers into it.
 */
#include "game/battle/fight/Battlefield.h"

namespace kelmora {

void Battlefield::BuildSide(BattleSide side, const HeroTeam& lineup, const Attr& addition) {
    for (int slot = 0; slot < kTeamSize; ++slot) {
        const auto& hero = lineup[slot];
        // Replaces whatever the slot held, so pointers to the earlier unit end here. An empty
        // place in the lineup clears the slot.
        slots_[FieldIndex(side, slot)] =
            hero ? std::make_unique<BattleUnit>(*hero, side, slot, lineup, addition) : nullptr;
    }
}

BattleUnit* Battlefield::At(BattleSide side, int slot) const {
    return slots_[FieldIndex(side, slot)].get();
}

UnitList Battlefield::AllHero() const {
    UnitList units;
    units.reserve(slots_.size());
    for (const auto& unit : slots_) {
        if (unit) units.push_back(unit.get());
    }
    return units;
}

UnitList Battlefield::Team(BattleSide side) const {
    UnitList units = AllHero();
    std::erase_if(units, [side](const BattleUnit* unit) { return unit->side != side; });
    return units;
}

UnitList Battlefield::Standing(BattleSide side) const {
    UnitList units = Team(side);
    std::erase_if(units, [](const BattleUnit* unit) { return unit->IsDead(); });
    return units;
}

}  // namespace kelmora
