// Searching the wilds: one energy buys experience for the leader, fairy stones and, one time in five, a find.
#pragma once

#include "game/foundation/Outcome.h"
#include "game/model/Player.h"

namespace kelmora::Exploration {

// Grants what one search turns up.
Outcome<void> RandomAward(Player& player);

}  // namespace kelmora::Exploration
