// The adventure: 480 stages in 24 maps, with their names, awards, enemies and milestones, and the sweep that buys the
// current stage's award with energy. "Current" is the current player's next stage to beat.
#pragma once

#include <string>

#include "game/battle/ladders/EnemyTeam.h"
#include "game/battle/ladders/LevelRecord.h"
#include "game/battle/ladders/Milestones.h"
#include "game/foundation/Outcome.h"
#include "game/model/StageNames.h"

namespace kelmora::StageDesign {

inline constexpr int maxIndex = kStagesPerMap * static_cast<int>(kStageNames.size());
inline constexpr int kEnergyPerSweep = 3;
inline constexpr int kMostSweeps = 10;

extern const Milestones kMilestones;

// An index past the last stage lies on the last map.
int GetMap(int index);
// "仙灵岛1-1".
std::string GetStageName(int index);
std::string GetStageName();

// The current stage, with its award.
StageInfo GetStageInfo();

EnemyGrade GetEnemyGrade(int index);
// With `newFlag`, a fresh team that is not stored.
HeroTeam GetBattleArray(int index, bool newFlag);
HeroTeam GetBattleArray();

// The flat bonus of the enemies at that index.
Attr GetAddition(int index);

// How many sweeps one press makes.
int GetBatchCount(const Player& player);
// Spends the energy, then grants and shows the award.
Outcome<void> HandleBatch(Player& player);

}  // namespace kelmora::StageDesign
