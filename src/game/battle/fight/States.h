// How a state comes to a unit, and what the end of a round does to it.
#pragma once

#include "game/battle/fight/Battlefield.h"

namespace kelmora::States {

// Tries `state`, a template that lasts as long as the wave, on one unit.
void AddState(Battlefield& field, const State& state, BattleUnit& attacker, BattleUnit& defender);
// Tries it on everyone in its scope.
void Spread(Battlefield& field, const State& state, BattleUnit& owner);

// A round's healing and bleeding.
void ExecStateLast(Battlefield& field, BattleUnit& unit);
// Counts a round off the unit's cooldowns and states.
void ResetCooldown(BattleUnit& unit);

}  // namespace kelmora::States
