/*
 * Checks how published teams are ranked and under whose name they are kept. Players are set up
 * through the fixture's helpers, and the lists and details are then read back with a client's own
 * requests, so publishing and reading are tested together.
 */
#include "server/BackendFixture.h"

namespace kelmora::server {
namespace {

using TeamsTest = BackendFixture;
using testing::ElementsAre;

constexpr const char* kPowerList = "/userBattleArray/listTopByPower";

std::string DetailOf(const ApiClient& client) {
    return fmt::format("/userBattleArray/getDetail?userId={}", client.account.id);
}

TEST_F(TeamsTest, ThePowerListRanksTheAreasLatestTeamsWithoutFormations) {
    const ApiClient ann = Ranked("ann", 900);
    Ranked("bob", 5'000'000'000);
    Ranked("cat", 500);
    Ranked("elsewhere", 700, "1");
    LoggedIn("unpublished");
    // Published again: 900 would put her above cat's 500, while 100 puts her last.
    ann.Publish(100);

    const auto teams = DataOf<Teams>(ann.Get(kPowerList));
    ASSERT_THAT(NamesOf(teams), ElementsAre("bob", "cat", "ann"));
    EXPECT_EQ(teams[0].power, 5'000'000'000);
    EXPECT_EQ(teams[0].battleArray, "");
}

TEST_F(TeamsTest, RankingsEndAtAHundred) {
    // Powers 1 to 101 make one team too many; the weakest falls off, so the last one listed has
    // power 2.
    for (int power = 1; power <= 101; ++power) Ranked(std::to_string(power), power);
    const ApiClient viewer = LoggedIn("viewer");
    const auto teams = DataOf<Teams>(viewer.Get(kPowerList));
    ASSERT_EQ(teams.size(), 100U);
    EXPECT_EQ(teams.back().power, 2);
    EXPECT_EQ(DataOf<Teams>(viewer.Get("/userBattleArray/listTopByIntegral")).size(), 1U + 100U);
}

TEST_F(TeamsTest, ATeamIsPublishedAsTheCallerWhateverItClaims) {
    const ApiClient ann = LoggedIn("ann");
    const ApiClient bob = LoggedIn("bob");
    UserBattleArray forged = TeamOfPower(77);
    forged.userId = bob.account.id;
    forged.nickName = "bob";
    forged.integral = 9999;
    forged.level = 12;
    ASSERT_EQ(ann.Post("/userBattleArray/sync", forged).status, Status::Ok);

    // Bob published nothing, so a team found here would have come from the forged userId.
    EXPECT_EQ(ann.Get(DetailOf(bob)).status, Status::NotFound);
    const auto team = DataOf<UserBattleArray>(bob.Get(DetailOf(ann)));
    EXPECT_EQ(team.nickName, "ann");
    // The claimed 9999 is ignored, while the level and formation are taken from the post.
    EXPECT_EQ(team.integral, 1000);
    EXPECT_EQ(team.level, 12);
    EXPECT_EQ(team.battleArray, forged.battleArray);
    EXPECT_EQ(team.addition, "null");
}

}  // namespace
}  // namespace kelmora::server
