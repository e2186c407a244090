// What the player can do about invasions from the watchtower: look for one, and go out to meet it.
#pragma once

#include <cstdint>

#include "game/economy/InvadeSystem.h"
#include "game/foundation/Outcome.h"

namespace kelmora::Watchtower {

// Succeeds when an invasion is current afterwards.
Outcome<void> Search(Player& player);
// Counts the fight and calls up the first wave. Without an invasion it refuses, and without a word.
Outcome<HeroTeam> BeginFight(Player& player);

// Of the invaders who are still waiting.
std::int64_t TotalPower(const InvadeInfo& invasion);
// Nothing happens when it reaches 0: the invaders wait.
std::int64_t PreparationSecondsLeft(const InvadeInfo& invasion);

}  // namespace kelmora::Watchtower
