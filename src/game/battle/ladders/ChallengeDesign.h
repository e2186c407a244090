// The challenge: 48 levels, each one run of ten waves with a choice between them. Nothing of it is stored, so every
// wave and every choice is rolled anew.
#pragma once

#include <string>
#include <vector>

#include "game/battle/ladders/EnemyTeam.h"
#include "game/model/State.h"

namespace kelmora {

enum class ChallengeAdditionType { State, Restore, Revive };

// One of the choices between two waves.
struct ChallengeAddition {
    ChallengeAdditionType type = ChallengeAdditionType::State;
    std::string icon;
    float value = 0.5f;            // the share of health that a Restore gives back
    std::shared_ptr<State> state;  // what a State choice carries through the rest of the run
    std::string desc;
};

struct ChallengeInfo {
    ItemList awardList;
};

namespace ChallengeDesign {

inline constexpr int maxIndex = 48;
inline constexpr int kWaves = 10;

// The award, which is the same for every level.
ChallengeInfo GetChallengeInfo();

EnemyGrade GetEnemyGrade(int challengeIndex, int wave);
// That wave, counted from 0, of the current player's next level.
HeroTeam GetBattleArray(int wave);

// Three choices, which need not differ in kind.
std::vector<ChallengeAddition> GetChallengeAddition();

}  // namespace ChallengeDesign
}  // namespace kelmora
