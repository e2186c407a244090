/*
 * Plays whole battles through Battle's own calls, while the fixture's presenter counts wave ends,
 * pauses and results. A test puts its heroes on the roster with Formation, starts the battle with
 * Fight and drives it frame by frame with RunWave. The invasion tests also store the invasion in
 * InvadeSystem before Fight, because the lost battle is expected to clear it there.
 */
#include <gmock/gmock.h>

#include "fight/FightFixture.h"
#include "game/battle/Battle.h"
#include "game/economy/InvadeSystem.h"

namespace kelmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum BattleSide;

// A blow of 100 takes a thousandth of this, so its holder outlasts a whole wave against such an
// attacker.
constexpr float kTough = 100'000;

class BattleTest : public FightFixture {
protected:
    void AddSystems(Object& manager) override { manager.AddComponent<InvadeSystem>(); }

    // Puts the heroes on the roster and in the formation.
    void Formation(const HeroTeam& team) {
        for (const auto& hero : team) {
            // Null entries are empty slots and stay in the formation only. A hero who is already
            // on the roster, such as the leader, is not added twice.
            if (hero && !Roster().Find(hero->id)) Roster().Add(hero);
        }
        Roster().SetBattleArray(team);
    }

    Battle& Fight(BattleType type, const HeroTeam& enemies) {
        // The new battle is built before the old one is destroyed. A reference from an earlier
        // call dangles after this line.
        battle = std::make_unique<Battle>(*player, BattleSetup{.type = type, .enemyTeam = enemies}, presenter);
        battle->Start();
        return *battle;
    }

    // Until the wave in hand has ended, or `round` has begun.
    void RunWave(int round = kMaxRound + 1) {
        // Waiting for a change from this count, not for a fixed number, lets the helper serve
        // retries and later waves too.
        const int ends = presenter.waveEnds;
        for (int frame = 0; presenter.waveEnds == ends && battle->CurrentRound() < round; ++frame) {
            // The cap turns a battle that never ends into a failure. The assertion returns from
            // this helper only, so the calling test still goes on.
            ASSERT_LT(frame, 1'000'000);
            battle->Advance(kFrameSeconds);
        }
    }

    static std::vector<std::string> Names(const std::vector<const BattleUnit*>& units) {
        std::vector<std::string> names;
        for (const BattleUnit* unit : units) names.push_back(unit->heroInfo->name);
        return names;
    }

    // Members of the derived class are destroyed first, so the battle goes before the fixture's
    // presenter that it was given.
    std::unique_ptr<Battle> battle;
};

TEST_F(BattleTest, ABattleEndsOnceAndARetryStartsAfreshAtFullHealth) {
    // Three blows of 100 fell L0, whose own attack of 1 cannot wear down R0, so the loss is
    // certain.
    Formation({Fighter("L0", HeroType::Warrior, 1, 300)});
    Fight(BattleType::Fight, {Fighter("R0", HeroType::Warrior, 100, kTough, 10)});
    battle->HandleSkip();
    RunWave();
    // The wave is already over: a late skip and another minute must not end it again or report a
    // second result.
    battle->HandleSkip();
    battle->Advance(60);

    EXPECT_EQ(presenter.waveEnds, 1);
    ASSERT_EQ(presenter.results, 1);
    EXPECT_FALSE(presenter.lastResult->successFlag);
    EXPECT_TRUE(presenter.lastResult->offersRetry);
    EXPECT_TRUE(battle->Team(Left)[0]->IsDead());

    battle->Retry();
    EXPECT_EQ(battle->CurrentRound(), 1);
    EXPECT_EQ(battle->Team(Left)[0]->Health(), 300);
    EXPECT_EQ(battle->Team(Right)[0]->Health(), kTough);
    RunWave();
    EXPECT_EQ(presenter.results, 2);
    EXPECT_THAT(presenter.faults, IsEmpty());
}

TEST_F(BattleTest, AHealingStateChosenBetweenChallengeWavesHealsByItsHoldersAttack) {
    Formation({Fighter("L0", HeroType::Warrior, 1'000'000, 10'000'000, 1000)});
    Fight(BattleType::Challenge, {Fighter("R0", HeroType::Warrior, 1, 1)});
    battle->HandleSkip();
    RunWave();
    ASSERT_EQ(presenter.pauses, 1);

    // A tenth of the 1'000'000 attack is the 100'000 expected below. A tenth of the holder's
    // health would be 1'000'000, so the text shows which one counts.
    const auto restore = MakeState(StateType::Restore, true, ScopeUnit::All, BaseScope::kOwnSide, 0.1f);
    battle->NextChallenge({.type = ChallengeAdditionType::State, .state = restore});
    RunWave(2);
    EXPECT_THAT(presenter.texts, Contains("L0:回血+100000"));
    EXPECT_EQ(restore->surplusValue, 0);  // the choice itself is left as it was
}

TEST_F(BattleTest, AnInvaderWhoFellWithTheQueueEmptyStaysOffTheField) {
    InvadeInfo invasion;
    // I0 falls to the first blow, while I1 survives until the round limit ends the wave.
    invasion.team = {Fighter("I0", HeroType::Warrior, 1, 1), Fighter("I1", HeroType::Warrior, 1, kTough)};
    player->System<InvadeSystem>().invadeInfo = invasion;
    Formation({Fighter("L0", HeroType::Warrior, 100, kTough, 10)});
    Fight(BattleType::Invade, invasion.team);
    battle->HandleSkip();
    RunWave();
    ASSERT_EQ(presenter.pauses, 1);

    battle->NextInvadeCombat(battle->Survivors());
    EXPECT_THAT(Names(battle->Team(Right)), ElementsAre("I1"));
    // Struck in every round but the first, with the health that it had left.
    EXPECT_EQ(battle->Team(Right)[0]->Health(), kTough - 100 * (kMaxRound - 1));
    // I1 stands on the field and the name still says 0 left, so the number leaves out whoever is
    // fighting.
    EXPECT_EQ(battle->GetEnemyTeamName(), "入侵-剩余0人");
}

TEST_F(BattleTest, AnInvasionIsLostOnceEveryOwnedHeroHasFallenOrThePlayerSurrenders) {
    struct Case {
        bool spareHero;  // on the roster, out of the formation
        int pauses;
    };
    // With nobody left on the roster the result comes at once. A spare hero brings a pause
    // instead, and InvadeFail then gives the invasion up.
    for (const Case& test : {Case{false, 0}, Case{true, 1}}) {
        // Keeps the leader alone; otherwise the second case would still own the L1 of the first.
        Roster().list.resize(1);
        // Less than the stake of 50'000: the result lists the full loss, yet the balance stops at
        // 0 and not at -20'000.
        Asset().Set(Currency::FairyStone, 30'000);
        InvadeInfo invasion;
        invasion.fairyStone = 50'000;
        invasion.punishmentList = {BuildItem(FairyStone(), 50'000)};
        invasion.team = {Fighter("I0", HeroType::Warrior, 1'000'000, kTough, 1000)};
        player->System<InvadeSystem>().invadeInfo = invasion;
        if (test.spareHero) Roster().Add(Fighter("Spare"));
        Formation({Leader(), Fighter("L1")});
        presenter = {};
        Fight(BattleType::Invade, invasion.team);
        battle->HandleSkip();
        RunWave();

        EXPECT_EQ(presenter.pauses, test.pauses) << test.spareHero;
        if (test.pauses > 0) {
            EXPECT_FALSE(battle->HasSurvivors());
            EXPECT_EQ(battle->InvadeStake(), 50'000);
            battle->InvadeFail();
        }
        ASSERT_EQ(presenter.results, 1);
        EXPECT_FALSE(presenter.lastResult->successFlag);
        EXPECT_THAT(Summary(presenter.lastResult->awardList), ElementsAre("FairyStone x50000"));
        EXPECT_EQ(Asset().Get(Currency::FairyStone), 0);
        EXPECT_FALSE(player->System<InvadeSystem>().invadeInfo);
    }
}

}  // namespace
}  // namespace kelmora
