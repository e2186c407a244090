// The tower: 480 floors with their awards, enemies and milestones. "Current" is the current player's next floor to
// beat.
#pragma once

#include <string>

#include "game/battle/ladders/EnemyTeam.h"
#include "game/battle/ladders/LevelRecord.h"
#include "game/battle/ladders/Milestones.h"

namespace kelmora::TowerDesign {

inline constexpr int maxIndex = 480;

extern const Milestones kMilestones;

// "第1层".
std::string GetFloorName(int index);

// The current floor, with its award.
TowerInfo GetTowerInfo();

EnemyGrade GetEnemyGrade(int index);
HeroTeam GetBattleArray();

}  // namespace kelmora::TowerDesign
