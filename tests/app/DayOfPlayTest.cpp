// A day of play on a late-game save, an hour at a time: most of the hour away from the screen, then a spell of random
// play. Whatever the game builds in an hour it takes down again, so a new home view holds as many objects at the end
// of the day as after its first hours.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "engine/core/AssetFolder.h"

namespace kelmora {
namespace {

constexpr int kHours = 24;
// The first hours fill the pools and caches that later hours reuse.
constexpr int kSettlingHours = 6;

int CountObjects(const Object& parent) {
    int count = 1;
    for (const Object& child : parent.Children()) count += CountObjects(child);
    return count;
}

TEST(DayOfPlayTest, TheHomeViewHoldsNoMoreObjectsAtTheEndOfTheDayThanAfterItsFirstHours) {
    const std::filesystem::path lateGame = AssetFolder::Root().parent_path() / "scenarios/late-game.txt";
    Driver driver({.seed = 11});
    for (const std::string& line : std::initializer_list<std::string>{
             "start", "click AgreeBtn", "until 5 scene Guide", "until 20 Tip4", "click Tip4", "type Input 慕容云",
             "click SubmitBtn", "until 5 scene Home", "quit", "include " + lateGame.string(), "start", "click LoginBtn",
             "until 5 scene Home"}) {
        driver.Run(line);
    }

    std::vector<int> counts;
    for (int hour = 0; hour < kHours; ++hour) {
        // The monkey ends at home with nothing open; a new home view keeps none of the popups that it opened.
        for (const char* line : {"clock 3300", "wait 5", "monkey 200", "click Nav/Follower", "click Nav/Home"}) {
            driver.Run(line);
        }
        ASSERT_EQ(driver.Run("scene"), R"("Home")") << "hour " << hour;
        counts.push_back(CountObjects(driver.Device().GetEngine().Root()));
    }
    const int settled = *std::ranges::max_element(counts.begin(), counts.begin() + kSettlingHours);
    EXPECT_THAT(std::vector(counts.begin() + kSettlingHours, counts.end()), testing::Each(testing::Le(settled)))
        << testing::PrintToString(counts);
}

}  // namespace
}  // namespace kelmora
