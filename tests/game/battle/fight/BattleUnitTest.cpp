/*
 * Checks how a unit keeps its health within bounds, both when it is written directly and when a
 * state moves the maximum.
 */
#include <gmock/gmock.h>

#include "FightFixture.h"
#include "game/battle/fight/States.h"

namespace kelmora {
namespace {

using BattleUnitTest = FightFixture;

TEST_F(BattleUnitTest, HealthIsAWholeNumberUpToTheMaximum) {
    BattleUnit unit(*Fighter("L0"), BattleSide::Left, 0);
    // The default fighter has 1000 health. Fractions are dropped, not rounded: 999.99 becomes 999.
    const std::pair<float, float> writes[] = {{-5, 0}, {123.9f, 123}, {5000, 1000}, {999.99f, 999}};
    for (const auto& [written, stored] : writes) {
        unit.SetHealth(written);
        EXPECT_EQ(unit.Health(), stored) << written;
    }
}

TEST_F(BattleUnitTest, ALowerMaximumLowersHealthAndAHigherOneLeavesIt) {
    Field({Fighter("L0")}, {Fighter("R0")});
    BattleUnit& unit = *wave->field.At(BattleSide::Left, 0);
    // Takes 0.4 of the maximum: 1000 becomes 600, and health is cut to fit.
    const auto weakness = MakeState(StateType::Health, false, ScopeUnit::All, BaseScope::kEnemySide, 0.4f, 1);
    States::AddState(wave->field, *weakness, unit, unit);
    EXPECT_EQ(unit.MaxHealth(), 600);
    EXPECT_EQ(unit.Health(), 600);

    // One call ends the state. The maximum returns to 1000, but the lost 400 health does not.
    States::ResetCooldown(unit);
    EXPECT_EQ(unit.MaxHealth(), 1000);
    EXPECT_EQ(unit.Health(), 600);
}

}  // namespace
}  // namespace kelmora
