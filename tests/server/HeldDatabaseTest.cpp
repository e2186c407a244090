// The server while another program holds its database, as a backup or an operator's shell may.
#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/SystemNetwork.h"
#include "game/model/ChatItem.h"
#include "server/Database.h"
#include "server/EmbeddedServer.h"
#include "server/RawConnection.h"
#include "support/engine/TemporaryFolder.h"
#include "support/server/ApiClient.h"

namespace kelmora::server {
namespace {

using namespace std::chrono_literals;
using Kind = SocketEvent::Kind;

// Holds the write lock of the database for as long as it lives.
class Holder {
public:
    // The transaction stays open between constructor and destructor, and that is what keeps the
    // lock.
    explicit Holder(const std::filesystem::path& folder) : database_(folder) { database_.Run("BEGIN EXCLUSIVE"); }
    Holder(const Holder&) = delete;
    // Nothing was written in the transaction, so ending it only frees the lock.
    ~Holder() { database_.Run("ROLLBACK"); }

private:
    Database database_;
};

// Each test calls Serve first, since the server, the network and Ann are empty until then. Members
// are destroyed in reverse order, so the client side goes before the server, and the server before
// the clock, folder and log that it uses.
class HeldDatabaseTest : public testing::Test {
protected:
    // The patience decides what a test sees: 200 ms lets a request give up while the lock is held,
    // whereas a minute outlasts the 20 s of Until, so a request still waits when the test frees
    // the lock.
    void Serve(std::chrono::milliseconds databasePatience) {
        server.emplace(ServerOptions{.dataFolder = folder.Path(), .databasePatience = databasePatience}, clock);
        network.emplace(server->Url());
        ann.emplace(OverHttp(*network, server->Url()), "ann");
        ann->Login();
    }

    // Returns at once. The reply is filled in while Until polls the network.
    PendingReply Send(const Request& request) { return network->Send(AddressedTo(server->Url(), request)); }

    // Polls until `done`; false when that takes longer than any real wait.
    bool Until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            network->Poll();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Until a request waits for a lock that a holder has.
    void UntilTheServerWaits() {
        // The server runs within this process, so its log can tell when the request has really
        // reached the lock. Going on earlier would test nothing, as the request might not have
        // arrived yet.
        ASSERT_TRUE(Until([this] { return serverLog.Contains("waiting for a lock of the database"); }));
    }

    // The qualified name is needed: a plain NextEvent would find this member. Before `::` only
    // namespaces and types are looked up, so the member `server` is not in the way.
    SocketEvent NextEvent(WebSocket& socket) { return server::NextEvent(*network, socket); }

    LogCapture serverLog;
    TemporaryFolder folder;
    ManualClock clock{1'767'784'000};
    std::optional<EmbeddedServer> server;
    std::optional<SystemNetwork> network;
    std::optional<ApiClient> ann;
};

TEST_F(HeldDatabaseTest, TheTimeTheVersionAndTheChatAreAnsweredWhileALoginWaitsForIt) {
    Serve(1min);
    const auto chat = network->Connect(ann->ChatUrl(server->Url()));
    ASSERT_EQ(NextEvent(*chat).kind, Kind::Opened);

    // The chat is opened before the lock is taken, so that only the login has to wait for it.
    auto holder = std::make_optional<Holder>(folder.Path());
    const PendingReply login = Send(ann->MakePost("/user/login?code=&area=", ToJson(ann->account)));
    UntilTheServerWaits();
    const PendingReply now = Send(ann->MakeGet("/public/now"));
    const PendingReply version = Send(ann->MakeGet("/appInfo/last"));
    chat->Send(ChatFrameSaying("有人吗"));
    // One that asks to be told to go on, though the time needs no screening.
    RawConnection asking(server->Url());
    // The two bytes of the body are held back until the server answers 100, which has no
    // Content-Length and so is read as a bare header. Then "{}" completes the request and the 200
    // follows on the same connection.
    asking.Send("GET /ips/public/now HTTP/1.1\r\nHost: here\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\n");
    EXPECT_THAT(asking.ReadReply(), testing::StartsWith("HTTP/1.1 100"));
    asking.Send("{}");
    EXPECT_THAT(asking.ReadReply(), testing::StartsWith("HTTP/1.1 200"));

    EXPECT_EQ(NextEvent(*chat).kind, Kind::Message);
    ASSERT_TRUE(Until([&] { return now->has_value() && version->has_value(); }));
    EXPECT_EQ((*now)->status, 200);
    EXPECT_EQ((*version)->status, 200);
    // The login is still open, which shows that the answers above came during the lock and not
    // after it.
    EXPECT_FALSE(login->has_value());

    holder.reset();
    ASSERT_TRUE(Until([&] { return login->has_value(); }));
    EXPECT_EQ((*login)->status, 200);
}

TEST_F(HeldDatabaseTest, APlayerWhoseChatHasOpenedHearsEveryLineAlsoWhileOthersWaitForIt) {
    Serve(1min);
    ApiClient bob(OverHttp(*network, server->Url()), "bob");
    bob.Login();
    const auto annsChat = network->Connect(ann->ChatUrl(server->Url()));
    ASSERT_EQ(NextEvent(*annsChat).kind, Kind::Opened);

    // Bob's chat comes while a login waits for the database, and Ann speaks as soon as it is open.
    auto holder = std::make_optional<Holder>(folder.Path());
    // A third player, so that neither Ann nor Bob is the one whose login holds up the queue.
    const ApiClient cid(OverHttp(*network, server->Url()), "cid");
    const PendingReply login = Send(cid.MakePost("/user/login?code=&area=", ToJson(cid.account)));
    UntilTheServerWaits();
    // Behind the login wait the next check for mail, which is one at a time, and Bob's join: two.
    const auto bobsChat = network->Connect(bob.ChatUrl(server->Url()));
    std::optional<SocketEvent> opened;
    // Either outcome will do: the chat opens at once, or its join is queued behind the login. The
    // test needs only to know that Bob's connection has got that far before the lock is freed.
    ASSERT_TRUE(
        Until([&] { return (opened = bobsChat->NextEvent()) || serverLog.Contains("2 jobs wait for the database"); }));
    holder.reset();
    // An event that the poll above took is gone from the socket, so it is kept and used here
    // instead of waiting for another.
    if (!opened) opened = NextEvent(*bobsChat);
    ASSERT_EQ(opened->kind, Kind::Opened);
    // Ann speaks only after Bob's socket has reported Opened; from then on he must miss nothing,
    // so his very next event has to be her line.
    annsChat->Send(ChatFrameSaying("欢迎"));

    const SocketEvent heard = NextEvent(*bobsChat);
    ASSERT_EQ(heard.kind, Kind::Message);
    // Two layers: the frame is an envelope whose data is itself the JSON text of the chat line.
    EXPECT_EQ(FromJson<ChatItem>(FromJson<ResData<std::string>>(heard.text).data).msg, "欢迎");
    ASSERT_TRUE(Until([&] { return login->has_value(); }));
    EXPECT_EQ((*login)->status, 200);
}

TEST_F(HeldDatabaseTest, ARequestThatCannotGetItInTimeIsAnswered503AndChangesNothing) {
    Serve(200ms);
    ann->Publish(100);
    {
        // The inner block frees the lock before the ranking is read below.
        const Holder holder(folder.Path());
        const Reply refused = ann->Post("/userBattleArray/sync", TeamOfPower(200));
        EXPECT_EQ(refused.status, Status::Unavailable);
        const auto envelope = FromJson<ResData<>>(refused.body);
        EXPECT_EQ(envelope.code, 503);
        EXPECT_EQ(envelope.msg, "服务器繁忙，请稍后再试");
        // A request that needs no database is still answered while the lock is held.
        EXPECT_EQ(ann->Get("/public/now").status, Status::Ok);
    }
    // Still the 100 from before the lock: the refused 200 was not written later either.
    EXPECT_EQ(DataOf<std::vector<UserBattleArray>>(ann->Get("/userBattleArray/listTopByPower")).at(0).power, 100);
}

TEST_F(HeldDatabaseTest, AChatThatCannotReadTheDatabaseIsRefusedOverHttpAsAnyRequestWouldBe) {
    Serve(200ms);
    // As a damaged database would be: the roles cannot be read.
    Database(folder.Path()).Run("ALTER TABLE roles RENAME TO former_roles");
    // A raw connection shows the plain HTTP reply to the upgrade, with its status and body.
    RawConnection chat(server->Url());
    chat.Send(
        fmt::format("GET /ips/chat?token={} HTTP/1.1\r\nHost: here\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
                    ann->account.token));
    const std::string reply = chat.ReadReply();
    EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 500"));
    const auto envelope = FromJson<ResData<>>(reply.substr(reply.find("\r\n\r\n") + 4));
    EXPECT_EQ(envelope.code, 500);
    EXPECT_EQ(envelope.msg, "服务器繁忙，请稍后再试");
}

TEST_F(HeldDatabaseTest, AServerThatStopsGivesUpTheWaitingRequestWhichChangesNothing) {
    Serve(1min);
    ann->Publish(100);
    auto holder = std::make_optional<Holder>(folder.Path());
    const PendingReply publish = Send(ann->MakePost("/userBattleArray/sync", ToJson(TeamOfPower(200))));
    UntilTheServerWaits();
    // Stop runs on a thread of its own so that the test can time it. If it sat out the request's
    // patience of a minute, the 20 s below would run out first.
    auto stopped = std::async(std::launch::async, [this] { server->Stop(); });
    EXPECT_EQ(stopped.wait_for(20s), std::future_status::ready);
    stopped.wait();

    // The lock is freed only after Stop has returned, so the waiting request cannot have slipped
    // through before the stop.
    holder.reset();
    server->Start();
    // Read through the restarted server with the token from before: the power is still 100, so the
    // abandoned 200 left no trace.
    EXPECT_EQ(DataOf<std::vector<UserBattleArray>>(ann->Get("/userBattleArray/listTopByPower")).at(0).power, 100);
}

}  // namespace
}  // namespace kelmora::server
