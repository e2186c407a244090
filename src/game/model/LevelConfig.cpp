/*
 * Builds the display names of a level from the realm table.
 */
#include "game/model/LevelConfig.h"

namespace kelmora::LevelConfig {

std::string GetSetpName(int level) {
    return std::string(levelRanges[GetStep(level)].name);
}

std::string GetSetpFullName(int level) {
    constexpr std::array kPhases = {"前期", "中期", "后期"};
    constexpr int kLevelsPerPhase = levelStep / kPhases.size();
    // Level 45: 44 % 30 is 14, and 14 / 10 picks index 1, "中期".
    return GetSetpName(level) + kPhases[(HoldInRange(level) - 1) % levelStep / kLevelsPerPhase];
}

}  // namespace kelmora::LevelConfig
