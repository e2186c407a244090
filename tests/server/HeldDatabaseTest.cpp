// The server while another program holds its database, as a backup or an operator's shell may.
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/io/SystemNetwork.h"
#include "game/model/ChatItem.h"
#include "server/Database.h"
#include "server/EmbeddedServer.h"
#include "support/engine/TemporaryFolder.h"
#include "support/server/ApiClient.h"

namespace kelmora::server {
namespace {

using namespace std::chrono_literals;
using Kind = SocketEvent::Kind;

// Holds the write lock of the database for as long as it lives.
class Holder {
public:
    explicit Holder(const std::filesystem::path& folder) : database_(folder) { database_.Run("BEGIN EXCLUSIVE"); }
    Holder(const Holder&) = delete;
    ~Holder() { database_.Run("ROLLBACK"); }

private:
    Database database_;
};

class HeldDatabaseTest : public testing::Test {
protected:
    void Serve(std::chrono::milliseconds databasePatience) {
        server.emplace(ServerOptions{.dataFolder = folder.Path(), .databasePatience = databasePatience}, clock);
        network.emplace(server->Url());
        ann.emplace(OverHttp(*network, server->Url()), "ann");
        ann->Login();
    }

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

    void PollFor(std::chrono::milliseconds time) {
        const auto end = std::chrono::steady_clock::now() + time;
        Until([end] { return std::chrono::steady_clock::now() > end; });
    }

    SocketEvent NextEvent(WebSocket& socket) {
        std::optional<SocketEvent> event;
        if (!Until([&] { return (event = socket.NextEvent()).has_value(); })) throw std::runtime_error("silence");
        return *event;
    }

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

    auto holder = std::make_optional<Holder>(folder.Path());
    const PendingReply login = Send(ann->MakePost("/user/login?code=&area=", ToJson(ann->account)));
    PollFor(200ms);  // the login has reached the server
    const PendingReply now = Send(ann->MakeGet("/public/now"));
    const PendingReply version = Send(ann->MakeGet("/appInfo/last"));
    chat->Send(ChatFrameSaying("有人吗"));

    EXPECT_EQ(NextEvent(*chat).kind, Kind::Message);
    ASSERT_TRUE(Until([&] { return now->has_value() && version->has_value(); }));
    EXPECT_EQ((*now)->status, 200);
    EXPECT_EQ((*version)->status, 200);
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
    const ApiClient cid(OverHttp(*network, server->Url()), "cid");
    const PendingReply login = Send(cid.MakePost("/user/login?code=&area=", ToJson(cid.account)));
    PollFor(200ms);  // the login has reached the server
    const auto bobsChat = network->Connect(bob.ChatUrl(server->Url()));
    std::optional<SocketEvent> opened;
    const auto start = std::chrono::steady_clock::now();
    Until([&] { return (opened = bobsChat->NextEvent()) || std::chrono::steady_clock::now() > start + 1s; });
    holder.reset();
    if (!opened) opened = NextEvent(*bobsChat);
    ASSERT_EQ(opened->kind, Kind::Opened);
    annsChat->Send(ChatFrameSaying("欢迎"));

    const SocketEvent heard = NextEvent(*bobsChat);
    ASSERT_EQ(heard.kind, Kind::Message);
    EXPECT_EQ(FromJson<ChatItem>(FromJson<ResData<std::string>>(heard.text).data).msg, "欢迎");
    ASSERT_TRUE(Until([&] { return login->has_value(); }));
    EXPECT_EQ((*login)->status, 200);
}

TEST_F(HeldDatabaseTest, ARequestThatCannotGetItInTimeIsAnswered503AndChangesNothing) {
    Serve(200ms);
    ann->Publish(100);
    {
        const Holder holder(folder.Path());
        const Reply refused = ann->Post("/userBattleArray/sync", TeamOfPower(200));
        EXPECT_EQ(refused.status, Status::Unavailable);
        const auto envelope = FromJson<ResData<>>(refused.body);
        EXPECT_EQ(envelope.code, 503);
        EXPECT_EQ(envelope.msg, "服务器繁忙，请稍后再试");
        EXPECT_EQ(ann->Get("/public/now").status, Status::Ok);
    }
    EXPECT_EQ(DataOf<std::vector<UserBattleArray>>(ann->Get("/userBattleArray/listTopByPower")).at(0).power, 100);
}

}  // namespace
}  // namespace kelmora::server
