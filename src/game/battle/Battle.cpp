// Setting up the waves, and what the scene reads of them. How they end is in BattleOutcomes.cpp.
#include "game/battle/Battle.h"

#include "game/battle/fight/Wave.h"
#include "game/battle/ladders/StageDesign.h"
#include "game/economy/InvadeSystem.h"
#include "game/model/SectArts.h"

namespace kelmora {
namespace {

// The enemies of a challenge level get the bonus of the stage this many times as far along.
constexpr int kStagesPerChallengeLevel = 10;

// The number of levels beaten doubles as the index of the next one, counted from 0: a towerIndex
// of 4 means level 4, which GetEnemyTeamName shows as 5. Kinds without a ladder stay at 0.
int NextLevelOf(BattleType type, const GameProgress& progress) {
    switch (type) {
        case BattleType::Stage: return progress.stageIndex;
        case BattleType::Tower: return progress.towerIndex;
        case BattleType::Challenge: return std::min<int>(progress.challengeIndex, ChallengeDesign::maxIndex);
        default: return 0;
    }
}

}  // namespace

Battle::Battle(Player& player, BattleSetup setup, BattlePresenter& presenter)
    : player_(player), setup_(std::move(setup)), presenter_(presenter), wave_(std::make_unique<Wave>(presenter)) {
    // A kind that has no published teams reads blank ones.
    if (!setup_.enemyBattleArray) setup_.enemyBattleArray = std::make_shared<UserBattleArray>();
    if (!setup_.myBattleArray) setup_.myBattleArray = std::make_shared<UserBattleArray>();
}

Battle::~Battle() = default;

// Retry and NextLevel come through here as well, so all that waves hand on to each other is
// cleared. Later waves pass their enemies straight to BeginWave, so setup_.enemyTeam still holds
// those of the first wave and a retry begins there.
void Battle::Start() {
    ledgers_ = {};
    level_ = NextLevelOf(setup_.type, player_.gameProgress);
    challengeWave_ = 0;
    challengeStates_.clear();
    BeginWave(player_.myHero.GetBattleArray(), setup_.enemyTeam);
}

void Battle::Advance(double seconds) {
    // HandleComplete leaves the Fighting phase, so this check also keeps a finished wave from
    // being settled twice.
    if (phase_ != Phase::Fighting) return;
    wave_->Advance(seconds);
    if (wave_->IsOver()) HandleComplete();
}

void Battle::HandleSkip() {
    wave_->HandleSkip();
}

int Battle::CurrentRound() const {
    return wave_->CurrentRound();
}

std::vector<const BattleUnit*> Battle::Team(BattleSide side) const {
    const UnitList team = wave_->field.Team(side);
    return {team.begin(), team.end()};
}

std::string Battle::GetEnemyTeamName() const {
    switch (setup_.type) {
        case BattleType::Stage: return StageDesign::GetStageName(level_);
        case BattleType::Challenge: return fmt::format("战轮千重{}-{}关", level_ + 1, challengeWave_ + 1);
        case BattleType::Tower: return fmt::format("通天塔{}层", level_ + 1);
        case BattleType::Invade: {
            const auto& invasion = player_.System<InvadeSystem>().invadeInfo;
            return invasion ? fmt::format("入侵-剩余{}人", invasion->heroList.size()) : "入侵";
        }
        default: return setup_.enemyBattleArray->nickName;
    }
}

Avatar Battle::GetEnemyAvatar() const {
    // These two kinds show the avatar that the opponent published. The others show the first
    // enemy's, or a blank one if the first slot is empty.
    if (setup_.type == BattleType::Arena || setup_.type == BattleType::Fight)
        return Avatar::Parse(setup_.enemyBattleArray->avatar);
    const auto& first = setup_.enemyTeam.front();
    return first ? first->avatar : Avatar();
}

std::vector<HeroFigures> Battle::Statistics(BattleSide side) const {
    return Ledger(side).Statistics(Team(side));
}

HeroTeam Battle::Survivors() const {
    HeroTeam survivors;
    // The slot of a fallen hero stays null, which is the gap NextChallenge looks for when it
    // revives someone.
    for (const BattleUnit* unit : wave_->field.Standing(BattleSide::Left)) survivors[unit->slot] = unit->heroInfo;
    return survivors;
}

bool Battle::HasSurvivors() const {
    return !wave_->field.Standing(BattleSide::Left).empty();
}

bool Battle::HasFallen(const HeroInfo& hero) const {
    return Ledger(BattleSide::Left).HasFallen(hero.id);
}

void Battle::BeginWave(const HeroTeam& myTeam, const HeroTeam& enemyTeam) {
    // This destroys the old wave and its units, so a caller has to take what it needs from them
    // beforehand, as NextChallenge does with Survivors.
    wave_ = std::make_unique<Wave>(presenter_);
    BuildSide(BattleSide::Left, myTeam, SectArts::GetAddition());
    BuildSide(BattleSide::Right, enemyTeam, EnemyAddition());
    for (const auto& state : challengeStates_) {
        for (BattleUnit* unit : wave_->field.Team(state->isBuff ? BattleSide::Left : BattleSide::Right)) {
            // Each unit gets its own copy, because the list keeps the original for the waves still
            // to come.
            unit->AddState({ShallowCopy(*state)});
        }
    }
    phase_ = Phase::Fighting;
    // Clearing the result withdraws its offers, so a second press on retry or next does nothing.
    result_ = {};
    presenter_.ShowWave();
}

void Battle::BuildSide(BattleSide side, HeroTeam lineup, const Attr& addition) {
    for (auto& hero : lineup) {
        // The fallen are blanked rather than removed, so the others keep their slots. The lineup
        // is a copy, which leaves the caller's team as it was.
        if (hero && Ledger(side).HasFallen(hero->id)) hero = nullptr;
    }
    wave_->field.BuildSide(side, lineup, addition);
    // Resume works on the units of the new field, so it can only follow the build.
    for (BattleUnit* unit : wave_->field.Team(side)) Ledger(side).Resume(*unit);
}

Attr Battle::EnemyAddition() const {
    switch (setup_.type) {
        case BattleType::Stage:
        case BattleType::Tower: return StageDesign::GetAddition(level_);
        // Since level_ counts from 0, the first challenge level takes the bonus of stage index 0
        // and the third that of index 20.
        case BattleType::Challenge: return StageDesign::GetAddition(level_ * kStagesPerChallengeLevel);
        // Invaders fight with the same addition that BeginWave gives the player's side.
        case BattleType::Invade: return SectArts::GetAddition();
        default: return setup_.enemyBattleArray->addAttr.value_or(Attr());
    }
}

}  // namespace kelmora
