/*
 * Maps a kind of battle to its progress counter, its length and the function that supplies its
 * enemies, so that NextEnemies treats all ladders alike. Those functions take no index; each finds
 * the current player's level by itself.
 */
#include "game/battle/ladders/Ladders.h"

#include "game/battle/ladders/ChallengeDesign.h"
#include "game/battle/ladders/StageDesign.h"
#include "game/battle/ladders/TowerDesign.h"

namespace kelmora::Ladders {
namespace {

struct Ladder {
    BattleType type;
    GameProgress::Counter<int> levelsBeaten;
    int levels;
    HeroTeam (*enemies)();
};

constexpr Ladder kLadders[] = {
    {BattleType::Stage, &GameProgress::stageIndex, StageDesign::maxIndex, StageDesign::GetBattleArray},
    {BattleType::Tower, &GameProgress::towerIndex, TowerDesign::maxIndex, TowerDesign::GetBattleArray},
    {BattleType::Challenge, &GameProgress::challengeIndex, ChallengeDesign::maxIndex,
     [] { return ChallengeDesign::GetBattleArray(0); }},
};

}  // namespace

Outcome<HeroTeam> NextEnemies(BattleType ladder) {
    const auto found = std::ranges::find(kLadders, ladder, &Ladder::type);
    if (found == std::end(kLadders)) return Refusal{};
    // The count of beaten levels is also the index of the next one, so a count equal to the length
    // means that none is left. This has to be checked before any enemies are rolled.
    if (Player::Current().gameProgress.*found->levelsBeaten >= found->levels) return Refusal{"已经通关啦"};
    return found->enemies();
}

}  // namespace kelmora::Ladders
