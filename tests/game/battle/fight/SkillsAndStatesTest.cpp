/*
 * Checks how skills, talents and states act on units, either by advancing a wave until a cast or
 * blow has landed or by calling States directly on a filled field. The helpers supply talents that
 * give a state, a reviving healer, and the types of the states a unit holds. Field has to run
 * before Unit is used, and health is set after that, on the units themselves. Expected amounts
 * follow from the fighters' attack, which is 100 unless a test passes another.
 */
#include <gmock/gmock.h>

#include "FightFixture.h"
#include "game/battle/Pacing.h"
#include "game/battle/fight/States.h"

namespace kelmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum BattleSide;

// Enough health that nobody who has it falls during these fights. A float holds whole numbers of
// this size exactly, so health can be compared without a tolerance.
constexpr float kTough = 100'000;

class SkillsAndStatesTest : public FightFixture {
protected:
    static std::shared_ptr<Talent> StateTalent(TalentEmitType emitType, const State& state) {
        auto talent = std::make_shared<AddStateTalent>();
        talent->emitType = emitType;
        talent->state = state;
        return talent;
    }

    // Keeps the order in which the unit holds its states, so ElementsAre checks the whole list and
    // would also show a state held twice.
    static std::vector<StateType> TypesOf(const BattleUnit& unit) {
        std::vector<StateType> types;
        for (const UnitState& held : unit.States()) types.push_back(held.state->type);
        return types;
    }

    // The fastest, with a reviving skill of the default target.
    static std::shared_ptr<HeroInfo> Healer() {
        // Speed 10 against the default 0 gives the healer the first turn, which RunFirstCast
        // relies on. Its attack of 100 is the base of the healing amounts expected below.
        auto healer = Fighter("L0", HeroType::Support, 100, kTough, 10);
        auto revive = std::make_shared<Skill>(SkillType::Revive, ScopeUnit::Single);
        revive->singleType = SingleType::Default;
        revive->assetId = "24";
        revive->value = 1.0f;
        healer->skills.push_back(revive);
        return healer;
    }

    // Until the first unit has cast and its effect has struck.
    void RunFirstCast() { RunFor(Pacing::kOpening + Pacing::kConjure + 2 * presenter.strikeSeconds + 0.1); }
};

// R0 answers the first strike by paralysing the caster while the strike on R1 is still to come.
// The second hit and the states on both targets show that a cast under way is not broken off.
TEST_F(SkillsAndStatesTest, ACasterParalysedBetweenTwoStrikesFinishesItsSkill) {
    const auto caster = Fighter("L0", HeroType::Warrior, 100, kTough, 10);
    const auto skill = AttackSkill("0");  // one effect for each target
    skill->states.push_back(MakeState(StateType::Defense, false, ScopeUnit::All, BaseScope::kEnemySide, 0.1f));
    caster->skills.push_back(skill);

    // Whoever it strikes paralyses it.
    const auto paralysis = MakeState(StateType::Paralysis, false, ScopeUnit::All, BaseScope::kEnemySide, 0, 2);
    const auto target = [&](std::string name) {
        auto hero = Fighter(std::move(name), HeroType::Warrior, 1, kTough);
        hero->talents.push_back(StateTalent(TalentEmitType::BeAttack, *paralysis));
        return hero;
    };
    Field({caster}, {target("R0"), target("R1")});
    RunFirstCast();

    EXPECT_THAT(presenter.hits, ElementsAre("L0>R0", "L0>R1"));
    // Both targets give this state, so the check asks only that it is held, not how often.
    EXPECT_THAT(TypesOf(Unit(Left, 0)), Contains(StateType::Paralysis));
    // A spent skill counts from its cooldown plus one, here 2 + 1 = 3.
    EXPECT_EQ(Unit(Left, 0).heroInfo->skills[0]->times, skill->cooldown + 1);
    EXPECT_THAT(TypesOf(Unit(Right, 0)), ElementsAre(StateType::Defense));
    EXPECT_THAT(TypesOf(Unit(Right, 1)), ElementsAre(StateType::Defense));
}

TEST_F(SkillsAndStatesTest, ASkillThatFindsNobodyIsSpentAllTheSame) {
    const auto caster = Fighter("L0", HeroType::Warrior, 100, kTough, 10);
    const auto skill = AttackSkill("0", ScopeUnit::Random);  // one effect for each target
    // Drawing no units leaves the cast without a target, and so without an effect whose strike
    // could bring it to an end.
    skill->randomNum = 0;
    caster->skills.push_back(skill);
    Field({caster}, {Fighter("R0", HeroType::Warrior, 1, kTough)});
    RunFirstCast();

    EXPECT_EQ(Unit(Left, 0).heroInfo->skills[0]->times, skill->cooldown + 1);
    // Running on to the end shows that the empty cast does not hold up the turns after it.
    RunToEnd();
    EXPECT_TRUE(wave->IsOver());
    EXPECT_THAT(presenter.faults, IsEmpty());
}

TEST_F(SkillsAndStatesTest, ATalentsStateOnItsOwnSideGoesToItsOwnerNotToTheActingUnit) {
    const auto defender = Fighter("R0", HeroType::Warrior, 1, kTough);
    // Single with the default target on the own side means the unit that gives the state. That is
    // R0, the talent's owner, although the turn belongs to L0.
    const auto guard = MakeState(StateType::Defense, true, ScopeUnit::Single, BaseScope::kOwnSide);
    defender->talents.push_back(StateTalent(TalentEmitType::BeAttack, *guard));
    Field({Fighter("L0", HeroType::Warrior, 100, kTough, 10)}, {defender});
    // Covers the rush, the wind-up and the blow, with 0.1 s to spare, and stops before R0 takes
    // its own turn.
    RunFor(Pacing::kOpening + presenter.moveSeconds + Pacing::kWindUp + 0.1);

    ASSERT_THAT(presenter.hits, ElementsAre("L0>R0"));
    EXPECT_THAT(TypesOf(Unit(Right, 0)), ElementsAre(StateType::Defense));
    EXPECT_THAT(TypesOf(Unit(Left, 0)), IsEmpty());
}

TEST_F(SkillsAndStatesTest, AReviveSkillRaisesTheFirstFallenButItsStatesFollowTheirOwnScope) {
    const auto healer = Healer();
    // The skill's own target is the fallen L2, but this state has a scope of its own that leads
    // back to the caster.
    healer->skills[0]->states.push_back(MakeState(StateType::Attack, true, ScopeUnit::Single, BaseScope::kOwnSide));
    Field({healer, Fighter("L1"), Fighter("L2"), Fighter("L3")}, {Fighter("R0", HeroType::Warrior, 1, kTough)});
    // L1 is wounded but standing, so the skill has to prefer the fallen to the wounded. Of the two
    // fallen, L2 has the lower slot.
    Unit(Left, 1).SetHealth(500);
    Unit(Left, 2).SetHealth(0);
    Unit(Left, 3).SetHealth(0);
    RunFirstCast();

    // Healed at one and a half times the skill's share of the attack.
    EXPECT_EQ(Unit(Left, 2).Health(), 150);
    EXPECT_TRUE(Unit(Left, 3).IsDead());
    EXPECT_THAT(TypesOf(Unit(Left, 0)), ElementsAre(StateType::Attack));
    EXPECT_THAT(TypesOf(Unit(Left, 2)), IsEmpty());
}

TEST_F(SkillsAndStatesTest, AReviveSkillWithNobodyFallenHealsTheMostWounded) {
    const auto healer = Healer();
    Field({healer, Fighter("L1"), Fighter("L2")}, {Fighter("R0", HeroType::Warrior, 1, kTough)});
    Unit(Left, 1).SetHealth(600);
    Unit(Left, 2).SetHealth(500);
    RunFirstCast();

    // L1 starts at the very value that L2 reaches, so this shows that L1 got nothing.
    EXPECT_EQ(Unit(Left, 1).Health(), 600);
    // Healing a standing unit gives the plain share of the attack: 500 + 100 * 1.0 = 600. The one
    // and a half times is for raising the fallen.
    EXPECT_EQ(Unit(Left, 2).Health(), 600);
}

TEST_F(SkillsAndStatesTest, ABleedFollowsTheElementsAndIsSoakedUpByAShieldFirst) {
    auto attacker = Fighter("L0", HeroType::Warrior, 2000);
    attacker->fiveElement = FiveElement::Jin;
    auto defender = Fighter("R0", HeroType::Warrior, 1000, 10'000);
    defender->fiveElement = FiveElement::Mu;
    Field({attacker}, {defender});
    BattleUnit& holder = Unit(Right, 0);

    const auto bleed = MakeState(StateType::Bleed, false, ScopeUnit::All, BaseScope::kEnemySide, 0.1f);
    const auto shield = MakeState(StateType::Shield, true, ScopeUnit::All, BaseScope::kOwnSide, 0.1f);
    // The order matters to the checks below, which find the bleed at index 0 and the shield at
    // index 1.
    States::AddState(wave->field, *bleed, Unit(Left, 0), holder);
    States::AddState(wave->field, *shield, holder, holder);
    // A tenth of the giver's attack of 2000 is 200, and Jin against Mu raises it by a fifth to
    // 240.
    ASSERT_EQ(holder.States()[0].state->surplusValue, 240);
    // The shield is a tenth of its giver's attack of 1000, not of the 10'000 health.
    ASSERT_EQ(holder.States()[1].state->surplusValue, 100);

    States::ExecStateLast(wave->field, holder);
    // The shield takes 100 of the 240, and only the remaining 140 reaches the health and the
    // attacker's figures.
    EXPECT_EQ(holder.Health(), 10'000 - 140);
    EXPECT_THAT(presenter.texts, Contains("R0:吸收100"));
    EXPECT_EQ(Unit(Left, 0).figures.dealt, 140);

    // The broken shield goes at the round's end, and the bleed goes on.
    States::ResetCooldown(holder);
    EXPECT_THAT(TypesOf(holder), ElementsAre(StateType::Bleed));
}

TEST_F(SkillsAndStatesTest, AHealingTalentStateFollowsItsHoldersAttack) {
    auto hero = Fighter("L0", HeroType::Warrior, 1234);
    hero->talentStates.push_back(MakeState(StateType::Restore, true, ScopeUnit::All, BaseScope::kOwnSide, 0.15f));
    Field({hero}, {Fighter("R0")});
    // 1234 * 0.15 is 185.1, kept as a whole number.
    EXPECT_EQ(Unit(Left, 0).heroInfo->talentStates[0]->surplusValue, 185);

    const auto might = MakeState(StateType::Attack, true, ScopeUnit::All, BaseScope::kOwnSide, 1.0f);
    States::AddState(wave->field, *might, Unit(Left, 0), Unit(Left, 0));
    // The state was already in place when the attack doubled, so its amount has to be worked out
    // anew: 2468 * 0.15 = 370.2, kept as 370.
    EXPECT_EQ(Unit(Left, 0).heroInfo->talentStates[0]->surplusValue, 370);
}

// The unit holds all four pairings of buff or debuff with clearable or lasting. A clearing state
// for the own side takes both debuffs; one for the enemy side takes the clearable buff and the
// lasting debuff. Neither stays on the unit itself, since the names left are compared as a whole.
TEST_F(SkillsAndStatesTest, AClearingStateTakesWhatItsSideCallsForWhetherClearableOrNot) {
    struct Case {
        int scopeTarget;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {BaseScope::kOwnSide, {"clearable buff", "lasting buff"}},
        {BaseScope::kEnemySide, {"lasting buff", "clearable debuff"}},
    };
    for (const Case& test : cases) {
        // Each case needs a new wave, or the states left by the one before would be counted again.
        // The unit is looked up afterwards because the old one goes with its wave.
        wave = std::make_unique<Wave>(presenter);
        Field({Fighter("L0")}, {Fighter("R0")});
        BattleUnit& unit = Unit(Left, 0);
        for (const bool isBuff : {true, false}) {
            for (const bool clearable : {true, false}) {
                auto state = MakeState(StateType::Attack, isBuff, ScopeUnit::All, BaseScope::kOwnSide, 0.1f);
                state->clearable = clearable;
                state->name = fmt::format("{} {}", clearable ? "clearable" : "lasting", isBuff ? "buff" : "debuff");
                // Added on the unit directly, so the four states are simply in place before the
                // clearing state goes through States.
                unit.AddState({.state = state});
            }
        }
        const auto clearing = MakeState(StateType::ReduceState, true, ScopeUnit::All, test.scopeTarget);
        States::AddState(wave->field, *clearing, unit, unit);

        std::vector<std::string> left;
        for (const UnitState& held : unit.States()) left.push_back(held.state->name);
        EXPECT_EQ(left, test.left) << test.scopeTarget;
    }
}

TEST_F(SkillsAndStatesTest, AStateStacksUpToItsLimitAsOneCopyAndLastsFromTheRoundItCameIn) {
    Field({Fighter("L0")}, {Fighter("R0")});
    BattleUnit& unit = Unit(Left, 0);
    const auto state = MakeState(StateType::Attack, true, ScopeUnit::All, BaseScope::kOwnSide, 0.1f, 2);
    state->maxAddTimes = 3;
    // Each further helping adds a layer to the one state held instead of a second entry.
    for (const int layers : {1, 2, 3}) {
        States::AddState(wave->field, *state, unit, unit);
        ASSERT_EQ(unit.States().size(), 1u);
        EXPECT_EQ(unit.States()[0].state->addTimes, layers);
    }
    // Three layers of a tenth each: 100 * (1 + 3 * 0.1) = 130.
    EXPECT_EQ(unit.GetActionAttr()[StateType::Attack], 130);
    EXPECT_EQ(state->addTimes, 1);  // the template is left as it was

    // Each reset counts one round's end, so a state of two rounds outlives the first and goes at
    // the second, taking all its layers with it.
    States::ResetCooldown(unit);
    EXPECT_EQ(unit.States().size(), 1u);
    States::ResetCooldown(unit);
    EXPECT_THAT(unit.States(), IsEmpty());
    EXPECT_EQ(unit.GetActionAttr()[StateType::Attack], 100);
}

TEST_F(SkillsAndStatesTest, AStateGivenAtARoundsEndCountsThatRound) {
    // At every call on its health, the unit on the right weakens the one on the left for the round.
    const auto weakening = MakeState(StateType::Attack, false, ScopeUnit::All, BaseScope::kEnemySide, 0.1f, 1);
    const auto hexer = Fighter("R0", HeroType::Warrior, 1, kTough);
    hexer->talents.push_back(StateTalent(TalentEmitType::Health, *weakening));
    Field({Fighter("L0", HeroType::Warrior, 1, kTough, 10)}, {hexer});
    while (wave->CurrentRound() == 1) wave->Advance(kFrameSeconds);
    // A state of one round given while round 1 is ending has already run out when round 2 begins.
    // Had it counted from the next round, L0 would still hold it here.
    EXPECT_THAT(Unit(Left, 0).States(), IsEmpty());
}

TEST_F(SkillsAndStatesTest, ASkillUsedInTheFirstRoundIsReadyAgainInTheFourth) {
    const auto caster = Fighter("L0", HeroType::Mage, 1, kTough, 10);
    caster->skills.push_back(AttackSkill("16"));  // one effect for the whole side
    Field({caster}, {Fighter("R0", HeroType::Warrior, 0, kTough)});
    std::vector<int> casts;
    for (int round = 1; round <= 5; ++round) {
        // Only skill effects are counted. The mage's normal attacks are recorded as throws and do
        // not pass for casts.
        const auto effects = std::ranges::count(presenter.events, std::string("effect L0"));
        while (wave->CurrentRound() == round) wave->Advance(kFrameSeconds);
        if (std::ranges::count(presenter.events, std::string("effect L0")) > effects) casts.push_back(round);
    }
    EXPECT_THAT(casts, ElementsAre(1, 4));
}

}  // namespace
}  // namespace kelmora
