// Several games on one running server, each played by kelmora-drive: what one player does reaches the others.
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

class SharedServerTest : public testing::Test {
protected:
    // Runs frames until `target` shows, or fails after that long of the game's time.
    static void Until(DriveProcess& game, int seconds, std::string_view target) {
        game.Say(fmt::format("until {} {}", seconds, target));
    }

    // For what comes from another process: the game's frames run far faster than the server's clock.
    static void UntilHeard(DriveProcess& game, std::string_view target) {
        const std::string expect = fmt::format("expect {}", target);
        for (int tries = 0; tries < 100 && !game.Holds(expect); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            game.Say("wait 0.2");
        }
        game.Say(expect);
    }

    TemporaryFolder data;
    ServerProcess server{data, 0};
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
    SystemNetwork network(server.Url());
    ApiClient annAtTheServer(OverHttp(network, server.Url()), "ann");
    annAtTheServer.account = FromJson<UserInfo>(ann.Say("get userInfo"));
    for (int win = 0; win < 10; ++win) {
        const BattleInfo report{.sourceNickName = "云中君", .successFlag = true, .battleNo = fmt::format("WIN{}", win)};
        ASSERT_EQ(annAtTheServer.Post("/userBattleArray/battle", report).status, Status::Ok);
    }
    ApiClient cid(OverHttp(network, server.Url()), "cid");
    cid.Login();
    cid.Publish(1);

    ann.Say("click Nav/Trial");
    ann.Say("click Arena");
    Until(ann, 5, "\"我的积分 1100\"");
    // The one ranked opponent is drawn from the two nearest; the refresh button draws again.
    for (int draw = 0; draw < 40 && !ann.Holds("expect \"石中剑\""); ++draw) ann.Say("click RefreshBtn");
    ann.Say("click Opponent/Btn@1");  // ranked opponents come first
    Until(ann, 5, "scene Combat");
    Until(ann, 600, "\"返回\"");
    ann.Say("expect \"积分+12\"");
    ann.Say("click \"返回\"");
    Until(ann, 10, "\"我的积分 1112\"");
    ann.Say("click RecordBtn");
    Until(ann, 5, "\"你战胜了石中剑，积分+12\"");

    bob.Say("click Nav/Trial");
    bob.Say("click Arena");
    Until(bob, 5, "\"我的积分 990\"");
    bob.Say("click RecordBtn");
    Until(bob, 5, "\"云中君打败了你，积分-10\"");
}

}  // namespace
}  // namespace kelmora::server
