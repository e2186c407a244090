// The sizes of a battle that records depend on: how many fight on a side, and for how long.
#pragma once

#include <array>
#include <memory>

namespace kelmora {

class HeroInfo;

// A state that lasts this many rounds lasts the whole battle.
inline constexpr int kMaxRound = 15;

inline constexpr int kTeamSize = 5;

// Slots 0 and 1 are the front row and 2 to 4 the back row; an empty slot is null.
using HeroTeam = std::array<std::shared_ptr<HeroInfo>, kTeamSize>;

}  // namespace kelmora
