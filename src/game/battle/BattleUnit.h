// One hero in one wave of a battle: a private copy of its record, its health, and the states that it is under. The
// rules change it and the scene only reads it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/model/HeroInfo.h"

namespace kelmora {

// The player's side is the left one.
enum class BattleSide { Left, Right };

constexpr BattleSide Opposite(BattleSide side) {
    return side == BattleSide::Left ? BattleSide::Right : BattleSide::Left;
}

struct DamageFigures {
    float dealt = 0;
    float taken = 0;
    float healed = 0;
};

class BattleUnit;

struct UnitState {
    std::shared_ptr<State> state;  // the unit's own copy
    const Book* origin = nullptr;  // the template or talent that it came from, by which it stacks
    BattleUnit* source = nullptr;  // who applied it; without one, a tick follows the holder's attack
};

class BattleUnit {
public:
    static constexpr int kFrontSlots = 2;

    // At full health, with every skill and talent ready. `team` is the side's lineup, for its five-element bonus.
    BattleUnit(const HeroInfo& hero, BattleSide unitSide, int unitSlot, HeroTeam team = {}, const Attr& addition = {});
    BattleUnit(const BattleUnit&) = delete;

    const std::shared_ptr<HeroInfo> heroInfo;
    const BattleSide side;
    const int slot;
    DamageFigures figures;

    bool IsInFrontRow() const { return slot < kFrontSlots; }
    // A mage or a support, who casts from the hand.
    bool IsRemote() const;
    // A fighter with a single target, who rushes at it. Everyone else sends a projectile.
    bool IsSingleClose() const;

    // The attributes that it fights with now.
    const PlainAttr& GetActionAttr() const { return attr_; }
    // The first ready skill, unless it is paralysed or confused.
    Skill* GetSkill() const;

    // --- Health: whole numbers, from 0 to the maximum. A unit has fallen exactly while it has none. ---

    float Health() const { return health_; }
    float MaxHealth() const { return maxHealth_; }
    float HealthRatio() const { return health_ / maxHealth_; }
    bool IsDead() const { return health_ <= 0; }

    void SetHealth(float health);
    // Does nothing for the fallen.
    void Heal(float amount);
    void Hurt(float amount) { SetHealth(health_ - amount); }
    // Back on its feet with that much health, and at least 1.
    void StandUp(float health);
    // Follows the health attribute. A higher maximum leaves the health as it is.
    void ResetMaxHealth();

    // --- States ---

    // Those gained in this wave, in the order gained.
    const std::vector<UnitState>& States() const { return states_; }
    // These, then the record's own talent states.
    std::vector<UnitState> AllState() const;
    bool HasState(StateType type) const;
    bool HasStateFrom(const Book& origin) const;
    bool IsShielded() const;
    bool IsInvincible() const;

    void AddState(UnitState state);
    // Adds a layer to the state of the same origin while that has room for one, and otherwise replaces it.
    void StackState(UnitState state);
    void RemoveStates(const std::function<bool(const UnitState&)>& unwanted);

private:
    void UpdateAttr();

    HeroTeam team_;
    Attr addition_;
    std::vector<UnitState> states_;
    PlainAttr attr_;
    float health_ = 0;
    float maxHealth_ = 1;
};

}  // namespace kelmora
