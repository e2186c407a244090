// The 240 levels, in eight realms of 30. The last level of a realm is a bottleneck that only a breakthrough passes.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace kelmora {

struct LevelRange {
    std::string_view name;
    int start;
    int end;
};

namespace LevelConfig {

inline constexpr int maxLevel = 240;
inline constexpr int levelStep = 30;

inline constexpr std::array<LevelRange, maxLevel / levelStep> levelRanges = {{
    {"炼气", 1, 30},
    {"筑基", 31, 60},
    {"结丹", 61, 90},
    {"元婴", 91, 120},
    {"化神", 121, 150},
    {"大乘", 151, 180},
    {"渡劫", 181, 210},
    {"飞升", 211, 240},
}};

constexpr int HoldInRange(int level) {
    return std::clamp(level, 1, maxLevel);
}

// The realm's index in levelRanges; a level outside the table counts as the nearest one.
constexpr int GetStep(int level) {
    return (HoldInRange(level) - 1) / levelStep;
}

// True at a bottleneck.
constexpr bool IsLevelStep(int level) {
    return level % levelStep == 0;
}

// The experience that completes the level.
constexpr int GetLevelExp(int level) {
    constexpr int kExpUnit = 50;
    return HoldInRange(level) * (GetStep(level) + 1) * kExpUnit;
}

// "炼气", and "炼气前期".
std::string GetSetpName(int level);
std::string GetSetpFullName(int level);

}  // namespace LevelConfig
}  // namespace kelmora
