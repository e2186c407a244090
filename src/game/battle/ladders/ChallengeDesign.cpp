/*
 * Works out the enemies, the award and the between-wave choices of a challenge run. GetBattleArray
 * takes the challenge index from the current player, turns it and the wave into an EnemyGrade and
 * passes that to RollEnemyTeam, while GetChallengeAddition fills its list with one RollAddition
 * call per choice. Apart from the player's progress no state is read or kept, so two calls for the
 * same wave can give different teams.
 */
#include "game/battle/ladders/ChallengeDesign.h"

#include <fmt/format.h>

#include "game/foundation/UtilRandom.h"
#include "game/model/Goods.h"
#include "game/model/HeroBuilderConfig.h"
#include "game/model/LevelConfig.h"
#include "game/model/Player.h"

namespace kelmora::ChallengeDesign {
namespace {

constexpr int kFairyStones = 20000;
constexpr int kTickets = 5;

constexpr int kLevelsPerChallenge = 5;
constexpr int kGentleBaseLevel = 20;
constexpr int kHardBaseLevel = 30;
constexpr int kFirstHardChallenge = 3;
constexpr int kFirstMaxChallenge = 5;
constexpr int kFirstMaxWave = 3;
constexpr int kChallengesPerStar = 6;
constexpr int kWavesPerStar = 3;
constexpr int kMostStars = 9;

constexpr int kChoices = 3;
constexpr float kStateChance = 0.7f;
constexpr int kStateIcons = 26;
constexpr std::pair kStateValues{0.05f, 0.15f};

std::shared_ptr<State> GetState() {
    const HeroBuilderConfig config;
    auto state = std::make_shared<State>(Util::RandomValue({StateType::ReduceState}, config.TalentStates()));
    // A Restore is a buff without a roll, because || skips IsHit for it. The flag then decides
    // which side the state works on, so it has to be set before scopeTarget.
    state->isBuff = state->type == StateType::Restore || Util::IsHit();
    state->scopeTarget = state->isBuff ? State::kOwnSide : State::kEnemySide;
    state->value = Util::RandomNum(kStateValues, config.valueMode);
    state->sustainRound = kMaxRound;
    return state;
}

ChallengeAddition RollAddition() {
    ChallengeAddition addition;
    if (Util::IsHit(kStateChance)) {
        addition.state = GetState();
        addition.icon = fmt::format("Icons/Skill/{}", Util::RandomIndex(kStateIcons));
        addition.desc = addition.state->GetDesc();
    } else if (Util::IsHit()) {
        addition.type = ChallengeAdditionType::Restore;
        addition.icon = "Icons/Skill/Restore";
        // The percentage is fixed text that matches the default of ChallengeAddition::value, so
        // the two have to change together.
        addition.desc = "回复友方全体<color=#00A400>50%</color>生命值";
    } else {
        addition.type = ChallengeAdditionType::Revive;
        addition.icon = "Icons/Skill/Revive";
        addition.desc = "随机复活一个友方目标";
    }
    return addition;
}

}  // namespace

ChallengeInfo GetChallengeInfo() {
    return {{BuildItem(FairyStone(), kFairyStones), BuildItem(RecruitTicket(kRedTicket), kTickets),
             BuildItem(LibraryTicket(kRedTicket), kTickets)}};
}

EnemyGrade GetEnemyGrade(int challengeIndex, int wave) {
    // Challenges 0 to 2 are gentle throughout, later ones only in wave 0. Challenge 7 in wave 4
    // gets Max, level 30 + 7 * 5 + 4 = 69 before HoldInRange, and 7 / 6 + 4 / 3 = 2 stars.
    const bool gentle = challengeIndex < kFirstHardChallenge || wave == 0;
    const bool fiercest = challengeIndex >= kFirstMaxChallenge && wave >= kFirstMaxWave;
    const ValueMode hardMode = fiercest ? ValueMode::Max : ValueMode::Upper;

    const int baseLevel = gentle ? kGentleBaseLevel : kHardBaseLevel;
    const int level = LevelConfig::HoldInRange(baseLevel + challengeIndex * kLevelsPerChallenge + wave);
    // The cap matters at the very end: challenge 47 in wave 9 would come to 7 + 3 = 10 stars.
    const int star = std::min(challengeIndex / kChallengesPerStar + wave / kWavesPerStar, kMostStars);
    return {level, gentle ? ValueMode::Lower : hardMode, star, level};
}

HeroTeam GetBattleArray(int wave) {
    return RollEnemyTeam(GetEnemyGrade(Player::Current().gameProgress.challengeIndex, wave));
}

std::vector<ChallengeAddition> GetChallengeAddition() {
    std::vector<ChallengeAddition> choices(kChoices);
    std::ranges::generate(choices, RollAddition);
    return choices;
}

}  // namespace kelmora::ChallengeDesign
