/*
 * Runs the server on a real loopback port and talks to it as a game does, over HTTP and WebSocket,
 * or with raw bytes that break the rules. The fixture starts the server, points a network and a
 * client at its URL and logs ann in. The manual clock stands still throughout, while replies,
 * socket events and timeouts take real time, so the tests wait for them before they check.
 */
#include <fstream>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/ObjectStorage.h"
#include "engine/io/SystemNetwork.h"
#include "game/model/ChatItem.h"
#include "game/model/Sts.h"
#include "server/EmbeddedServer.h"
#include "server/Operator.h"
#include "support/engine/TemporaryFolder.h"
#include "support/server/ApiClient.h"

namespace kelmora::server {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;
using Envelope = ResData<std::string>;
using Kind = SocketEvent::Kind;

// Sends bytes that no real client would, and returns all that comes back before the server hangs up.
std::string RawExchange(const std::string& url, std::string_view bytes) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(Url::Parse(url)->port), {htonl(INADDR_LOOPBACK)}};
    // After 20 silent seconds read returns -1, so a server that never hangs up fails the check
    // below and does not block the test.
    const timeval patience{.tv_sec = 20};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // MSG_NOSIGNAL turns a write to a connection already closed into an error; otherwise SIGPIPE
    // would end the test program.
    send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);

    std::string received;
    std::array<char, 4096> chunk;
    ssize_t count = 0;
    while ((count = read(connection, chunk.data(), chunk.size())) > 0) received.append(chunk.data(), count);
    EXPECT_EQ(count, 0) << "the server did not hang up";
    close(connection);
    return received;
}

class EmbeddedServerTest : public testing::Test {
protected:
    EmbeddedServerTest() { ann.Login(); }

    // The qualifier is needed, as this member hides the function of the same name. Before `::`,
    // `server` can only mean the namespace, not the member below.
    SocketEvent NextEvent(WebSocket& socket) { return server::NextEvent(network, socket); }

    std::unique_ptr<WebSocket> OpenChat() {
        auto socket = network.Connect(ann.ChatUrl(server.Url()));
        EXPECT_EQ(NextEvent(*socket).kind, Kind::Opened);
        return socket;
    }

    // The log capture comes first, so that it also covers the server's start, and the server comes
    // before the network and ann, which need its URL.
    LogCapture log;
    TemporaryFolder folder;
    ManualClock clock{1'767'784'000};
    EmbeddedServer server{{.dataFolder = folder.Path()}, clock};
    SystemNetwork network{server.Url()};
    ApiClient ann{OverHttp(network, server.Url()), "ann"};
};

TEST_F(EmbeddedServerTest, ItComesBackOnTheSamePortWithItsState) {
    const auto chat = OpenChat();
    server.Stop();
    EXPECT_NE(NextEvent(*chat).kind, Kind::Message);
    EXPECT_NE(ann.Get("/public/now").status, Status::Ok);

    server.Start();
    // ann still uses the old address and token, so this answer shows that both the port and the
    // login outlived the stop. A second server cannot take the port while this one holds it.
    EXPECT_EQ(ann.Get("/email/list").status, Status::Ok);
    EXPECT_THROW(EmbeddedServer({.port = Url::Parse(server.Url())->port}, clock), std::runtime_error);
}

TEST_F(EmbeddedServerTest, TheGamesStorageClientRoundTripsALargeSave) {
    const auto sts = DataOf<Sts>(ann.Get("/oss/sts"));
    const ObjectStorage storage(network, server.Url(), {sts.AccessKeyId, sts.AccessKeySecret, sts.SecurityToken});
    const std::string name = fmt::format("31/{}_{}.txt", ann.account.id, ann.account.username);
    const std::string save(10'000'000, 's');
    std::ofstream(folder.Path() / "data.txt") << save;

    EXPECT_NE(storage.Put("saves", name, folder.Path() / "data.txt", clock.Now()), "");
    // Compared inside EXPECT_TRUE, so that a failure does not print two strings of ten million
    // characters.
    EXPECT_TRUE(network.SendAndWait({.url = storage.PresignedGet("saves", name, clock.Now(), 600)}).body == save);
    for (const std::string& secret : {ann.account.token, ann.account.openId, sts.AccessKeySecret, sts.SecurityToken}) {
        EXPECT_FALSE(log.Contains(secret));
    }
}

TEST_F(EmbeddedServerTest, TheChatCarriesLinesMailNoticesAndTheEndOfAToken) {
    const auto chat = OpenChat();
    for (const char* message : {"一", "二", "三"}) chat->Send(ChatFrameSaying(message));
    for (const char* message : {"一", "二", "三"}) {
        EXPECT_EQ(FromJson<ChatItem>(FromJson<Envelope>(NextEvent(*chat).text).data).msg, message);
    }

    // Nothing here calls AnnounceNewMail: the running server notices the mail by itself.
    Operator(folder.Path()).SendMail({.to = ann.account.id, .title = "贺礼"}, clock.Now());
    EXPECT_EQ(FromJson<Envelope>(NextEvent(*chat).text).type, MsgType::Email);

    // The new login replaces the token that the socket was opened with: first comes the 401, then
    // the close.
    ann.Login();
    EXPECT_EQ(FromJson<Envelope>(NextEvent(*chat).text).code, 401);
    EXPECT_EQ(NextEvent(*chat).kind, Kind::Closed);
}

TEST_F(EmbeddedServerTest, AnOversizedFrameEndsItsSocket) {
    const auto chat = OpenChat();
    chat->Send(ChatFrameSaying(std::string(100'000, 'x')));
    EXPECT_NE(NextEvent(*chat).kind, Kind::Message);
}

TEST_F(EmbeddedServerTest, RacingRedemptionsPayOnce) {
    Operator(folder.Path()).AddGiftCode("RACE", {{"Jade", 1}});
    const HttpRequest redeem = AddressedTo(server.Url(), ann.MakePost("/giftCode/convert", R"({"code":"RACE"})"));
    std::array<PendingReply, 8> replies;
    // All eight requests are sent before any answer is awaited, so they can overlap in the server.
    for (PendingReply& reply : replies) reply = network.Send(redeem);
    network.Settle();
    EXPECT_EQ(std::ranges::count_if(replies, [](const PendingReply& reply) { return reply->value().Succeeded(); }), 1);
}

TEST_F(EmbeddedServerTest, BrokenAndOversizedRequestsAreRefused) {
    const std::string url = server.Url();
    const std::string login = "POST /ips/user/login HTTP/1.1\r\n";
    EXPECT_THAT(RawExchange(url, "\x16\x03\x01 hello\r\n\r\n"), StartsWith("HTTP/1.1 400"));
    EXPECT_THAT(RawExchange(url, login + "X: " + std::string(20'000, 'x') + "\r\n\r\n"), StartsWith("HTTP/1.1 400"));
    // Only the headers are sent, as the declared length is enough for a refusal. The chunked
    // request likewise just announces a chunk of fffff, or 1,048,575 bytes.
    EXPECT_THAT(RawExchange(url, login + "Content-Length: 1000000\r\n\r\n"), StartsWith("HTTP/1.1 413"));
    EXPECT_THAT(RawExchange(url, login + "Transfer-Encoding: chunked\r\n\r\nfffff\r\n"), StartsWith("HTTP/1.1 413"));
    EXPECT_EQ(ann.Post("/user/updateById", std::string(1'000'000, 'x')).status, Status::TooLarge);
    EXPECT_EQ(ann.Get("/public/now").status, Status::Ok);
}

TEST_F(EmbeddedServerTest, SilentAndStalledConnectionsAreDropped) {
    const EmbeddedServer impatient({.patience = 50ms}, clock);
    // In turn: silent from the start, cut off in the request line, and stalled after 4 of 9 body
    // bytes. The patience runs in real time, as nobody moves the manual clock.
    for (const char* bytes : {"", "GET /ips/pub", "POST /ips/user/login HTTP/1.1\r\nContent-Length: 9\r\n\r\nhalf"}) {
        EXPECT_EQ(RawExchange(impatient.Url(), bytes), "");
    }
}

}  // namespace
}  // namespace kelmora::server
