/*
 * Opens the daily gift list, claims from it and checks what is paid and what is stored. The claims
 * live in the store, so a relaunch or a second view sees them too. Moving the clock by a day gives
 * a fresh list, and a view kept open across midnight has rules of its own.
 */
#include "game/economy/Welfare.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

class WelfareTest : public PlayerFixture {};

TEST_F(WelfareTest, TheFirstOpeningStoresTheDaysGiftsAndTheyComeBackWithTheirClasses) {
    EXPECT_TRUE(Welfare::HasUnclaimed());
    // Nothing else has touched gift 5 before the relaunch, so its flag can only come back from the
    // store.
    Welfare(*player).Claim(5);
    Relaunch();

    const Welfare welfare(*player);
    const auto& gifts = welfare.GetWelfareList();
    ASSERT_EQ(gifts.size(), 8);
    EXPECT_EQ(gifts[1]->detail->GetClass().name, FairyStone::kClass.name);
    EXPECT_EQ(gifts[1]->count, 100'000);
    const auto red = std::dynamic_pointer_cast<RecruitTicket>(gifts[5]->detail);
    ASSERT_TRUE(red);
    EXPECT_EQ(red->quality, kRedTicket);
    EXPECT_TRUE(gifts[5]->receiveFlag);
    EXPECT_FALSE(gifts[6]->receiveFlag);
    EXPECT_EQ(gifts[4]->detail->id, EnergyElixir(EnergyElixir::kLarge).id);
}

TEST_F(WelfareTest, AGiftIsPaidOnceHoweverOftenTheRewardComes) {
    Welfare welfare(*player);
    const std::int64_t stones = Asset().GetFairyStone();

    welfare.Claim(1);
    welfare.Claim(1);
    // Three claims through two views pay 100,000 once and show one toast.
    Welfare(*player).Claim(1);  // a view opened meanwhile

    EXPECT_EQ(Asset().GetFairyStone(), stones + 100'000);
    EXPECT_EQ(notices.toasts, std::vector<std::string>{"领取成功"});
}

TEST_F(WelfareTest, TheBadgeStaysLitUntilEveryGiftIsClaimedAndANewDayBringsThemBack) {
    Welfare welfare(*player);
    for (std::size_t gift = 0; gift < 8; ++gift) {
        EXPECT_TRUE(Welfare::HasUnclaimed()) << gift;
        welfare.Claim(gift);
    }
    EXPECT_FALSE(Welfare::HasUnclaimed());
    EXPECT_EQ(Bag().Count(SkillExpBook().id), 10);

    Relaunch(24 * 60 * 60);
    EXPECT_TRUE(Welfare::HasUnclaimed());
    const Welfare tomorrow(*player);
    EXPECT_TRUE(std::ranges::none_of(tomorrow.GetWelfareList(), &WelfareGoods::receiveFlag));
}

TEST_F(WelfareTest, AListHeldOverMidnightBecomesTheNewDaysListWithItsClaims) {
    Welfare welfare(*player);
    welfare.Claim(0);
    clock.Advance(24 * 60 * 60);
    // The stored list already reads as empty for the new day, while the open view still holds
    // yesterday's gifts.
    EXPECT_TRUE(DayList<WelfareGoods>::Stored("welfareGoods").empty());

    const std::int64_t stones = Asset().GetFairyStone();
    welfare.Claim(1);

    const auto today = DayList<WelfareGoods>::Stored("welfareGoods");
    ASSERT_EQ(today.size(), 8);
    // Gift 0 was claimed yesterday, yet its flag is carried into the new day's list along with the
    // new claim of gift 1.
    EXPECT_TRUE(today[0]->receiveFlag);
    EXPECT_TRUE(today[1]->receiveFlag);
    EXPECT_FALSE(today[2]->receiveFlag);
    EXPECT_EQ(Asset().GetFairyStone(), stones + 100'000);
}

}  // namespace
}  // namespace kelmora
