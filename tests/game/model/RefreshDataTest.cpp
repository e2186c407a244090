/*
 * Checks the daily counters: each is a record in the store under its key, bound to a date or a
 * named period. Each Get reads the store again, so a count made through one copy is seen by the
 * next.
 */
#include "game/model/Goods.h"
#include "game/model/RefreshData.h"
#include "support/game/StoreFixture.h"

namespace kelmora {
namespace {

constexpr int kDay = 24 * 60 * 60;

using RefreshDataTest = StoreFixture;

TEST_F(RefreshDataTest, TheFirstReaderOfADayFixesItsMaximum) {
    RefreshData::Get("X", 5).Count(4);

    RefreshData today = RefreshData::Get("X", 8);
    // The maximum of 5 set by the first reader holds and the 8 is ignored: 5 - 4 = 1.
    EXPECT_EQ(today.TimesLeft(), 1);
    EXPECT_FALSE(today.IsUsedUp());
    today.CountOne();
    EXPECT_TRUE(RefreshData::Get("X", 8).IsUsedUp());

    clock.Advance(kDay);
    EXPECT_EQ(RefreshData::Get("X", 8).TimesLeft(), 8);
    // Reading alone stores the new day's record, so the 8 above is fixed before this 2 arrives.
    EXPECT_EQ(RefreshData::Get("X", 2).TimesLeft(), 8);
    EXPECT_THAT(today.date, testing::MatchesRegex("2026010[12]"));  // wherever on earth this runs
}

TEST_F(RefreshDataTest, AGivenPeriodIgnoresTheCalendar) {
    RefreshData::Get("X", 200, "spring").CountOne();
    clock.Advance(3 * kDay);
    // Three days later the count goes on, because the period's name is compared and not the day.
    RefreshData::Get("X", 200, "spring").CountOne();

    EXPECT_EQ(StoredJson("X"), R"({"date":"spring","maxTimes":200,"currentTimes":2,"resetTimes":0,"data":null})");
    EXPECT_EQ(RefreshData::Get("X", 200, "summer").currentTimes, 0);
}

TEST_F(RefreshDataTest, APayloadKeepsItsClassesForTheDay) {
    const std::vector<std::shared_ptr<Goods>> offers = {std::make_shared<Jade>(), std::make_shared<AdvanceElixir>(3)};
    RefreshData::Get("X").SetData(offers);

    const auto kept = RefreshData::Get("X").data.AsList<Goods>();
    ASSERT_EQ(kept.size(), 2u);
    // Comparing descriptions shows that the elixir came back as its own class with its level, not
    // as plain Goods.
    EXPECT_EQ(kept[1]->GetDesc(), offers[1]->GetDesc());

    clock.Advance(kDay);
    EXPECT_TRUE(RefreshData::Get("X").data.IsEmpty());
}

}  // namespace
}  // namespace kelmora
