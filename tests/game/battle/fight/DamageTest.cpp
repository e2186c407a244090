/*
 * Checks single blows, from the bare sum in Damage::GetDamage to the full course of Damage::Combat
 * with blocks, shields, talents, leech and reflection. Each test sets attributes and talents on
 * the heroes, places them with Field, strikes, and then reads health, figures and the presenter's
 * texts. Chances are set to 0 or 1 where a roll would matter, so that the numbers are exact.
 */
#include <gmock/gmock.h>

#include "FightFixture.h"
#include "game/battle/fight/Damage.h"
#include "game/battle/fight/States.h"

namespace kelmora {
namespace {

using testing::Contains;
using enum BattleSide;

class DamageTest : public FightFixture {
protected:
    // One blow of `attacker` on `defender`, alone on the field.
    void Strike(const std::shared_ptr<HeroInfo>& attacker, const std::shared_ptr<HeroInfo>& defender,
                const Skill* skill = nullptr) {
        // Field sets the units up anew, so a second Strike in the same test starts from full
        // health again.
        Field({attacker}, {defender});
        Damage::Combat(wave->field, Unit(Left, 0), Unit(Right, 0), skill);
    }
    // `health` must be what the defender had before the blow; the helper does not look it up.
    float Lost(float health) { return health - Unit(Right, 0).Health(); }
};

TEST_F(DamageTest, TheDamageOfABlowFollowsAttackDefenseAndItsBonuses) {
    struct Case {
        const char* what;
        float attack, defense;
        float skillValue = 0, ignoreDefense = 0;  // no skill when 0
        float damageAddition = 0, damageReduction = 0;
        float criticalDamage = 0, resistCriticalDamage = 0;
        bool critical = false;
        float damage;
    };
    // Defense comes off before the skill multiplies: (1000 - 500 * 0.8) * 2 = 1200. Addition and
    // reduction are summed into one factor, 1 + 0.5 - 0.25 = 1.25, and that factor never drops
    // below 0.1, which gives 100 for a bonus of -1.5. A critical strike multiplies by 1.5 plus its
    // damage less the resistance: 1.5 + 0.5 gives 2000, while 1.5 + 0.1 - 0.5 is raised back to
    // 1.5.
    const Case cases[] = {
        {.what = "defense above attack", .attack = 1000, .defense = 1200, .damage = 0},
        {.what = "a skill that ignores some defense",
         .attack = 1000,
         .defense = 500,
         .skillValue = 2.0f,
         .ignoreDefense = 0.2f,
         .damage = 1200},
        {.what = "a bonus below the lowest", .attack = 1000, .defense = 0, .damageAddition = -1.5f, .damage = 100},
        {.what = "the defender's final damage reduction",
         .attack = 1000,
         .defense = 0,
         .damageAddition = 0.5f,
         .damageReduction = 0.25f,
         .damage = 1250},
        {.what = "a critical strike never deals less than one and a half times",
         .attack = 1000,
         .defense = 0,
         .criticalDamage = 0.1f,
         .resistCriticalDamage = 0.5f,
         .critical = true,
         .damage = 1500},
        {.what = "a critical strike with its damage",
         .attack = 1000,
         .defense = 0,
         .criticalDamage = 0.5f,
         .critical = true,
         .damage = 2000},
    };
    for (const Case& test : cases) {
        const auto attacker = Fighter("L0", HeroType::Warrior, test.attack);
        attacker->initAttr.damageAddition = test.damageAddition;
        attacker->initAttr.criticalDamage = test.criticalDamage;
        // A chance of 1 or 0 takes the luck out of the roll.
        attacker->initAttr.criticalStrike = test.critical ? 1 : 0;
        const auto defender = Fighter("R0");
        defender->initAttr.defense = test.defense;
        defender->initAttr.resistCriticalDamage = test.resistCriticalDamage;
        defender->initAttr.damageReduction = test.damageReduction;
        Field({attacker}, {defender});

        Skill skill;
        skill.value = test.skillValue;
        skill.ignoreDefense = test.ignoreDefense;
        // A skill value of 0 stands for a plain blow, which is passed as a null skill.
        const Damage::Roll roll = Damage::GetDamage(Unit(Left, 0), Unit(Right, 0), test.skillValue ? &skill : nullptr);
        EXPECT_FLOAT_EQ(roll.damage, test.damage) << test.what;
        EXPECT_EQ(roll.isCriticalStrike, test.critical) << test.what;
    }
}

TEST_F(DamageTest, ABlowThatLandsDealsAtLeastOneAndABlockedOneThreeTenths) {
    const auto weak = Fighter("L0", HeroType::Warrior, 1000);
    const auto wall = Fighter("R0", HeroType::Warrior, 1, 10'000);
    // Defense above attack brings the computed damage to 0, yet the blow still takes 1.
    wall->initAttr.defense = 1200;
    Strike(weak, wall);
    EXPECT_EQ(Lost(10'000), 1);

    const auto guard = Fighter("R0", HeroType::Warrior, 1, 10'000);
    guard->initAttr.block = 1;
    // Three tenths of 1001 is 300.3. The blow itself must become 300 before it is taken off:
    // health drops its fraction, so 10'000 - 300.3 would be stored as 9699, a loss of 301.
    Strike(Fighter("L0", HeroType::Warrior, 1001), guard);
    EXPECT_EQ(Lost(10'000), 300);
    EXPECT_THAT(presenter.texts, Contains("R0:格挡"));
    EXPECT_THAT(presenter.texts, Contains("R0:-300"));
}

TEST_F(DamageTest, ShieldsSoakUpABlowInTurnAndABrokenOneIsCountedOut) {
    Field({Fighter("L0", HeroType::Warrior, 250)}, {Fighter("R0", HeroType::Warrior, 1000, 10'000)});
    BattleUnit& defender = Unit(Right, 0);
    // Shields are measured by the attack of 1000, not by the health of 10'000, so these hold 100
    // and 300.
    const auto small = MakeState(StateType::Shield, true, ScopeUnit::All, BaseScope::kOwnSide, 0.1f);
    const auto large = MakeState(StateType::Shield, true, ScopeUnit::All, BaseScope::kOwnSide, 0.3f);
    for (const auto& shield : {small, large}) States::AddState(wave->field, *shield, defender, defender);
    Damage::Combat(wave->field, Unit(Left, 0), defender, nullptr);

    EXPECT_EQ(defender.Health(), 10'000);
    EXPECT_THAT(presenter.texts, Contains("R0:吸收250"));
    // The blow of 250 uses up the first shield's 100 and takes the other 150 from the second, in
    // the order in which they were added.
    EXPECT_EQ(defender.States()[0].state->surplusValue, 0);
    EXPECT_EQ(defender.States()[1].state->surplusValue, 150);
    // A used-up shield stays in the list, with its rounds marked as fully served.
    EXPECT_EQ(defender.States()[0].state->currentRound, defender.States()[0].state->sustainRound);
}

TEST_F(DamageTest, ALockOnHealthCapsEveryBlow) {
    const auto locked = Fighter("R0", HeroType::Warrior, 1, 10'000);
    auto lock = std::make_shared<LockHealth>();
    // Three tenths of 10'000 health lets through at most 3000 of the 5000.
    lock->healthRatio = 0.3f;
    locked->talents.push_back(lock);
    Strike(Fighter("L0", HeroType::Warrior, 5000), locked);
    EXPECT_EQ(Lost(10'000), 3000);
    EXPECT_THAT(presenter.texts, Contains("R0:龙象般若"));
}

TEST_F(DamageTest, AKillingBlowLeechesAndReflectsOnlyWhatWasLeft) {
    const auto attacker = Fighter("L0", HeroType::Warrior, 5000, 10'000);
    attacker->initAttr.leech = 0.5f;
    const auto defender = Fighter("R0", HeroType::Warrior, 1, 10'000);
    defender->initAttr.throns = 0.25f;
    Field({attacker}, {defender});
    Unit(Right, 0).SetHealth(1200);
    // Half health leaves room for the leech, which the maximum would otherwise cut off.
    Unit(Left, 0).SetHealth(5000);
    Damage::Combat(wave->field, Unit(Left, 0), Unit(Right, 0), nullptr);

    EXPECT_TRUE(Unit(Right, 0).IsDead());
    // Only 1200 health was left to take, so half of that is leeched and a quarter reflected.
    // Reckoned from the full 5000, the sum would be 5000 + 2500 - 1250.
    EXPECT_EQ(Unit(Left, 0).Health(), 5000 + 600 - 300);
    // The figures, unlike the leech, count the whole blow.
    EXPECT_EQ(Unit(Left, 0).figures.dealt, 5000);
    EXPECT_EQ(Unit(Left, 0).figures.taken, 300);
}

TEST_F(DamageTest, AnAllyWithTheSharingTalentTakesItsShareWhileHealthyEnough) {
    const auto sharer = Fighter("R1", HeroType::Warrior, 1, 10'000);
    auto share = std::make_shared<ShareDamage>();
    share->damageRatio = 0.4f;
    share->healthRatio = 0.5f;
    sharer->talents.push_back(share);
    Field({Fighter("L0", HeroType::Warrior, 1000)}, {Fighter("R0", HeroType::Warrior, 1, 10'000), sharer});

    Damage::Combat(wave->field, Unit(Left, 0), Unit(Right, 0), nullptr);
    EXPECT_EQ(Unit(Right, 0).Health(), 10'000 - 600);
    EXPECT_EQ(Unit(Right, 1).Health(), 10'000 - 400);
    // The target's figure keeps the full 1000, although 400 of it went to the ally.
    EXPECT_EQ(Unit(Right, 0).figures.taken, 1000);
    EXPECT_THAT(presenter.texts, Contains("R1:风雨同舟 -400"));

    // One point below half of 10'000, so the ally no longer shares. The second blow lands whole on
    // R0: 600 + 1000 = 1600 lost in all.
    Unit(Right, 1).SetHealth(4999);
    Damage::Combat(wave->field, Unit(Left, 0), Unit(Right, 0), nullptr);
    EXPECT_EQ(Unit(Right, 0).Health(), 10'000 - 1600);
    EXPECT_EQ(Unit(Right, 1).Health(), 4999);
}

}  // namespace
}  // namespace kelmora
