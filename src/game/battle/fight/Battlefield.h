// The units of one wave in their slots, and the presenter that the rules show their deeds to.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/battle/BattlePresenter.h"

namespace kelmora {

using UnitList = std::vector<BattleUnit*>;

class Battlefield {
public:
    explicit Battlefield(BattlePresenter& presenter) : presenter_(presenter) {}

    // Puts a unit into every slot that the lineup fills.
    void BuildSide(BattleSide side, const HeroTeam& lineup, const Attr& addition = {});

    // Null for an empty slot.
    BattleUnit* At(BattleSide side, int slot) const;
    // These lists are in slot order, the player's side first. Only the last leaves out the fallen.
    UnitList AllHero() const;
    UnitList Team(BattleSide side) const;
    UnitList Standing(BattleSide side) const;

    bool IsWin() const { return Standing(BattleSide::Right).empty(); }
    bool IsCombatComplete() const { return IsWin() || Standing(BattleSide::Left).empty(); }

    // From now on nothing is shown.
    void Skip() { skipped_ = true; }
    bool IsSkipped() const { return skipped_; }
    BattlePresenter& Presenter() { return skipped_ ? blank_ : presenter_; }

private:
    std::array<std::unique_ptr<BattleUnit>, 2 * kTeamSize> slots_;
    BattlePresenter& presenter_;
    BattlePresenter blank_;
    bool skipped_ = false;
};

// A number for each slot of the field, from 0 to 2 * kTeamSize - 1.
constexpr std::size_t FieldIndex(BattleSide side, int slot) {
    return static_cast<std::size_t>(side == BattleSide::Left ? slot : kTeamSize + slot);
}

}  // namespace kelmora
