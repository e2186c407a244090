#include <cmath>

#include <gmock/gmock.h>

#include "FightFixture.h"
#include "game/battle/Pacing.h"

namespace kelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum BattleSide;

using WaveTest = FightFixture;

constexpr float kTough = 100'000;

TEST_F(WaveTest, TheFastestActsFirstAndTiesGoToThePlayerThenToTheLowerSlot) {
    presenter.moveSeconds = 0;
    Field({Fighter("L0", HeroType::Mage, 100, kTough, 5), Fighter("L1", HeroType::Mage, 100, kTough, 9)},
          {Fighter("R0", HeroType::Mage, 100, kTough, 9), Fighter("R1", HeroType::Mage, 100, kTough, 5)});
    RunFor(Pacing::kOpening + 4 * (Pacing::kWindUp + Pacing::kBetweenTurns));
    EXPECT_THAT(presenter.hits, ElementsAre("L1>R1", "R0>L0", "L0>R0", "R1>L1"));
}

TEST_F(WaveTest, AFallenUnitPassesItsTurnAndAStandOffIsLostAfterTheLastRound) {
    Field({Fighter("L0", HeroType::Warrior, 1, kTough, 1), Fighter("L1", HeroType::Warrior, 1, kTough)},
          {Fighter("R0", HeroType::Warrior, 1, kTough)});
    Unit(Left, 1).SetHealth(0);
    RunToEnd();

    ASSERT_TRUE(wave->IsOver());
    EXPECT_FALSE(wave->field.IsWin());
    EXPECT_EQ(wave->CurrentRound(), kMaxRound);
    EXPECT_EQ(presenter.highestRound, kMaxRound);
    // One blow each way in every round, and none from the fallen.
    EXPECT_EQ(Unit(Right, 0).Health(), kTough - kMaxRound);
    EXPECT_EQ(Unit(Left, 0).Health(), kTough - kMaxRound);
}

TEST_F(WaveTest, SkipWhileAProjectileFliesLetsItLandOnceAndResolvesTheRestAtOnce) {
    Field({Fighter("L0", HeroType::Mage, 100, kTough, 10)}, {Fighter("R0", HeroType::Warrior, 1, kTough)});
    RunFor(Pacing::kOpening + Pacing::kWindUp + presenter.moveSeconds / 2);
    ASSERT_THAT(presenter.hits, IsEmpty());

    wave->HandleSkip();
    wave->Advance(Pacing::kBetweenTurns + presenter.moveSeconds);

    ASSERT_TRUE(wave->IsOver());
    EXPECT_THAT(presenter.hits, ElementsAre("L0>R0"));
    EXPECT_EQ(Unit(Right, 0).Health(), kTough - 100 * kMaxRound);
    EXPECT_EQ(Unit(Left, 0).Health(), kTough - kMaxRound);
}

TEST_F(WaveTest, SkipBetweenTheStrikesOfAOneByOneSkillStillStrikesEachTargetOnce) {
    const auto caster = Fighter("L0", HeroType::Warrior, 100, kTough, 10);
    caster->skills.push_back(AttackSkill("0"));  // one effect for each target
    Field({caster}, {Fighter("R0", HeroType::Warrior, 1, kTough), Fighter("R1", HeroType::Warrior, 1, kTough),
                     Fighter("R2", HeroType::Warrior, 1, kTough)});
    RunFor(Pacing::kOpening + Pacing::kConjure + presenter.strikeSeconds * 1.5);
    ASSERT_THAT(presenter.hits, ElementsAre("L0>R0"));

    wave->HandleSkip();
    RunToEnd();

    ASSERT_TRUE(wave->IsOver());
    EXPECT_THAT(presenter.hits, ElementsAre("L0>R0", "L0>R1", "L0>R2"));
    EXPECT_THAT(presenter.faults, IsEmpty());
    // Cast in rounds 1, 4, 7, 10 and 13, and a normal attack on the one in front otherwise.
    EXPECT_EQ(Unit(Right, 0).Health(), kTough - 100 * kMaxRound);
    EXPECT_EQ(Unit(Right, 1).Health(), kTough - 100 * 5);
    EXPECT_EQ(Unit(Right, 2).Health(), kTough - 100 * 5);
}

TEST_F(WaveTest, AWaveEndsOnlyOnceAllThatWasUnderWayHasEnded) {
    // A mage's two projectiles fell one enemy, and the fighter who fells the last one is still to go home.
    const auto sweeper = Fighter("L1", HeroType::Mage, 100, kTough, 10);
    sweeper->talents.push_back(std::make_shared<NormalAttackTalent>());
    sweeper->GetTalent<NormalAttackTalent>()->scope.scopeTarget = BaseScope::kEnemySide;
    sweeper->GetTalent<NormalAttackTalent>()->scope.value = 1.0f;
    Field({Fighter("L0", HeroType::Warrior, 100, kTough, 9), sweeper},
          {Fighter("R0", HeroType::Warrior, 1, 50), Fighter("R1", HeroType::Warrior, 1, 150)});
    presenter.moveSeconds = 2;
    while (!wave->IsOver()) wave->Advance(kFrameSeconds);

    EXPECT_TRUE(wave->field.IsWin());
    EXPECT_THAT(presenter.events, ElementsAre("throw L1", "throw L1", "hit", "hit", "rush L0", "hit", "back L0"));
    presenter.ShowWaveEnd(true);
    wave->Advance(60);
    EXPECT_THAT(presenter.afterEnd, IsEmpty());
    EXPECT_THAT(presenter.faults, IsEmpty());
}

// When each of the presenter's calls came, in seconds from the wave's start, to the hundredth.
std::vector<std::pair<std::string, double>> Timed(Wave& wave, RecordingPresenter& presenter, double seconds) {
    constexpr double kStep = 0.001;
    std::vector<std::pair<std::string, double>> timed;
    for (double now = 0; now < seconds; now += kStep) {
        wave.Advance(kStep);
        while (timed.size() < presenter.events.size()) {
            timed.emplace_back(presenter.events[timed.size()], std::round((now + kStep) * 100) / 100);
        }
    }
    return timed;
}

TEST_F(WaveTest, AFighterStrikesAfterItsRushAndGoesHomeAfterItsStay) {
    Field({Fighter("L0", HeroType::Warrior, 1, kTough, 10)}, {Fighter("R0", HeroType::Warrior, 1, kTough)});
    using Event = std::pair<std::string, double>;
    EXPECT_THAT(Timed(*wave, presenter, 5.6),
                ElementsAre(Event{"rush L0", 3.0}, Event{"hit", 3.7}, Event{"back L0", 4.0}, Event{"rush R0", 5.5}));
}

TEST_F(WaveTest, ASkillHoldsTheNextTurnUntilItsHitsHaveBeenShown) {
    const auto caster = Fighter("L0", HeroType::Mage, 1, kTough, 10);
    caster->skills.push_back(AttackSkill("6"));  // four hits, 0.15 s apart
    Field({caster}, {Fighter("R0", HeroType::Mage, 1, kTough)});
    // The next turn comes 0.6 s of hits and 1.5 s after the strike, and its projectile 0.3 s later.
    using Event = std::pair<std::string, double>;
    EXPECT_THAT(Timed(*wave, presenter, 6.3),
                ElementsAre(Event{"effect L0", 3.5}, Event{"hit", 3.8}, Event{"throw R0", 6.2}));
}

TEST_F(WaveTest, EachTargetOfAOneByOneSkillStrikesBackAfterItsOwnStrike) {
    const auto caster = Fighter("L0", HeroType::Mage, 1, kTough, 10);
    caster->skills.push_back(AttackSkill("0"));  // one effect for each target, of one hit
    const auto avenger = Fighter("R0", HeroType::Warrior, 1, kTough);
    avenger->initAttr.counterAttack = 1;
    Field({caster}, {avenger, Fighter("R1", HeroType::Warrior, 1, kTough)});
    // The effects strike 0.3 and 0.6 s after they are placed; the answer comes 0.8 s after its strike.
    using Event = std::pair<std::string, double>;
    EXPECT_THAT(Timed(*wave, presenter, 4.7), ElementsAre(Event{"effect L0", 3.5}, Event{"effect L0", 3.5},
                                                          Event{"hit", 3.8}, Event{"hit", 4.1}, Event{"rush R0", 4.6}));
}

}  // namespace
}  // namespace kelmora
