// The nine stars of a hero: what each costs, how much it raises the base attributes, and the flat bonuses that a class
// unlocks at stars 3, 6 and 9.
#pragma once

#include <span>
#include <vector>

#include "game/foundation/Enums.h"

namespace kelmora {

struct StarBonus {
    int star;
    StateType stateType;
    float value;
};

namespace HeroStarInfo {

inline constexpr int kMaxStar = 9;

// Of reaching `star`; one outside 1 to 9 counts as the nearest.
float GetBaseAddition(int star);
int GetStarStoneNum(int star);
int GetSpiritNum(int star);

// Every bonus of the class, by rising star.
std::span<const StarBonus> GetStepAdditions(HeroType heroType);
// Those unlocked at exactly that star; empty for most stars.
std::vector<StarBonus> GetStepAddition(HeroType heroType, int star);

}  // namespace HeroStarInfo
}  // namespace kelmora
