// What the end of a wave leads to in each kind of battle, and the ways on from there.
#include <algorithm>
#include <tuple>

#include "engine/core/Log.h"
#include "game/battle/Battle.h"
#include "game/battle/fight/Wave.h"
#include "game/battle/ladders/Ladders.h"
#include "game/battle/ladders/StageDesign.h"
#include "game/battle/ladders/TowerDesign.h"
#include "game/economy/InvadeSystem.h"
#include "game/foundation/HttpUtil.h"
#include "game/foundation/UtilRandom.h"
#include "game/model/Goods.h"

namespace kelmora {
namespace {

constexpr int kArenaFairyStones = 2000;

}  // namespace

// Advance calls this when the wave is over. The phase changes first because InvadeFail, which
// HandleInvade may call, does nothing outside BetweenWaves. If no further wave can follow,
// ShowResult moves the phase on to Over.
void Battle::HandleComplete() {
    const bool won = wave_->field.IsWin();
    Log::Info("战斗结束，{}获胜", won ? "我方" : "敌方");
    phase_ = Phase::BetweenWaves;
    for (const BattleUnit* unit : wave_->field.AllHero()) {
        // The ledgers are brought up to date before any branch below, as HandleInvade counts the
        // fallen from them.
        Ledger(unit->side).Record(*unit);
        presenter_.ShowUnit(*unit);
    }
    presenter_.ShowWaveEnd(won);

    // The arena and invasions settle a loss in their own way, so they branch off before a loss
    // turns into the offer of a retry.
    if (setup_.type == BattleType::Arena) return HandleArenaResult(won);
    if (setup_.type == BattleType::Invade) return HandleInvade();
    if (!won) return ShowResult({.offersRetry = true});
    switch (setup_.type) {
        case BattleType::Stage:
            return HandleLadderWin(&GameProgress::stageIndex, StageDesign::GetStageInfo().awardList);
        case BattleType::Tower:
            return HandleLadderWin(&GameProgress::towerIndex, TowerDesign::GetTowerInfo().awardList);
        case BattleType::Challenge: return HandleChallenge();
        default: return ShowResult({.successFlag = true});
    }
}

void Battle::ShowResult(BattleResult result) {
    phase_ = Phase::Over;
    // The result is stored before the presenter hears of it, because Retry and NextLevel read
    // their offers from it.
    result_ = result;
    presenter_.ShowResult(result);
}

// --- The ladders ---

void Battle::HandleLadderWin(GameProgress::Counter<int> levelsBeaten, ItemList awardList) {
    // The caller has fetched the award list before the counter moves on. The list is moved from
    // only in the last line, after the inventory has taken its items.
    player_.myInventory.Add(awardList);
    player_.gameProgress.Add(levelsBeaten);
    ShowResult({.successFlag = true, .awardList = std::move(awardList), .offersNextLevel = true});
}

void Battle::Retry() {
    if (result_.offersRetry) Start();
}

Outcome<void> Battle::NextLevel() {
    if (!result_.offersNextLevel) return Refusal{};
    // Nothing is changed until the enemies are known, so after a refusal the result and its offer
    // still stand.
    const Outcome<HeroTeam> enemies = Ladders::NextEnemies(setup_.type);
    if (!enemies) return enemies.GetRefusal();
    setup_.enemyTeam = *enemies;
    Start();
    return {};
}

void Battle::HandleChallenge() {
    // challengeWave_ counts from 0. If kWaves were 3, waves 0 and 1 would lead to a choice of
    // addition and wave 2 to the award.
    if (challengeWave_ + 1 < ChallengeDesign::kWaves) {
        presenter_.ShowChallengeAdditionPopup(ChallengeDesign::GetChallengeAddition());
    } else {
        HandleLadderWin(&GameProgress::challengeIndex, ChallengeDesign::GetChallengeInfo().awardList);
    }
}

void Battle::NextChallenge(const ChallengeAddition& choice) {
    if (!IsBetweenWavesOf(BattleType::Challenge)) return;
    WaveLedger& ledger = Ledger(BattleSide::Left);
    // Taken from the old wave while it still exists; BeginWave replaces it below.
    HeroTeam myTeam = Survivors();
    switch (choice.type) {
        case ChallengeAdditionType::State: challengeStates_.push_back(choice.state); break;
        case ChallengeAdditionType::Restore:
            for (BattleUnit* unit : wave_->field.Standing(BattleSide::Left)) {
                // The value is a share of full health: 0.3 heals a unit with a maximum of 1000 by
                // 300. The old units do not outlive this call and the new ones resume from the
                // ledger, so the healing has to be recorded again.
                unit->Heal(unit->MaxHealth() * choice.value);
                ledger.Record(*unit);
            }
            break;
        case ChallengeAdditionType::Revive:
            // The revived hero takes the first empty slot, whether someone fell there or it was
            // never filled. With no gap the ledger is left alone and nobody is revived.
            if (const auto gap = std::ranges::find(myTeam, nullptr); gap != myTeam.end()) *gap = ledger.ReviveFirst();
            break;
    }
    // The counter is raised before it is used, so the second wave gets the team at index 1.
    BeginWave(myTeam, ChallengeDesign::GetBattleArray(++challengeWave_));
}

// --- The arena ---

void Battle::HandleArenaResult(bool successFlag) {
    const UserBattleArray& opponent = *setup_.enemyBattleArray;
    const auto leader = player_.myHero.Leader();
    // moreThenFlag is true only for a strictly higher integral; equal ones give false.
    const BattleInfo report{.sourceNickName = leader ? leader->name : std::string(),
                            .targetUserId = opponent.userId,
                            .targetNickName = opponent.nickName,
                            .successFlag = successFlag,
                            .moreThenFlag = setup_.myBattleArray->integral > opponent.integral,
                            .battleNo = Util::RandomID(BattleInfo::kBattleNoLength)};
    // The call is the player's, so that leaving the scene at once does not lose the integral.
    HttpUtil::Post<NoData>(player_, "/userBattleArray/battle", report);

    // The award is the same for a win and a loss.
    const ItemList awardList = {BuildItem(FairyStone(), kArenaFairyStones)};
    player_.myInventory.Add(awardList);
    player_.gameProgress.Add(&GameProgress::arenaTimes);
    ShowResult({.successFlag = successFlag, .awardList = awardList, .arenaReport = report});
}

// --- Invasions ---

void Battle::HandleInvade() {
    InvadeSystem& invasions = player_.System<InvadeSystem>();
    // Without an invasion there is nothing to award or to take, so the result only says who won.
    if (!invasions.invadeInfo) return ShowResult({.successFlag = wave_->field.IsWin()});
    // This compares with all heroes the player owns, not just those on the field. With 12 heroes,
    // losing a team of 6 leads to the pause below, and losing the other 6 ends the invasion.
    if (Ledger(BattleSide::Left).FallenCount() >= std::ssize(player_.myHero.list)) return InvadeFail();

    if (invasions.invadeInfo->heroList.empty() && wave_->field.IsWin()) {
        // Copied, because SetInvadeInfo replaces the info that holds the list.
        const ItemList awardList = invasions.invadeInfo->awardList;
        player_.myInventory.Add(awardList);
        invasions.SetInvadeInfo({});
        return ShowResult({.successFlag = true, .awardList = awardList});
    }

    // Reached after a lost wave as well as a won one, so invaders who fell are reported either
    // way.
    std::vector<std::string> fallenIds;
    for (const BattleUnit* invader : Team(BattleSide::Right)) {
        if (invader->IsDead()) fallenIds.push_back(invader->heroInfo->id);
    }
    invasions.ResetTeam(fallenIds);
    presenter_.ShowInvadePause();
}

void Battle::SortReserves(std::vector<std::shared_ptr<HeroInfo>>& heroes) const {
    const HeroTeam survivors = Survivors();
    std::ranges::stable_sort(heroes, std::greater(), [&](const std::shared_ptr<HeroInfo>& hero) {
        const bool onField =
            std::ranges::any_of(survivors, [&](const auto& other) { return other && other->id == hero->id; });
        // Compared from left to right, with true ahead of false: a hero on the field with power 50
        // comes before a reserve with 90, and a fallen one with 200 comes last. Equals keep their
        // order.
        return std::tuple(onField, !HasFallen(*hero), hero->Power());
    });
}

int Battle::InvadeStake() const {
    const auto& invasion = player_.System<InvadeSystem>().invadeInfo;
    // InvadeFail adds the negated stake, so a stake below 0 would pay the player; it is raised to
    // 0.
    return invasion ? std::max<int>(invasion->fairyStone, 0) : 0;
}

void Battle::NextInvadeCombat(const HeroTeam& myNewTeam) {
    if (IsBetweenWavesOf(BattleType::Invade))
        BeginWave(myNewTeam, player_.System<InvadeSystem>().invadeInfo.value().team);
}

void Battle::InvadeFail() {
    if (!IsBetweenWavesOf(BattleType::Invade)) return;
    InvadeSystem& invasions = player_.System<InvadeSystem>();
    const ItemList punishmentList = invasions.invadeInfo.value().punishmentList;
    // The stake is read from the invasion, so it is charged before the info is cleared; afterwards
    // it would be 0.
    player_.myAsset.Add(Currency::FairyStone, -InvadeStake());
    invasions.SetInvadeInfo({});
    ShowResult({.awardList = punishmentList});
}

}  // namespace kelmora
