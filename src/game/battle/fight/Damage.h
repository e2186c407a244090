// One blow or one heal, with all that follows from it. `skill` is null for a normal attack. Every amount is a whole
// number, and the order of the operations is part of the game's balance.
#pragma once

#include "game/battle/fight/Battlefield.h"

namespace kelmora::Damage {

struct Roll {
    float damage = 0;
    bool isCriticalStrike = false;
};

// Before blocks, shields and talents.
Roll GetDamage(const BattleUnit& attacker, const BattleUnit& defender, const Skill* skill);

void Combat(Battlefield& field, BattleUnit& attacker, BattleUnit& defender, const Skill* skill);

// A reviving skill also brings a fallen target back.
void Restore(Battlefield& field, BattleUnit& healer, BattleUnit& target, const Skill* skill);

// Wears down the defender's shields, and gives the damage that gets past them.
float ExecShields(Battlefield& field, BattleUnit& defender, float damage);

// A floating text such as "回血+120".
void ShowAmount(Battlefield& field, const BattleUnit& unit, std::string_view prefix, float amount, BattleText kind);

}  // namespace kelmora::Damage
