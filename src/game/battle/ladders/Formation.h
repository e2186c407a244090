// Editing the five slots of a team. Heroes are told apart by id, since the team of a running battle holds copies.
#pragma once

#include <cstdint>
#include <vector>

#include "game/model/HeroInfo.h"

namespace kelmora::Formation {

bool Holds(const HeroTeam& team, const HeroInfo& hero);

// Takes the hero out of the team, or puts it into the first empty slot. A full team takes nobody.
void Toggle(HeroTeam& team, const std::shared_ptr<HeroInfo>& hero);

// The leader, then those who stand in the team, and within each the stronger first.
std::vector<std::shared_ptr<HeroInfo>> Ranked(std::vector<std::shared_ptr<HeroInfo>> heroes, const HeroTeam& team);

// Under the player's sect arts and the team's own bonus.
std::int64_t PowerOf(const HeroTeam& team);

}  // namespace kelmora::Formation
