/*
 * Checks which units a scope or a normal attack picks. SetUp fills both sides, and the tests then
 * lower health by hand and ask Targeting directly, so no time passes and no turn is taken. Targets
 * asks from L0 about the enemy side and returns names in the order Targeting gave them.
 */
#include <set>

#include <gmock/gmock.h>

#include "FightFixture.h"
#include "game/battle/fight/Targeting.h"

namespace kelmora {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum BattleSide;

class TargetingTest : public FightFixture {
protected:
    // Five enemies R0 to R4 and five allies L0 to L4, all of attack 100.
    void SetUp() override {
        FightFixture::SetUp();
        HeroTeam left, right;
        for (int slot = 0; slot < kTeamSize; ++slot) {
            left[slot] = Fighter(fmt::format("L{}", slot));
            right[slot] = Fighter(fmt::format("R{}", slot));
        }
        Field(left, right);
    }

    static std::vector<std::string> Names(const UnitList& units) {
        std::vector<std::string> names;
        for (const BattleUnit* unit : units) names.push_back(unit->heroInfo->name);
        return names;
    }

    // The random number matters only to the random scope, and the single type to the single one.
    std::vector<std::string> Targets(ScopeUnit unit, SingleType single = SingleType::Default, int randomNum = 1) {
        BaseScope scope(unit);
        scope.singleType = single;
        scope.scopeTarget = BaseScope::kEnemySide;
        scope.randomNum = randomNum;
        return Names(Targeting::GetTargetHeros(wave->field, Unit(Left, 0), scope));
    }

    void Fell(std::initializer_list<int> slots) {
        for (const int slot : slots) Unit(Right, slot).SetHealth(0);
    }
};

TEST_F(TargetingTest, ASingleTargetIsTheStrongestOrTheMostWoundedAndTiesGoToTheLowerSlot) {
    // SetUp has already filled the sides with equal fighters, so this test starts a new wave with
    // empty slots between the enemies.
    wave = std::make_unique<Wave>(presenter);
    Field({Fighter("L0")}, {Fighter("R0", HeroType::Warrior, 500), nullptr, Fighter("R2", HeroType::Warrior, 800),
                            nullptr, Fighter("R4", HeroType::Warrior, 800)});
    // R2 and R4 tie at 800, and the lower slot wins.
    EXPECT_THAT(Targets(ScopeUnit::Single, SingleType::MaxAttack), ElementsAre("R2"));

    // R0 keeps its full 1000, which leaves R2 and R4 tied again as the most wounded.
    Unit(Right, 2).SetHealth(500);
    Unit(Right, 4).SetHealth(500);
    EXPECT_THAT(Targets(ScopeUnit::Single, SingleType::MinHealth), ElementsAre("R2"));
}

TEST_F(TargetingTest, ARowThatHasFallenGivesWayToTheOther) {
    // Slots 0 and 1 make the front row and 2 to 4 the back row, so with the front down its scope
    // yields the whole back row.
    Fell({0, 1});
    EXPECT_THAT(Targets(ScopeUnit::FrontRow), ElementsAre("R2", "R3", "R4"));
    Fell({2, 3, 4});
    // R1 is raised again so that one unit stands in front. A health of 1 is enough to count as
    // standing.
    Unit(Right, 1).SetHealth(1);
    EXPECT_THAT(Targets(ScopeUnit::BackRow), ElementsAre("R1"));
}

TEST_F(TargetingTest, ARandomScopeTakesDistinctStandingUnitsOrAllOfThem) {
    EXPECT_THAT(Targets(ScopeUnit::Random, SingleType::Default, 3).size(), 3u);
    const auto three = Targets(ScopeUnit::Random, SingleType::Default, 3);
    // A set drops repeated names, so a size of 3 means that three different units were drawn.
    EXPECT_EQ(std::set(three.begin(), three.end()).size(), 3u);
    Fell({0, 2, 4});
    // Only two are left for a draw of three, so both are returned, without a repeat and in no
    // fixed order.
    EXPECT_THAT(Targets(ScopeUnit::Random, SingleType::Default, 3), UnorderedElementsAre("R1", "R3"));
}

// Slots 0, 2 and 3 face R0, while 1 and 4 face R1. With R0 down, slot 0 turns to R2 behind it
// although R1 still stands. With R1 and R4 down, slot 1 crosses over to R0.
TEST_F(TargetingTest, TheDefaultTargetIsTheStandingOpponentInFront) {
    struct Case {
        int slot;
        std::vector<int> fallen;
        const char* target;
    };
    const Case cases[] = {
        {0, {}, "R0"},     {1, {}, "R1"},  {2, {}, "R0"},     {3, {}, "R0"},           {4, {}, "R1"},
        {1, {1, 4}, "R0"}, {0, {0}, "R2"}, {3, {0, 1}, "R3"}, {4, {1, 4, 0, 3}, "R2"},
    };
    for (const Case& test : cases) {
        // The cases share one wave, so everyone is raised to full health before the next case's
        // fallen are set.
        for (int slot = 0; slot < kTeamSize; ++slot) Unit(Right, slot).SetHealth(1000);
        for (const int slot : test.fallen) Unit(Right, slot).SetHealth(0);
        EXPECT_THAT(Names(Targeting::GetNormalAttackTargets(wave->field, Unit(Left, test.slot))),
                    ElementsAre(test.target))
            << "from slot " << test.slot;
    }
}

TEST_F(TargetingTest, AStateForTheOwnSideWithTheDefaultTargetGoesToItsOwner) {
    BaseScope scope(ScopeUnit::Single);
    scope.singleType = SingleType::Default;
    scope.scopeTarget = BaseScope::kOwnSide;
    // The own side is that of the unit asking. R3 gets itself, not the first unit of its team.
    EXPECT_THAT(Names(Targeting::GetTargetHeros(wave->field, Unit(Right, 3), scope)), ElementsAre("R3"));
}

}  // namespace
}  // namespace kelmora
