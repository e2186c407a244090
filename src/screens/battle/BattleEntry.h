// The way from any screen into the scene "Combat".
#pragma once

#include "game/foundation/Enums.h"
#include "game/model/CombatLimits.h"

namespace kelmora {

// True when somebody stands in the formation. Otherwise it says so and opens the formation screen.
bool CheckFormation();

// Both check the formation first.
void EnterBattle(BattleType type, const HeroTeam& enemies);
// The next stage, floor or challenge level; at the top of the ladder, a toast.
void EnterLadder(BattleType ladder);

}  // namespace kelmora
