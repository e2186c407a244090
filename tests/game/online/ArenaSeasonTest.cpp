/*
 * Checks the arena's season rules and the fetching of an opponent's team. An ArenaSeason is built
 * from the player and the player's own record, whose end time tells one season from the next;
 * daily tries are counted apart from the season's total. TeamDetail completes a listed team from
 * its own texts or from the server before it is shown or fought. Opponents drawn from the ranking
 * have a user id, generated ones have 0, and the tests tell them apart by that.
 */
#include <set>

#include "game/online/ArenaSeason.h"
#include "support/game/FakeServer.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kMe = 7;

TeamPtr Ranked(int userId, int integral) {
    auto team = std::make_shared<UserBattleArray>();
    team->userId = userId;
    team->integral = integral;
    return team;
}

// Season() builds a new ArenaSeason on each call, so a test can change mine and have the next call
// work with it. SetUp places the leader in the formation because challenges are refused without
// one.
class ArenaSeasonTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        mine.userId = kMe;
        mine.state = UserBattleArray::kSeasonRunning;
        mine.endTime = {kStartTime + 5 * 86'400};
        Roster().SetBattleArray({Leader()});
    }

    ArenaSeason Season() { return ArenaSeason(*player, mine); }

    static int RankedCount(const std::vector<TeamPtr>& opponents) {
        return static_cast<int>(std::ranges::count_if(opponents, [](const TeamPtr& team) { return team->userId; }));
    }

    UserBattleArray mine;
};

TEST_F(ArenaSeasonTest, OpponentsComeFromTheRankingOnlyFromAnIntegralOf1100AndNeverThePlayer) {
    // The player's own record stands in the ranking and must be left out by the account's id,
    // whatever id mine carries.
    const std::vector<TeamPtr> ranking = {Ranked(kMe, 1100), Ranked(1, 1500), Ranked(2, 1400), Ranked(3, 1200)};
    // A foreign reply's first record may carry another id, or none; the player is the account all the same.
    for (int firstRecordId : {kMe, 0, 1}) {
        mine.userId = firstRecordId;
        // Integral, then the fewest and the most ranked opponents among the three: none at 1099,
        // exactly one at 1100, one or two at 1500. The draw is random, hence the 40 repeats.
        for (auto [integral, leastRanked, mostRanked] : {std::tuple{1099, 0, 0}, {1100, 1, 1}, {1500, 1, 2}}) {
            mine.integral = integral;
            for (int draw = 0; draw < 40; ++draw) {
                const std::vector<TeamPtr> opponents = Season().Refresh(ranking, kMe);
                ASSERT_EQ(opponents.size(), 3u);
                const int ranked = RankedCount(opponents);
                EXPECT_GE(ranked, leastRanked) << integral;
                EXPECT_LE(ranked, mostRanked) << integral;
                EXPECT_EQ(std::ranges::count(opponents, kMe, &UserBattleArray::userId), 0) << firstRecordId;
            }
        }
    }
    // With nobody to draw from, all three opponents are generated, even at a high integral.
    mine.integral = 1500;
    EXPECT_EQ(RankedCount(Season().Refresh({}, kMe)), 0);
}

TEST_F(ArenaSeasonTest, EachOfTheSixNearestOthersIsOfferedAndNoneFarther) {
    struct Case {
        int integral;
        std::vector<int> others;  // players 11, 12, … in the ranking's order, after the player's own
        std::set<int> offered;
        int mostAtOnce;
    };
    // Distances from 1500 in the last case: players 15 to 18 are 10, 20, 30 and 40 away, 14 is 50
    // and 13 is 60. Players 12 and 11, at 70 and 80, are the seventh and eighth and must not turn
    // up.
    const Case cases[] = {
        {1100, {1200, 1050}, {11, 12}, 1},
        {1500, {1510, 1490}, {11, 12}, 2},
        // Highest first, as the server ranks them; the nearest are 15, 16, 17, 18, then 14 and 13.
        {1500, {1580, 1570, 1560, 1550, 1490, 1480, 1470, 1460}, {13, 14, 15, 16, 17, 18}, 2},
    };
    for (const Case& row : cases) {
        mine.integral = row.integral;
        std::vector<TeamPtr> ranking = {Ranked(kMe, row.integral)};
        for (std::size_t other = 0; other < row.others.size(); ++other) {
            // Ids start at 11 so that they meet neither the player's 7 nor the 0 of generated
            // opponents.
            ranking.push_back(Ranked(static_cast<int>(other) + 11, row.others[other]));
        }
        std::set<int> offered;
        int mostAtOnce = 0;
        // One draw shows two ranked players at most, so it takes many to see all six. The union
        // tells who can be offered, the maximum how many at a time.
        for (int draw = 0; draw < 200; ++draw) {
            const std::vector<TeamPtr> opponents = Season().Refresh(ranking, kMe);
            for (const TeamPtr& team : opponents) {
                if (team->userId != 0) offered.insert(team->userId);
            }
            mostAtOnce = std::max(mostAtOnce, RankedCount(opponents));
        }
        EXPECT_EQ(offered, row.offered) << row.integral << " with " << row.others.size();
        EXPECT_EQ(mostAtOnce, row.mostAtOnce) << row.integral << " with " << row.others.size();
    }
}

TEST_F(ArenaSeasonTest, AChallengeOfAPlayerWhoPlacedNoFormationIsRefusedAndCostsNoTry) {
    auto nobody = Ranked(3, 1000);
    nobody->battleArray = "[null,null,null,null,null]";
    // Five empty slots parse without error, so the refusal must come from BeginBattle looking for
    // a hero, not from a failed read.
    ASSERT_TRUE(nobody->ParseFormation());
    EXPECT_EQ(Season().BeginBattle(*nobody).RefusalText(), "对方尚未布置阵容");
    EXPECT_EQ(ArenaSeason::BattleTimes().currentTimes, 0);
    EXPECT_EQ(Season().GetTotalTimes(), 0);

    // A battle that does begin adds one to both the day's tries and the season's total.
    EXPECT_TRUE(Season().BeginBattle(*ArenaSeason::BuildBattleArray(1)[0]));
    EXPECT_EQ(ArenaSeason::BattleTimes().currentTimes, 1);
    EXPECT_EQ(Season().GetTotalTimes(), 1);
}

TEST_F(ArenaSeasonTest, AGeneratedOpponentIsReadyToFight) {
    const TeamPtr team = ArenaSeason::BuildBattleArray(1).at(0);
    EXPECT_EQ(team->userId, 0);
    EXPECT_EQ(team->integral, 1000);
    EXPECT_FALSE(team->nickName.empty());
    EXPECT_TRUE(HasFormation(team->heroList));
    EXPECT_GT(team->power, 0);
    // The team must also hold its formation as text, since ParseFormation works from battleArray
    // and not from the hero list.
    EXPECT_TRUE(FromJson<UserBattleArray>(ToJson(*team)).ParseFormation());
}

// kMaxTimes limits both the tries and the ads. Five tries leave 0; five ads at two tries each
// bring that to 10. The next day the tries are back to 5 without the extra ones.
TEST_F(ArenaSeasonTest, FiveTriesADayAndTwoMoreForEachOfFiveAds) {
    for (int tries = 0; tries < ArenaSeason::kMaxTimes; ++tries) {
        ASSERT_TRUE(Season().CanChallenge());
        Season().SpendTry();
    }
    EXPECT_EQ(Season().CanChallenge().RefusalText(), "今日挑战次数已用完");
    EXPECT_EQ(ArenaSeason::TimesLeftText(), "今日剩余挑战次数：0");

    for (int ads = 0; ads < ArenaSeason::kMaxTimes; ++ads) {
        ASSERT_TRUE(ArenaSeason::CanAddTimes());
        ArenaSeason::AddTimes();
    }
    EXPECT_EQ(ArenaSeason::CanAddTimes().RefusalText(), "今日增加次数已用完");
    EXPECT_EQ(ArenaSeason::TimesLeftText(), "今日剩余挑战次数：10");
    EXPECT_EQ(ArenaSeason::AdTimesText(), "增加次数(5/5)");
    EXPECT_EQ(Season().GetTotalTimes(), 5);

    clock.Advance(86'400);
    EXPECT_EQ(ArenaSeason::TimesLeftText(), "今日剩余挑战次数：5");
    EXPECT_EQ(Season().GetTotalTimes(), 5);  // the season goes on
}

TEST_F(ArenaSeasonTest, ChallengesNeedAFormationAndARunningSeason) {
    mine.state = 0;
    EXPECT_EQ(Season().CanChallenge().RefusalText(), "本赛季已结束");
    // The season is still over here, so this also shows that the missing formation is reported
    // first.
    Roster().SetBattleArray({});
    EXPECT_EQ(Season().CanChallenge().RefusalText(), "请先设置战斗阵容");
}

TEST_F(ArenaSeasonTest, AReachedMilestonePaysItsJadeOncePerSeason) {
    // Thirty tries reach the first three milestones but not the fourth. The first two pay 1500
    // jade together, which leaves the one at 30 to be claimed.
    Season().SetTotalTimes(30);
    std::vector<TimesAward> awards = Season().GetTimesAwards();
    ASSERT_EQ(awards.size(), ArenaSeason::kTimesAwardJadeNums.size());
    for (int milestone : {0, 1}) ASSERT_TRUE(Season().ReceiveTimesAwards(awards[milestone]));
    EXPECT_EQ(Asset().GetJade(), 1500);

    // Read again so that the awards carry the flags set by the two claims.
    awards = Season().GetTimesAwards();
    std::vector<int> claimable;
    for (const TimesAward& award : awards) {
        if (ArenaSeason::CanReceive(award, Season().GetTotalTimes())) claimable.push_back(award.times);
    }
    EXPECT_THAT(claimable, ElementsAre(30));
    // The first award was already received and the fourth is not reached; neither refusal may
    // change the jade.
    EXPECT_FALSE(Season().ReceiveTimesAwards(awards[0]));
    EXPECT_FALSE(Season().ReceiveTimesAwards(awards[3]));
    EXPECT_EQ(Asset().GetJade(), 1500);

    // A later end time means another season: the total starts from 0 and the milestones can be
    // claimed anew.
    mine.endTime = {mine.endTime.unixSeconds + 7 * 86'400};
    EXPECT_EQ(Season().GetTotalTimes(), 0);
    EXPECT_FALSE(Season().GetTimesAwards()[0].receiveFlag);
}

TEST_F(ArenaSeasonTest, ARecordWithoutASeasonLeavesTheSeasonsCountAlone) {
    Season().SetTotalTimes(3);
    const UserBattleArray beforeTheRanking;
    // Without an end time there is no season to count under. The total reads as 0 and no award is
    // paid, and the running season's 3 tries stay as they were.
    const ArenaSeason unknown(*player, beforeTheRanking);
    EXPECT_EQ(unknown.GetTotalTimes(), 0);
    EXPECT_FALSE(unknown.ReceiveTimesAwards(unknown.GetTimesAwards()[0]));
    EXPECT_EQ(Season().GetTotalTimes(), 3);
}

TEST_F(ArenaSeasonTest, TheSeasonSaysWhenItEnds) {
    // The largest whole unit is given and the rest dropped: 90,000 seconds are a day and an hour,
    // shown as one day, and 86,399 are one second short of a day, shown as 23 hours. Under a
    // minute reads as 0 minutes; 0 or less means ended.
    for (auto [left, text] : {std::pair<std::int64_t, const char*>{90'000, "1天"},
                              {86'399, "23小时"},
                              {3'600, "1小时"},
                              {59, "0分钟"},
                              {0, "已结束"},
                              {-5, "已结束"}}) {
        mine.endTime = {kStartTime + left};
        EXPECT_EQ(ArenaSeason::EndTimeText(mine, kStartTime), text) << left;
    }
}

TEST_F(ArenaSeasonTest, TheRankIsTheIndexOfTheOwnRecord) {
    // The index counts from 0, and -1 means that the player is not in the ranking.
    EXPECT_EQ(ArenaSeason::MyRank({Ranked(1, 1200), Ranked(kMe, 1100)}, kMe), 1);
    EXPECT_EQ(ArenaSeason::MyRank({Ranked(1, 1200)}, kMe), -1);
}

class TeamDetailTest : public PlayerFixture {
protected:
    struct Owner final : Component {};

    // Returns the ids delivered before GetBattleDetail returns. A team that can be completed on
    // the spot gives its id; one that has to be fetched, or is dropped, gives an empty list.
    std::vector<int> Complete(const TeamPtr& team) {
        std::vector<int> ready;
        detail.GetBattleDetail(owner, team, [&ready](const TeamPtr& done) { ready.push_back(done->userId); });
        return ready;
    }

    FakeNetwork& network = InstallFakeServer(engine);
    Owner& owner = Spawn<Owner>();
    TeamDetail detail;
};

TEST_F(TeamDetailTest, ATeamIsFetchedOnceAndAnotherWaitsItsTurn) {
    auto listed = Ranked(5, 1000);
    std::vector<int> ready;
    detail.GetBattleDetail(owner, listed, [&ready](const TeamPtr& done) { ready.push_back(done->userId); });
    // Dropped rather than queued, because the first fetch is still under way.
    EXPECT_THAT(Complete(Ranked(6, 1000)), IsEmpty());
    EXPECT_TRUE(detail.IsLoading());

    UserBattleArray reply;
    reply.battleArray = R"([{"name":"云逸"}])";
    reply.addition = R"({"attack":"1"})";
    network.Answer("getDetail?userId=5", 200, Envelope(reply));
    Step();
    EXPECT_THAT(ready, ElementsAre(5));
    // The reply is copied into the listed team itself, which is why asking for it again needs no
    // second request. Level 1 of the attack gives 100.
    EXPECT_EQ(listed->heroList[0]->name, "云逸");
    EXPECT_EQ(listed->addAttr.value().attack, 100);

    EXPECT_THAT(Complete(listed), ElementsAre(5));
    EXPECT_THAT(Complete(ArenaSeason::BuildBattleArray(1)[0]), ElementsAre(0));
    EXPECT_EQ(network.CountOf("getDetail"), 1);  // the dropped one never went out
}

TEST_F(TeamDetailTest, AnUnreadableTeamIsNeitherShownNorFought) {
    // The first two texts are broken. The empty one sends the team to the server, whose reply has
    // no formation either. Each case ends in one toast.
    for (const char* formation : {"{", R"([{"$type":"Nobody"}])", ""}) {
        network.Serve("getDetail", 200, Envelope(UserBattleArray{}));
        auto team = Ranked(5, 1000);
        team->battleArray = formation;
        EXPECT_THAT(Complete(team), IsEmpty()) << formation;
        Step();
    }
    // A refusal by the server does not add the unreadable toast, so the count stays at 3. Loading
    // must be over all the same, or later teams would be dropped.
    network.Serve("getDetail", 404, R"({"code":404,"msg":"没有阵容"})");
    EXPECT_THAT(Complete(Ranked(5, 1000)), IsEmpty());
    Step();
    EXPECT_FALSE(detail.IsLoading());
    EXPECT_EQ(std::ranges::count(notices.toasts, TeamDetail::kUnreadableText), 3);
}

TEST_F(TeamDetailTest, ATeamOfFiveEmptySlotsIsShownButRefusesAFight) {
    auto team = Ranked(5, 1000);
    team->battleArray = "[null,null,null,null,null]";
    EXPECT_THAT(Complete(team), ElementsAre(5));
    EXPECT_THAT(notices.toasts, IsEmpty());
    EXPECT_EQ(TeamDetail::CanFight(*team).RefusalText(), "对方尚未布置阵容");

    team->battleArray = R"([null,{"name":"云逸"}])";
    // Emptied so that the heroes have to be read from the new text; the five empty slots from
    // before would refuse the fight.
    team->heroList = {};
    EXPECT_THAT(Complete(team), ElementsAre(5));
    EXPECT_TRUE(TeamDetail::CanFight(*team));
}

}  // namespace
}  // namespace kelmora
