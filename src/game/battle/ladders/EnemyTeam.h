// Rolls the five enemies of a stage, a floor or a wave: two fighters in front, two of any class but tanks behind them,
// and a support.
#pragma once

#include "game/foundation/Enums.h"
#include "game/model/CombatLimits.h"

namespace kelmora {

struct EnemyGrade {
    int level = 1;
    ValueMode valueMode = ValueMode::Min;
    int star = 0;
    // Above 0, the enemies wear gear of that level, and have an extra skill, an extra talent and upgraded books.
    int gearLevel = 0;

    bool operator==(const EnemyGrade&) const = default;
};

HeroTeam RollEnemyTeam(const EnemyGrade& grade);

}  // namespace kelmora
