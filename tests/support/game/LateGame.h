// The largest save that play can reach, for benchmarks and for tests at scale. Everything is rolled with the running
// engine's random source, so one seed gives one save.
#pragma once

#include <memory>
#include <vector>

#include "game/model/Player.h"

namespace kelmora::LateGame {

// Red, of the last level and star, with enhanced gear, two upgraded skills, two talents and every elixir it may take.
std::shared_ptr<HeroInfo> MakeHero();

// A full roster of them, the leader first.
std::vector<std::shared_ptr<HeroInfo>> MakeRoster();

// Gives the player that roster and a formation, a bag full of gear and books, every sect art and deep pockets.
void Fill(Player& player);

}  // namespace kelmora::LateGame
