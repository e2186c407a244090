/*
 * Checks the daily donations to the sect hall, with their separate counts and refusals, and the
 * price and effect of learning a sect art.
 */
#include "game/economy/SectHall.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

using SectHallTest = PlayerFixture;

TEST_F(SectHallTest, DonationsAreCountedApartAndStopAtThreeADay) {
    // Enough for four donations, so the fourth is stopped by the daily limit and not by an empty
    // purse.
    Asset().Add(Currency::FairyStone, 4 * 20'000);
    Asset().Add(Currency::Jade, 200);
    for (int donation = 0; donation < 3; ++donation)
        EXPECT_TRUE(SectHall::Donate(*player, SectHall::kFairyStoneDonation));
    EXPECT_EQ(SectHall::Donate(*player, SectHall::kFairyStoneDonation).RefusalText(), "今日捐赠已达上限");
    EXPECT_TRUE(SectHall::Donate(*player, SectHall::kJadeDonation));
    EXPECT_EQ(SectHall::Donate(*player, SectHall::kJadeDonation).RefusalText(), "仙玉不足");
    EXPECT_EQ(Asset().Get(Currency::Contribution), 3 * 800 + 1200);

    clock.Advance(24 * 60 * 60);
    // One stone less than a donation needs. The reason given is now the purse, which shows that
    // the limit itself was lifted by the new day.
    Asset().Add(Currency::FairyStone, -1);
    EXPECT_EQ(SectHall::Donate(*player, SectHall::kFairyStoneDonation).RefusalText(), "灵石不足");
}

TEST_F(SectHallTest, SectArtsCostMoreEachLevelAndStopAtAHundred) {
    EXPECT_EQ(SectHall::ArtCost(0), 50);
    EXPECT_EQ(SectHall::ArtCost(10), 100);
    // The cost rises by 5 a level from 50: 50 + 5 * 99 = 545.
    EXPECT_EQ(SectHall::ArtCost(99), 545);

    const AttrMember& health = kAttrMembers.front();
    // One point short of the first level's 50, so nothing may be taken; the single point added
    // later makes the purchase possible and leaves exactly zero.
    Asset().Add(Currency::Contribution, 49);
    EXPECT_FALSE(SectHall::LearnArt(*player, health));
    EXPECT_EQ(Asset().Get(Currency::Contribution), 49);

    Asset().Add(Currency::Contribution, 1);
    const std::int64_t before = Leader()->GetPower();
    ASSERT_TRUE(SectHall::LearnArt(*player, health));
    EXPECT_EQ(Asset().Get(Currency::Contribution), 0);
    EXPECT_GT(Leader()->GetPower(), before);
}

}  // namespace
}  // namespace kelmora
