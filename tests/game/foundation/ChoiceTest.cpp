/*
 * Checks a list of picks with a limit: a new pick beyond the limit pushes out the oldest, and
 * picking a value again removes it.
 */
#include <gtest/gtest.h>

#include "game/foundation/Choice.h"

namespace kelmora {
namespace {

std::vector<int> AfterPicking(std::initializer_list<int> picks, int limit) {
    std::vector<int> choice;
    for (const int pick : picks) ToggleChoice(choice, pick, limit);
    return choice;
}

TEST(ChoiceTest, APickTooManyDropsTheOldestAndASecondPickTakesItBack) {
    EXPECT_EQ(AfterPicking({1, 2, 3, 4}, 3), (std::vector{2, 3, 4}));
    EXPECT_EQ(AfterPicking({1, 2, 3, 2}, 3), (std::vector{1, 3}));
    EXPECT_EQ(AfterPicking({1, 2}, 1), (std::vector{2}));
    // A limit of 0 means no limit, so nothing is dropped.
    EXPECT_EQ(AfterPicking({1, 2, 3, 4}, 0), (std::vector{1, 2, 3, 4}));
}

}  // namespace
}  // namespace kelmora
