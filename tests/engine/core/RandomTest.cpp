/*
 * Checks the generator's first outputs against known values, then scripts the draws to see which
 * values a range can return at its two ends.
 */
#include <climits>

#include "support/engine/EngineFixture.h"

namespace kelmora {
namespace {

using RandomTest = EngineFixture;

TEST_F(RandomTest, FollowsThePublishedGenerator) {
    // xoshiro256** seeded by SplitMix64 from 0 begins 0x99EC5F36CB75F2B4, 0xBF6E1F784956452A.
    Random random(0);
    // A range of 65,536 values shows the top 16 bits of an output, so 0x99EC5F36CB75F2B4 gives
    // 0x99EC.
    EXPECT_EQ(random.Range(0, 0x10000), 0x99EC);
    EXPECT_EQ(random.Range(0, 0x10000), 0xBF6E);
}

TEST_F(RandomTest, ScriptedDrawsReachBothEndsOfARange) {
    // Four draws serve the last four calls. The call on IdRandom and the empty range from 5 to 5
    // use none, so the 0 gives 3 and the first 1 gives 8, one below the excluded end.
    GameRandom().Script({0, 1, 1, 1});
    IdRandom().Range(0, 10);
    EXPECT_EQ(GameRandom().Range(5, 5), 5);
    EXPECT_EQ(GameRandom().Range(3, 9), 3);
    EXPECT_EQ(GameRandom().Range(3, 9), 8);
    EXPECT_EQ(GameRandom().Range(INT_MIN, INT_MAX), INT_MAX - 1);
    EXPECT_EQ(GameRandom().Range(0.5f, 2.0f), 2.0f);
}

}  // namespace
}  // namespace kelmora
