#include <atomic>

#include <gmock/gmock.h>

#include "engine/io/SystemNetwork.h"
#include "support/engine/LoopbackPeer.h"

namespace kelmora {
namespace {

using namespace std::chrono_literals;
using Kind = SocketEvent::Kind;
using testing::HasSubstr;

constexpr std::string_view kLocalServer = "http://127.0.0.1:1";
constexpr NetworkLimits kSmall{.replyBytes = 1000, .messageBytes = 100};
// Only for peers that stall, so that a busy machine cannot fail the others.
constexpr NetworkLimits kImpatient{.connect = 300ms, .transfer = 300ms, .blockingTransfer = 300ms, .silence = 300ms};

struct Misbehaviour {
    std::string name;
    LoopbackPeer::Script script;
    std::string complaint;
    NetworkLimits limits = kSmall;
    bool secure = false;
};

void Stall(PeerConnection& client) {
    client.StallUntilTheClientLeaves();
}

template <class Condition>
bool PollUntil(SystemNetwork& network, Condition done) {
    for (int tries = 0; tries < 20'000; ++tries) {
        network.Poll();
        if (done()) return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

SocketEvent AwaitEvent(SystemNetwork& network, WebSocket& socket) {
    std::optional<SocketEvent> event;
    PollUntil(network, [&] { return (event = socket.NextEvent()).has_value(); });
    return event.value();
}

HttpReply Fetch(SystemNetwork& network, HttpRequest request) {
    const PendingReply reply = network.Send(std::move(request));
    network.Settle();
    return reply->value();
}

TEST(HttpClient, CarriesALargeBodyBothWays) {
    const std::string body = fmt::format("{:x<3000000}{}道", "", '\0');
    const LoopbackPeer peer(
        [](PeerConnection& client) { client.Reply("409 Conflict", client.ReadRequest(), "ETag: \"7\"\r\n"); });
    SystemNetwork network(kLocalServer);

    const HttpReply reply = Fetch(network, {"POST", peer.Address("http") + "/ips/a?b=", {{"token", "t"}}, body});

    EXPECT_EQ(reply.status, 409);
    EXPECT_THAT(reply.headers, testing::Contains(testing::Pair("etag", "\"7\"")));
    EXPECT_THAT(reply.body.substr(0, 200), testing::StartsWith("POST /ips/a?b= HTTP/1.1"));
    EXPECT_THAT(reply.body.substr(0, 200), HasSubstr("\r\ntoken: t\r\n"));
    EXPECT_TRUE(reply.body.ends_with("\r\n\r\n" + body));
}

TEST(HttpClient, AMisbehavingPeerIsAFailureWithNoBody) {
    const auto cutOff = [](PeerConnection& client) {
        client.ReadRequest();
        client.Write("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n{}");
    };
    const auto oversized = [](PeerConnection& client) {
        client.ReadRequest();
        client.Write("HTTP/1.1 200 OK\r\n\r\n" + std::string(1001, 'x'));
    };
    const auto impostor = [](PeerConnection& client) {
        client.StartTls();
        client.ReadRequest();
        client.Reply("200 OK", "{}");
    };
    const std::vector<Misbehaviour> cases{
        {"refused", nullptr, "connect"},
        {"cut off", cutOff, "partial"},
        {"stalled", Stall, "Timeout", kImpatient},
        {"oversized", oversized, "too large"},
        {"impostor", impostor, "certificate", kSmall, true},
    };
    for (const Misbehaviour& each : cases) {
        for (const bool blocking : {false, true}) {
            SCOPED_TRACE(each.name + (blocking ? ", blocking" : ""));
            const LoopbackPeer peer(each.script);
            SystemNetwork network(kLocalServer, each.limits);
            const HttpRequest request{.url = peer.Address(each.secure ? "https" : "http")};

            const HttpReply reply = blocking ? network.SendAndWait(request) : Fetch(network, request);

            EXPECT_FALSE(reply.Succeeded());
            EXPECT_EQ(reply.body, "");
            EXPECT_THAT(reply.error, HasSubstr(each.complaint));
        }
    }
}

TEST(HttpClient, SendsNothingThatCouldBeMisread) {
    const LoopbackPeer peer([](PeerConnection&) { ADD_FAILURE() << "the peer was called"; });
    SystemNetwork network(kLocalServer);
    EXPECT_EQ(Fetch(network, {.url = "file:///etc/hostname"}).status, 0);
    EXPECT_EQ(Fetch(network, {.url = peer.Address("http"), .headers = {{"token", "a\r\nHost: b"}}}).status, 0);
}

TEST(HttpClient, LettingGoOfARequestHangsUp) {
    std::atomic<bool> called = false;
    std::atomic<bool> left = false;
    const LoopbackPeer peer([&](PeerConnection& client) {
        called = true;
        client.StallUntilTheClientLeaves();
        left = true;
    });
    SystemNetwork network(kLocalServer);

    PendingReply reply = network.Send({.url = peer.Address("http")});
    ASSERT_TRUE(PollUntil(network, [&] { return called.load(); }));
    EXPECT_TRUE(network.IsBusy());
    reply.reset();
    EXPECT_TRUE(PollUntil(network, [&] { return left.load(); }));
    EXPECT_FALSE(network.IsBusy());
}

TEST(WebSocketClient, DeliversInOrderAndSaysGoodbye) {
    std::atomic<bool> saidGoodbye = false;
    const LoopbackPeer peer([&](PeerConnection& client) {
        client.AcceptWebSocket();
        saidGoodbye = client.Echo();
    });
    SystemNetwork network(kLocalServer);

    auto socket = network.Connect(peer.Address("ws"));
    socket->Send("道");
    network.Settle();
    socket->Send("友");
    socket->Send("好");
    network.Settle();

    EXPECT_EQ(socket->NextEvent().value().kind, Kind::Opened);
    for (const char* text : {"道", "友", "好"}) EXPECT_EQ(socket->NextEvent().value().text, text);
    socket.reset();
    EXPECT_TRUE(PollUntil(network, [&] { return saidGoodbye.load(); }));
}

TEST(WebSocketClient, ALastMessageComesBeforeTheClose) {
    const LoopbackPeer peer([](PeerConnection& client) {
        client.AcceptWebSocket();
        client.WriteFrame(1, "401");
        client.WriteFrame(8, "");
        client.Echo();
    });
    SystemNetwork network(kLocalServer);
    const auto socket = network.Connect(peer.Address("ws"));
    for (const Kind kind : {Kind::Opened, Kind::Message, Kind::Closed}) {
        EXPECT_EQ(AwaitEvent(network, *socket).kind, kind);
    }
}

TEST(WebSocketClient, AMisbehavingPeerIsOneFailure) {
    const auto webPage = [](PeerConnection& client) {
        client.ReadRequest();
        client.Reply("200 OK", "<html>Sign in to this network</html>");
    };
    const auto silent = [](PeerConnection& client) {
        client.AcceptWebSocket();
        client.StallUntilTheClientLeaves();
    };
    const auto oversized = [](PeerConnection& client) {
        client.AcceptWebSocket();
        client.WriteFrame(1, std::string(101, 'x'));
        client.Echo();
    };
    const auto impostor = [](PeerConnection& client) {
        client.StartTls();
        client.AcceptWebSocket();
    };
    const std::vector<Misbehaviour> cases{
        {"refused", nullptr, "refused"},
        {"web page", webPage, "declined"},
        {"cut off", &PeerConnection::AcceptWebSocket, "End of file"},
        {"stalled", Stall, "time", kImpatient},
        {"silent", silent, "time", kImpatient},
        {"oversized", oversized, "limit"},
        {"impostor", impostor, "certificate", kSmall, true},
    };
    for (const Misbehaviour& each : cases) {
        SCOPED_TRACE(each.name);
        const LoopbackPeer peer(each.script);
        SystemNetwork network(kLocalServer, each.limits);
        const auto socket = network.Connect(peer.Address(each.secure ? "wss" : "ws"));

        SocketEvent event = AwaitEvent(network, *socket);
        if (event.kind == Kind::Opened) event = AwaitEvent(network, *socket);

        EXPECT_EQ(event.kind, Kind::Failed);
        EXPECT_THAT(event.text, HasSubstr(each.complaint));
        socket->Send("too late");
        network.Settle();
        EXPECT_FALSE(socket->NextEvent());
    }
}

TEST(SystemNetwork, GoingDownFailsWhatIsUnderWayAndWhatFollows) {
    const LoopbackPeer peer(Stall);
    SystemNetwork network(kLocalServer);
    EXPECT_TRUE(network.IsReachable());
    const HttpRequest request{.url = peer.Address("http")};
    const PendingReply before = network.Send(request);
    const auto socket = network.Connect(peer.Address("ws"));

    network.SetDown(true);

    EXPECT_FALSE(network.IsReachable());
    EXPECT_FALSE(network.IsBusy());
    EXPECT_EQ(before->value().status, 0);
    EXPECT_EQ(socket->NextEvent().value().kind, Kind::Failed);
    EXPECT_EQ(network.Send(request)->value().status, 0);
    EXPECT_EQ(network.Connect(peer.Address("ws"))->NextEvent().value().kind, Kind::Failed);
}

}  // namespace
}  // namespace kelmora
