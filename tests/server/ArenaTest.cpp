/*
 * Checks how reported battles move the integrals, the records and the season. ann and bob both
 * publish a team first, then ann's reports go to the server, and the effect is read back through
 * the ranking or the record of either side. An integral starts at 1000 each season.
 */
#include "game/model/BattleInfo.h"
#include "server/BackendFixture.h"

namespace kelmora::server {
namespace {

using testing::ElementsAre;

class ArenaTest : public BackendFixture {
protected:
    // The first entry is the caller's own team, ranked or not, and the area's ranking follows, so
    // a ranked caller appears twice.
    static Teams Standing(const ApiClient& client) {
        return DataOf<Teams>(client.Get("/userBattleArray/listTopByIntegral"));
    }
    static int IntegralOf(const ApiClient& client) { return Standing(client).at(0).integral; }
    static std::vector<RecordItem> BattlesOf(const ApiClient& client) {
        return DataOf<std::vector<RecordItem>>(client.Get("/userBattleArray/record"));
    }

    Status AnnReports(BattleInfo report) {
        // A battle number counts once, so reports without one get the next: "1", "2" and so on.
        if (report.battleNo.empty()) report.battleNo = std::to_string(++battleCount);
        return ann.Post("/userBattleArray/battle", report).status;
    }

    ApiClient ann = Ranked("ann", 100);
    ApiClient bob = Ranked("bob", 200);
    int battleCount = 0;
};

TEST_F(ArenaTest, IntegralsMoveByTheOutcome) {
    const int bobsId = bob.account.id;
    const struct {
        BattleInfo report;
        int annGains;
        int bobGains;
    } cases[] = {
        {{.targetUserId = 0, .successFlag = true, .moreThenFlag = true}, 10, 0},
        {{.targetUserId = bobsId, .successFlag = true, .moreThenFlag = true}, 12, -10},
        {{.targetUserId = bobsId, .successFlag = true}, 18, -10},
        {{.targetUserId = bobsId, .successFlag = false}, 0, 0},
    };
    // The cases build on one another, hence the differences. By the end ann has gained 10 + 12 +
    // 18 = 40 and bob has lost 20, which puts ann ahead in the lists below.
    for (const auto& [report, annGains, bobGains] : cases) {
        const int annBefore = IntegralOf(ann);
        const int bobBefore = IntegralOf(bob);
        ASSERT_EQ(AnnReports(report), Status::Ok);
        EXPECT_EQ(IntegralOf(ann) - annBefore, annGains);
        EXPECT_EQ(IntegralOf(bob) - bobBefore, bobGains);
    }
    EXPECT_THAT(NamesOf(Standing(bob)), ElementsAre("bob", "ann", "bob"));
    EXPECT_THAT(NamesOf(Standing(LoggedIn("cat"))), ElementsAre("cat", "ann", "bob"));
}

TEST_F(ArenaTest, ABattleCountsOnceAndShowsInBothRecordsUnderTrueNames) {
    const BattleInfo win{"forged", bob.account.id, "forged", true, false, "SAMENUMBER12"};
    EXPECT_EQ(AnnReports(win), Status::Ok);
    // The repeat is answered Ok yet adds nothing, or ann would stand at 1036.
    EXPECT_EQ(AnnReports(win), Status::Ok);
    EXPECT_EQ(IntegralOf(ann), 1018);

    for (const ApiClient& client : {ann, bob}) {
        const auto battles = BattlesOf(client);
        ASSERT_EQ(battles.size(), 1U);
        EXPECT_EQ(battles[0].sourceNickName, "ann");
        EXPECT_EQ(battles[0].sourceChangeIntegral, 18);
        EXPECT_EQ(battles[0].targetNickName, "bob");
        EXPECT_EQ(battles[0].targetChangeIntegral, -10);
    }
}

TEST_F(ArenaTest, TheRecordHoldsTheLatestFiftyNewestFirst) {
    for (int battle = 0; battle < 52; ++battle) AnnReports({.targetNickName = "路人"});
    const auto battles = BattlesOf(ann);
    ASSERT_EQ(battles.size(), 50U);
    // 52 battles are reported and 50 kept, so "1" and "2" have dropped out.
    EXPECT_EQ(battles.front().battleNo, "52");
    EXPECT_EQ(battles.back().targetNickName, "路人");
    EXPECT_TRUE(BattlesOf(bob).empty());
}

TEST_F(ArenaTest, OnlyARankedRivalOfTheAreaCanBeBeaten) {
    // In turn: ann herself, a role that has published no team, a ranked one of area 2, and
    // nobody's id.
    for (const int target : {ann.account.id, LoggedIn("cat").account.id, Ranked("dan", 1, "2").account.id, -1}) {
        EXPECT_EQ(AnnReports({.targetUserId = target, .successFlag = true}), Status::NotFound);
    }
    EXPECT_EQ(IntegralOf(ann), 1000);
}

TEST_F(ArenaTest, ASeasonEndsOnMondayAndEveryoneStartsAfresh) {
    AnnReports({.targetUserId = bob.account.id, .successFlag = true});
    const UserBattleArray own = Standing(ann).at(0);
    EXPECT_EQ(own.state, 1);
    EXPECT_EQ(own.endTime.Format("%a %F %T"), "Mon 2026-01-12 00:00:00");

    clock.Set(own.endTime.unixSeconds - 1);
    EXPECT_EQ(IntegralOf(ann), 1018);

    clock.Set(own.endTime.unixSeconds);
    AnnReports({.successFlag = true});
    // The new season's 1000 plus 10 for a win over no player; the 18 of the week before are gone.
    // bob is back from 990.
    EXPECT_EQ(IntegralOf(ann), 1010);
    EXPECT_EQ(IntegralOf(bob), 1000);
    EXPECT_EQ(Standing(ann).at(0).endTime.Format("%F"), "2026-01-19");
}

}  // namespace
}  // namespace kelmora::server
