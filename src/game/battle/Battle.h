// A battle of any kind, from its first wave to its award: what the scene starts, feeds with time and steers.
//
//     Battle battle(player, {.type = BattleType::Stage, .enemyTeam = enemies}, presenter);
//     battle.Start();
//     battle.Advance(engine.DeltaTime());  // every frame
//
// An order that does not fit the moment, such as a second press on "next", is ignored.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/battle/BattlePresenter.h"
#include "game/battle/WaveLedger.h"
#include "game/foundation/Outcome.h"
#include "game/model/Player.h"
#include "game/model/UserBattleArray.h"

namespace kelmora {

class Wave;

struct BattleSetup {
    BattleType type = BattleType::Stage;
    HeroTeam enemyTeam{};
    std::shared_ptr<UserBattleArray> enemyBattleArray{};  // in the arena and in a duel
    std::shared_ptr<UserBattleArray> myBattleArray{};     // in the arena
};

class Battle {
public:
    Battle(Player& player, BattleSetup setup, BattlePresenter& presenter);
    ~Battle();

    // The first wave, with the stored formation. Everything below needs it.
    void Start();
    void Advance(double seconds);
    // The running action plays to its end, and the rest of the wave is then resolved at once.
    void HandleSkip();

    // --- What there is to draw ---

    BattleType Type() const { return setup_.type; }
    // From 1 to kMaxRound.
    int CurrentRound() const;
    // The side's units in slot order, the fallen included. They last until the next wave begins.
    std::vector<const BattleUnit*> Team(BattleSide side) const;
    // The name of the level being fought, or the opponent's, which is foreign text.
    std::string GetEnemyTeamName() const;
    Avatar GetEnemyAvatar() const;
    // Everyone who has fought for the side, with the figures of all waves: those on the field first.
    std::vector<HeroFigures> Statistics(BattleSide side) const;

    // --- After a result that offers it ---

    void Retry();
    // Refuses at the top of the ladder.
    Outcome<void> NextLevel();

    // --- Between the waves of a challenge ---

    void NextChallenge(const ChallengeAddition& choice);

    // --- Between the waves of an invasion ---

    // The player's heroes who still stand, by slot. With none the player may surrender, and otherwise go on with them.
    HeroTeam Survivors() const;
    bool HasSurvivors() const;
    bool HasFallen(const HeroInfo& hero) const;
    // For the formation view: the survivors first and the fallen last, and otherwise the strongest first.
    void SortReserves(std::vector<std::shared_ptr<HeroInfo>>& heroes) const;
    // The fairy stones that a surrender costs.
    int InvadeStake() const;
    void NextInvadeCombat(const HeroTeam& myNewTeam);
    void InvadeFail();

private:
    enum class Phase { Fighting, BetweenWaves, Over };

    void BeginWave(const HeroTeam& myTeam, const HeroTeam& enemyTeam);
    void BuildSide(BattleSide side, HeroTeam lineup, const Attr& addition);
    Attr EnemyAddition() const;
    WaveLedger& Ledger(BattleSide side) { return ledgers_[static_cast<std::size_t>(side)]; }
    const WaveLedger& Ledger(BattleSide side) const { return ledgers_[static_cast<std::size_t>(side)]; }
    bool IsBetweenWavesOf(BattleType type) const { return phase_ == Phase::BetweenWaves && setup_.type == type; }

    void HandleComplete();
    void HandleLadderWin(GameProgress::Counter<int> levelsBeaten, ItemList awardList);
    void HandleChallenge();
    void HandleInvade();
    void HandleArenaResult(bool successFlag);
    void ShowResult(BattleResult result);

    Player& player_;
    BattleSetup setup_;
    BattlePresenter& presenter_;

    std::unique_ptr<Wave> wave_;
    Phase phase_ = Phase::Over;
    BattleResult result_;
    std::array<WaveLedger, 2> ledgers_;
    int level_ = 0;  // of a ladder: the one being fought, though the player's counter may have moved on
    int challengeWave_ = 0;
    StateList challengeStates_;
};

}  // namespace kelmora
