/*
 * Fills a roster with heroes of a chosen class and attack, then checks the order and the class
 * filter of the sorted list.
 */
#include "game/heroes/RosterOrder.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

using RosterOrderTest = PlayerFixture;

TEST_F(RosterOrderTest, LeaderThenFormationThenPowerWithTiesInRosterOrder) {
    const auto add = [this](HeroType type, float attack) {
        auto hero = std::make_shared<HeroInfo>();
        hero->type = type;
        hero->initAttr.attack = attack;
        Roster().Add(hero);
        return hero;
    };
    const auto first = add(HeroType::Mage, 500);
    const auto fighter = add(HeroType::Mage, 10);
    const auto second = add(HeroType::Mage, 500);
    const auto strongest = add(HeroType::Tank, 90'000);
    // As a Warrior the leader drops out of the "Mage" list. The fighter has the lowest attack of
    // the added heroes and still comes second, because he stands in the formation.
    Leader()->type = HeroType::Warrior;
    Roster().SetBattleArray({nullptr, fighter});

    EXPECT_EQ(SortHeroList(Roster(), "All"), (std::vector{Leader(), fighter, strongest, first, second}));
    EXPECT_EQ(SortHeroList(Roster(), "Mage"), (std::vector{fighter, first, second}));
    EXPECT_TRUE(SortHeroList(Roster(), "Support").empty());
}

}  // namespace
}  // namespace kelmora
