// Several games on one running server, each played by kelmora-drive: what one player does reaches the others.
#include <algorithm>
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "engine/io/SystemNetwork.h"
#include "game/model/BattleInfo.h"
#include "game/online/ChatSystem.h"
#include "server/DriveProcess.h"
#include "server/ServerProcess.h"
#include "support/server/ApiClient.h"

namespace kelmora::server {
namespace {

using testing::ContainsRegex;

// What a test reads of the balances.
struct Balances {
    std::int64_t jade = 0;
    KELMORA_FIELDS(jade)
};

// A visible object of the `tree` command, with what is visible below it.
struct Shown {
    std::string name;
    std::string text;
    std::vector<Shown> children;
    KELMORA_FIELDS(name, text, children)
};

void CollectOpponents(const Shown& object, std::vector<std::string>& names) {
    if (object.name == "Opponent") {
        for (const Shown& child : object.children) {
            if (child.name == "Name") names.push_back(child.text.substr(0, child.text.find(' ')));
        }
    }
    for (const Shown& child : object.children) CollectOpponents(child, names);
}

class SharedServerTest : public testing::Test {
protected:
    // Runs frames until `target` shows, or fails after that long of the game's time.
    static void Until(DriveProcess& game, int seconds, std::string_view target) {
        game.Say(fmt::format("until {} {}", seconds, target));
    }

    // For what comes from another process: the game's frames run far faster than the server's clock.
    // From the home view.
    static void OpenArena(DriveProcess& game, int integral) {
        game.Say("click Nav/Trial");
        game.Say("click Arena");
        Until(game, 5, fmt::format("\"我的积分 {}\"", integral));
    }

    // From the arena, which is then drawn afresh.
    static void ReopenArena(DriveProcess& game, int integral) {
        game.Say("click BackBtn");
        Until(game, 5, "scene Trial");
        game.Say("click Arena");
        Until(game, 5, fmt::format("\"我的积分 {}\"", integral));
    }

    static void UntilHeard(DriveProcess& game, std::string_view target) {
        const std::string expect = fmt::format("expect {}", target);
        for (int tries = 0; tries < 100 && !game.Holds(expect); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            game.Say("wait 0.2");
        }
        game.Say(expect);
    }

    // Ten wins against the arena's own opponents, as the game reports them: the integral stands at 1100.
    void WinTenTimes(DriveProcess& game, const std::string& name, const std::string& nickName) {
        ApiClient atTheServer(OverHttp(network, server.Url()), name);
        atTheServer.account = FromJson<UserInfo>(game.Say("get userInfo"));
        for (int win = 0; win < 10; ++win) {
            const BattleInfo report{
                .sourceNickName = nickName, .successFlag = true, .battleNo = fmt::format("WIN{}", win)};
            ASSERT_EQ(atTheServer.Post("/userBattleArray/battle", report).status, Status::Ok);
        }
    }

    // A player who logged in once and published a team of five empty slots, as every player without a formation does.
    void RankWithoutFormation(const std::string& name) {
        ApiClient player(OverHttp(network, server.Url()), name);
        player.Login();
        player.Publish(1);
    }

    // The names on the arena's opponent rows.
    static std::vector<std::string> Opponents(DriveProcess& game) {
        std::vector<std::string> names;
        CollectOpponents(FromJson<Shown>(game.Say("tree")), names);
        return names;
    }

    // Whether the refresh button offers `name` within some forty draws; no draw may offer the player `me`.
    static bool Offers(DriveProcess& game, const std::string& me, const std::string& name) {
        for (int draw = 0; draw < 40; ++draw) {
            const std::vector<std::string> opponents = Opponents(game);
            EXPECT_THAT(opponents, testing::Not(testing::Contains(me)));
            if (std::ranges::count(opponents, name) != 0) return true;
            game.Say("click RefreshBtn");
        }
        return false;
    }

    TemporaryFolder data;
    ServerProcess server{data, PortForRestarts()};
    SystemNetwork network{server.Url()};
};

TEST_F(SharedServerTest, AChatLineArrivesCountsAsUnreadAndComesBackAfterTheServerDid) {
    DriveProcess ann(server.Url(), "ann");
    DriveProcess bob(server.Url(), "bob");
    ann.Begin("云中君", 80);
    bob.Begin("石中剑", 80);

    ann.Say("click ChatBtn");
    ann.Say("type Input 道友<b>好</b>");
    ann.Say("click SendBtn");
    UntilHeard(bob, "ChatBtn/RedPoint");
    EXPECT_THAT(bob.Say("tree"), ContainsRegex(R"("name":"Count"[^{}]*"text":"1")"));
    bob.Say("click ChatBtn");
    Until(bob, 5, "\"云中君：道友<b>好</b>\"");  // the tags show as typed
    bob.Say("wait 1");
    bob.Say("expect no ChatBtn/RedPoint");

    // The server goes away; both games go on, and talk again once it is back.
    const int port = server.Port();
    server.End(SIGKILL);
    bob.Say("wait 3");
    ServerProcess again(data, port);
    for (DriveProcess* game : {&ann, &bob}) game->Say(fmt::format("wait {}", ChatSystem::kRetrySeconds + 1));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    for (DriveProcess* game : {&ann, &bob}) game->Say("wait 1");
    ann.Say("type Input 又见面了");
    ann.Say("click SendBtn");
    UntilHeard(bob, "\"又见面了\"");
}

TEST_F(SharedServerTest, AMailSentByTheOperatorLightsTheBadgeOfARunningGameAndPaysOnce) {
    DriveProcess bob(server.Url(), "bob");
    bob.Begin("石中剑", 80);
    const auto account = FromJson<UserInfo>(bob.Say("get userInfo"));
    ASSERT_TRUE(Succeeds(data, fmt::format("mail --to {} --title 补偿 --item Jade=300", account.id)));

    UntilHeard(bob, "EmailBtn/RedPoint");
    const std::int64_t before = FromJson<Balances>(bob.Say("get myAsset")).jade;
    bob.Say("click EmailBtn");
    bob.Say("click \"补偿\"");
    bob.Say("click Receive");
    bob.Say("wait 1");
    EXPECT_EQ(FromJson<Balances>(bob.Say("get myAsset")).jade, before + 300);
    bob.Say("expect no Receive");
    bob.Say("quit");

    bob.Say("start");
    bob.Say("click LoginBtn");
    bob.Say("until 5 scene Home");
    bob.Say("click EmailBtn");
    bob.Say("wait 2");
    bob.Say("click \"补偿\"");
    bob.Say("expect no Receive");
    EXPECT_EQ(FromJson<Balances>(bob.Say("get myAsset")).jade, before + 300);
}

TEST_F(SharedServerTest, EachPlayerIsInTheOthersPowerListAndCanBeDuelled) {
    DriveProcess ann(server.Url(), "ann");
    DriveProcess bob(server.Url(), "bob");
    ann.Begin("云中君", 80);
    bob.Begin("石中剑", 60);

    for (auto [game, other] : {std::pair{&ann, "石中剑"}, {&bob, "云中君"}}) {
        game->Say("click RankBtn");
        Until(*game, 5, fmt::format("\"{}\"", other));
        game->Say(fmt::format("click \"{}\"", other));
        Until(*game, 5, "BattleBtn");
        game->Say("click BattleBtn");
        Until(*game, 5, "scene Combat");
        Until(*game, 600, "\"返回\"");
        game->Say("click \"返回\"");
        Until(*game, 5, "scene Home");
    }
}

TEST_F(SharedServerTest, AnArenaWinOverAnotherPlayerMovesBothIntegralsAndShowsInBothRecords) {
    DriveProcess ann(server.Url(), "ann");
    DriveProcess bob(server.Url(), "bob");
    ann.Begin("云中君", 400);
    bob.Begin("石中剑", 20);

    // Ann has won her way to 1100 against the arena's own opponents, and a third player stands in the ranking.
    ASSERT_NO_FATAL_FAILURE(WinTenTimes(ann, "ann", "云中君"));
    RankWithoutFormation("cid");

    OpenArena(ann, 1100);
    // The one ranked opponent is drawn from the two nearest; the refresh button draws again.
    ASSERT_TRUE(Offers(ann, "云中君", "石中剑"));
    ann.Say("click Opponent/Btn@1");  // ranked opponents come first
    Until(ann, 5, "scene Combat");
    Until(ann, 600, "\"返回\"");
    ann.Say("expect \"积分+12\"");
    ann.Say("click \"返回\"");
    Until(ann, 10, "\"我的积分 1112\"");
    ann.Say("click RecordBtn");
    Until(ann, 5, "\"你战胜了石中剑，积分+12\"");

    OpenArena(bob, 990);
    bob.Say("click RecordBtn");
    Until(bob, 5, "\"云中君打败了你，积分-10\"");
}

TEST_F(SharedServerTest, EveryRankedPlayerNearTheIntegralCanBeOfferedInTheArena) {
    DriveProcess ann(server.Url(), "ann");
    ann.Begin("云中君", 80);
    ASSERT_NO_FATAL_FAILURE(WinTenTimes(ann, "ann", "云中君"));

    // One other player in the ranking.
    RankWithoutFormation("bob");
    OpenArena(ann, 1100);
    EXPECT_TRUE(Offers(ann, "云中君", "bob"));

    // Two others, at the same distance.
    RankWithoutFormation("cid");
    ReopenArena(ann, 1100);
    EXPECT_TRUE(Offers(ann, "云中君", "bob"));
    EXPECT_TRUE(Offers(ann, "云中君", "cid"));
}

TEST_F(SharedServerTest, APlayerWhoPlacedNoFormationIsShownButNotFoughtAndCostsNoTry) {
    DriveProcess ann(server.Url(), "ann");
    ann.Begin("云中君", 80);
    ASSERT_NO_FATAL_FAILURE(WinTenTimes(ann, "ann", "云中君"));
    RankWithoutFormation("bob");

    // In the power list his detail opens, with nobody in its slots, and the duel is refused.
    ann.Say("click RankBtn");
    Until(ann, 5, "\"bob\"");
    ann.Say("click \"bob\"");
    Until(ann, 5, "UserDetailPopup/Position");
    ann.Say("expect no Position/Member");
    ann.Say("click BattleBtn");
    Until(ann, 5, "\"对方尚未布置阵容\"");
    ann.Say("expect scene Home");
    ann.Say("click UserDetailPopup/CloseBtn");
    ann.Say("click RankPopup/CloseBtn");

    // In the arena the challenge is refused before a try is spent.
    OpenArena(ann, 1100);
    ASSERT_TRUE(Offers(ann, "云中君", "bob"));
    ann.Say("click Opponent/Btn@1");  // ranked opponents come first
    Until(ann, 5, "\"对方尚未布置阵容\"");
    ann.Say("expect scene Arena");
    // Drawn afresh, the counters show that nothing was spent.
    ReopenArena(ann, 1100);
    ann.Say("expect \"今日剩余挑战次数：5\"");
    ann.Say("expect \"本赛季挑战次数：0\"");
}

}  // namespace
}  // namespace kelmora::server
