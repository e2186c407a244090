/*
 * Checks talents that act on their own holder when it is struck or its health changes. Holder with
 * a type builds the field and returns the talent, so it comes first in a test; Holder without one
 * then gives the unit. Strike and EndRound call Damage and States directly, so that blows and
 * round ends come just when a test wants them, without turns or movement.
 */
#include <gmock/gmock.h>

#include "FightFixture.h"
#include "game/battle/fight/Damage.h"
#include "game/battle/fight/States.h"
#include "game/battle/fight/TalentUtil.h"

namespace kelmora {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;
using enum BattleSide;

class TalentsTest : public FightFixture {
protected:
    // The hero on the right holds the talent; the one on the left strikes it.
    template <class Kind>
    Kind& Holder(float health = 1000) {
        // The holder's health is far below the striker's attack of 100'000, so one blow fells it
        // unless a talent steps in.
        auto hero = Fighter("R0", HeroType::Warrior, 1, health);
        auto talent = std::make_shared<Kind>();
        hero->talents.push_back(talent);
        Field({Fighter("L0", HeroType::Warrior, 100'000)}, {hero});
        // The talent is fetched through the unit on the field, so values a test sets on it are
        // those the battle reads.
        return *Unit(Right, 0).heroInfo->GetTalent<Kind>();
    }
    BattleUnit& Holder() { return Unit(Right, 0); }
    void Strike() { Damage::Combat(wave->field, Unit(Left, 0), Holder(), nullptr); }
    void EndRound() {
        // The states act first and are counted down after, so a state in its last round still has
        // its effect.
        States::ExecStateLast(wave->field, Holder());
        States::ResetCooldown(Holder());
    }
};

TEST_F(TalentsTest, InvincibilityKeepsAHeroStandingForItsRoundsOnceABattle) {
    Invincible& talent = Holder<Invincible>();
    talent.round = 2;
    talent.attack = 0.3f;

    Strike();
    EXPECT_EQ(Holder().Health(), 1);
    EXPECT_TRUE(Holder().IsInvincible());
    EXPECT_EQ(Holder().GetActionAttr()[StateType::Attack], 1);  // 30% of 1, kept whole
    EXPECT_THAT(presenter.texts, Contains("R0:天罡霸体"));
    EndRound();
    // The second blow comes after one of the two rounds. After the second round end the protection
    // is gone, and the third blow fells the hero because the talent does not act again.
    Strike();
    EXPECT_EQ(Holder().Health(), 1);
    EndRound();

    EXPECT_FALSE(Holder().IsInvincible());
    Strike();
    EXPECT_TRUE(Holder().IsDead());
}

TEST_F(TalentsTest, RageHoldsBelowItsShareOfHealthOnlyAndAddsItsStatesOnce) {
    Rage& talent = Holder<Rage>();
    talent.healthRatio = 0.3f;
    talent.criticalStrike = 0.25f;
    talent.criticalDamage = 0.35f;

    // The limit is 0.3 * 1000 = 300. The second 299 would double the states if they were added
    // again: the chance would be 0.5, not 0.25.
    for (const float health : {300.0f, 299.0f, 299.0f}) {
        Holder().SetHealth(health);
        TalentUtil::Exec(wave->field, Holder(), TalentEmitType::Health);
    }
    EXPECT_THAT(Holder().States(), SizeIs(2));
    EXPECT_FLOAT_EQ(Holder().GetActionAttr()[StateType::CriticalStrike], 0.25f);

    // Exactly 300 is no longer below the limit, so both states are taken away.
    Holder().SetHealth(300);
    TalentUtil::Exec(wave->field, Holder(), TalentEmitType::Health);
    EXPECT_THAT(Holder().States(), IsEmpty());
}

TEST_F(TalentsTest, RevivalRaisesAFallenHeroOnceWithItsShareOfHealth) {
    Revive& talent = Holder<Revive>(1001);
    talent.healthRatio = 0.5f;
    Strike();
    // Half of 1001 is 500.5, and the fraction is dropped.
    EXPECT_EQ(Holder().Health(), 500);
    EXPECT_THAT(presenter.texts, Contains("R0:生死轮回"));
    Strike();
    EXPECT_TRUE(Holder().IsDead());
}

TEST_F(TalentsTest, AnInvincibleHeroIsNotRevived) {
    auto hero = Fighter("R0", HeroType::Warrior, 1, 1000);
    hero->talents.push_back(std::make_shared<Invincible>());
    hero->talents.push_back(std::make_shared<Revive>());
    Field({Fighter("L0", HeroType::Warrior, 100'000)}, {hero});
    Strike();
    EXPECT_EQ(Holder().Health(), 1);
    // The hero never fell, so the revival is still unused.
    EXPECT_FALSE(Holder().heroInfo->GetTalent<Revive>()->useFlag);
}

TEST_F(TalentsTest, AStateTalentOfTheAttackEventNeverActs) {
    auto hero = Fighter("R0", HeroType::Warrior, 1, kMaxRound * 1000.0f);
    auto talent = std::make_shared<AddStateTalent>();
    talent->emitType = TalentEmitType::Attack;
    talent->state = *MakeState(StateType::Attack, true, ScopeUnit::All, BaseScope::kOwnSide);
    hero->talents.push_back(talent);
    Field({Fighter("L0", HeroType::Warrior, 100, kMaxRound * 1000.0f, 10)}, {hero});
    RunToEnd();
    EXPECT_THAT(Holder().States(), IsEmpty());
    // Reaching the last round shows that the fight gave the talent its full run of turns, so the
    // empty list does not come from an early end.
    EXPECT_EQ(presenter.highestRound, kMaxRound);
}

}  // namespace
}  // namespace kelmora
