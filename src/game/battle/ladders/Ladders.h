// What the three ladders have in common, for whoever starts their next battle.
#pragma once

#include "game/foundation/Enums.h"
#include "game/foundation/Outcome.h"
#include "game/model/CombatLimits.h"

namespace kelmora::Ladders {

// The first enemies of the current player's next stage, floor or challenge level. Refuses at the top of the ladder,
// and without a word for a kind of battle that is no ladder.
Outcome<HeroTeam> NextEnemies(BattleType ladder);

}  // namespace kelmora::Ladders
