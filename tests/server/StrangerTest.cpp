// What a stranger on the same network can do to a shared server: little, and nothing to the players on it.
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/core/Clock.h"
#include "engine/io/ObjectStorage.h"
#include "engine/io/SignatureV4.h"
#include "engine/io/SystemNetwork.h"
#include "game/model/Sts.h"
#include "server/Database.h"
#include "server/EmbeddedServer.h"
#include "server/RawConnection.h"
#include "server/ServerProcess.h"
#include "support/engine/TemporaryFolder.h"
#include "support/server/ApiClient.h"

namespace kelmora::server {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

// The clock stands still in the test that signs with this, so no refusal there can come from an
// address growing too old.
constexpr std::int64_t kAddressLifetime = 600;

// The most memory that the process has held, in bytes.
std::size_t PeakMemoryOf(int processId) {
    std::ifstream status(fmt::format("/proc/{}/status", processId));
    for (std::string line; std::getline(status, line);) {
        // The kernel gives this figure in kB after padding: substr drops the six characters of the
        // label, stoul skips the blanks and stops at the unit. "VmHWM:    2048 kB" becomes 2048 *
        // 1024 = 2,097,152 bytes.
        if (line.starts_with("VmHWM:")) return std::stoul(line.substr(6)) * 1024;
    }
    // Reached when the status file could not be opened, as the first getline then fails, and also
    // when it has no such line.
    throw std::runtime_error("the process is gone");
}

std::string Upgrade(const std::string& token) {
    return fmt::format(
        "GET /ips/chat?token={} HTTP/1.1\r\nHost: here\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
        token);
}

const std::string kAskTheTime = "GET /ips/public/now HTTP/1.1\r\nHost: here\r\n\r\n";

TEST(AnonymousUploadTest, TenOf30MegabytesAreRefusedWhileThePlayersGoOnBeingAnswered) {
    const TemporaryFolder data;
    ServerProcess server(data, 0);
    SystemNetwork network(server.Url());
    ApiClient ann(OverHttp(network, server.Url()), "ann");
    ann.Login();
    const auto chat = network.Connect(ann.ChatUrl(server.Url()));
    // Taking the opening event here leaves the chat message as the next one to read below.
    ASSERT_EQ(NextEvent(network, *chat).kind, SocketEvent::Kind::Opened);

    // Half of them push a save with no token, the others put an object with no signature.
    const std::string body(30 << 20, 'x');
    // Each thread writes just the element of its own index, and the elements are read after the
    // joins, so no lock is needed.
    std::array<std::string, 10> replies;
    std::vector<std::thread> strangers;
    for (std::size_t index = 0; index < replies.size(); ++index) {
        // The index is captured by value because the loop goes on changing it; the rest is shared
        // by reference and outlives the threads, which are joined below.
        strangers.emplace_back([&, index] {
            RawConnection connection(server.Url());
            const char* start = index % 2 ? "POST /ips/user/pushUserData" : "PUT /saves/31/1_player1.txt";
            connection.Send(fmt::format("{} HTTP/1.1\r\nHost: here\r\nContent-Length: {}\r\n\r\n", start, body.size()));
            connection.Send(body);
            replies[index] = connection.ReadToEnd();
        });
    }
    // From here to the joins the checks are EXPECT, not ASSERT: an early return would destroy
    // joinable threads and end the whole test program.
    EXPECT_EQ(ann.Get("/email/list").status, Status::Ok);
    chat->Send(ChatFrameSaying("道友还在吗"));
    EXPECT_EQ(NextEvent(network, *chat).kind, SocketEvent::Kind::Message);
    for (std::thread& stranger : strangers) stranger.join();

    for (std::size_t index = 0; index < replies.size(); ++index) {
        // Odd indexes pushed a save and lack a token, hence 401; even ones put an object and lack
        // a signature, hence 403.
        EXPECT_THAT(replies[index], StartsWith(index % 2 ? "HTTP/1.1 401" : "HTTP/1.1 403")) << index;
    }
    // Ten bodies of 30 MB come to 300 MB, so a server that kept them all would pass this bound.
    // The figure is a high-water mark, so reading it after the uploads still covers them.
    EXPECT_LT(PeakMemoryOf(server.Id()), 100U << 20);
    EXPECT_EQ(ann.Get("/email/list").status, Status::Ok);
}

class StrangerTest : public testing::Test {
protected:
    // The members are built before this body runs, so the server is already listening when Ann
    // logs in.
    StrangerTest() { ann.Login(); }

    // Asks the server for a key under Ann's login, so what is signed with it counts as signed by
    // her.
    StorageKey AnnsKey() const {
        const auto sts = DataOf<Sts>(ann.Get("/oss/sts"));
        return {sts.AccessKeyId, sts.AccessKeySecret, sts.SecurityToken};
    }

    // With id 1 and username player1 this gives 31/1_player1.txt, the form that the upload test
    // above writes out by hand.
    std::string AnnsSaveName() const { return fmt::format("31/{}_{}.txt", ann.account.id, ann.account.username); }

    // The order of these members matters: the server needs the folder and the clock, the network
    // needs the server's address, and the client needs both. They are destroyed in reverse.
    TemporaryFolder folder;
    // The server and the signatures made in the tests read this same clock, so they agree on the
    // time.
    ManualClock clock{1'767'784'000};
    EmbeddedServer server{{.dataFolder = folder.Path()}, clock};
    SystemNetwork network{server.Url()};
    ApiClient ann{OverHttp(network, server.Url()), "ann"};
};

TEST(AllowanceTest, ManyBodiesWithinTheFirstAllowanceAtOnceCostLittleMoreThanThemselves) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer's own bookkeeping outweighs what is measured";
#endif
    const TemporaryFolder data;
    ServerProcess server(data, 0);
    constexpr std::size_t kCount = 400;
    constexpr std::size_t kBodySize = 64 * 1024;
    // Taken before any connection, so that the difference at the end leaves out what the server
    // needed to start.
    const std::size_t before = PeakMemoryOf(server.Id());

    // Each is told to go on, and sends all of its body but the last byte, so that the server holds them all at once.
    std::vector<std::unique_ptr<RawConnection>> connections;
    for (std::size_t index = 0; index < kCount; ++index) {
        auto& connection = *connections.emplace_back(std::make_unique<RawConnection>(server.Url()));
        connection.Send(
            fmt::format("POST /ips/user/login?code=&area= HTTP/1.1\r\nHost: here\r\nContent-Length: {}\r\n"
                        "Expect: 100-continue\r\n\r\n",
                        kBodySize));
        // Waiting for each go-ahead means that all 400 requests have been accepted before the
        // first body is sent.
        ASSERT_THAT(connection.ReadReply(), StartsWith("HTTP/1.1 100"));
    }
    const std::string body(kBodySize - 1, ' ');
    for (const auto& connection : connections) connection->Send(body);
    for (const auto& connection : connections) {
        // The last byte completes the body. Blanks and an x are no JSON, and the 400 can come only
        // now.
        connection->Send("x");
        EXPECT_THAT(connection->ReadReply(), StartsWith("HTTP/1.1 400"));
    }
    // The bodies come to 400 * 65,536 = 26,214,400 bytes, so the growth must stay below
    // 39,321,600. A high-water mark does not fall, so the unsigned difference cannot wrap.
    EXPECT_LT(PeakMemoryOf(server.Id()) - before, kCount * kBodySize * 3 / 2);
}

TEST(FileDescriptorTest, AServerStartedUnderTheUsualLimitOfOpenFilesTakesAllTheConnectionsItsCapsAllow) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_max < 1200) GTEST_SKIP() << "the hard limit of open files is too low to show it";
    // This side holds as many connections as the server.
    rlimit ours = files;
    // A process may raise its soft limit up to the hard one without privileges.
    ours.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &ours);

    const TemporaryFolder data;
    // The server would inherit the limit raised above, so its shell first lowers the soft one
    // again. The hard one stays, which leaves the server room to raise its own.
    ServerProcess server(data, 0, "ulimit -S -n 1024;");
    // Those from one address, then all but one of the rest from another, say nothing; the last asks the time.
    const ServerOptions caps;
    std::vector<std::unique_ptr<RawConnection>> silent;
    // One place is left for the last connection. With a limit of 10 and 6 per address, six would
    // come from the first address and three from the second, and the last would be the tenth.
    for (std::size_t index = 0; index + 1 < caps.connectionLimit; ++index) {
        const char* source = index < caps.connectionsPerAddress ? "127.0.0.1" : "127.0.0.2";
        silent.push_back(std::make_unique<RawConnection>(server.Url(), source));
    }
    RawConnection last(server.Url(), "127.0.0.2");
    last.Send(kAskTheTime);
    EXPECT_THAT(last.ReadReply(), StartsWith("HTTP/1.1 200"));
    // The limit belongs to the whole process, so it is put back for the tests that run after this
    // one.
    setrlimit(RLIMIT_NOFILE, &files);
}

TEST_F(StrangerTest, AnUploadIsNotToldToGoOnNorReadBeforeItsSenderIsKnown) {
    // Ann may upload her save by hand; Bob may not.
    ApiClient bob(OverHttp(network, server.Url()), "bob");
    bob.Login();
    // Written straight into the server's database. Bob's role is left as it was, which is why his
    // token gets 403 below and not 401.
    Database(folder.Path()).Run("UPDATE roles SET vip = 1 WHERE id = ?", {ann.account.id});

    SignatureV4::Request signedPut{"PUT", "/saves/" + AnnsSaveName(), {}, {{"host", "here"}}};
    // The signature covers a body of 100,000 bytes, the length announced below. The body itself is
    // not sent, as only the answer to the headers is checked.
    SignatureV4::SignHeaders(signedPut, std::string(100'000, 's'), AnnsKey(), "us-east-1", clock.Now());
    std::string signature;
    // The signed host is among these headers, so `put` has no Host line of its own, while `push`
    // does.
    for (const auto& [name, value] : signedPut.headers) signature += fmt::format("{}: {}\r\n", name, value);
    const std::string annsToken = "token: " + ann.account.token + "\r\n";
    const std::string push = "POST /ips/user/pushUserData HTTP/1.1\r\nHost: here\r\n";
    const std::string put = fmt::format("PUT {} HTTP/1.1\r\n", signedPut.path);
    const std::string large = "Content-Length: 100000\r\n";
    const std::string goOn = "Expect: 100-continue\r\n";

    const std::map<std::string, std::pair<std::string, const char*>> headers{
        {"no token", {push + large + goOn, "HTTP/1.1 401"}},
        {"unknown token", {push + "token: nobody\r\n" + large + goOn, "HTTP/1.1 401"}},
        {"no token, in chunks", {push + "Transfer-Encoding: chunked\r\n", "HTTP/1.1 401"}},
        {"no token, without asking", {push + large, "HTTP/1.1 401"}},
        {"no token, small", {"POST /ips/user/updateById HTTP/1.1\r\nContent-Length: 10\r\n" + goOn, "HTTP/1.1 401"}},
        {"a token that may not upload", {push + "token: " + bob.account.token + "\r\n" + large + goOn, "HTTP/1.1 403"}},
        {"no signature", {put + large + goOn, "HTTP/1.1 403"}},
        {"no signature, in chunks", {put + "Transfer-Encoding: chunked\r\n", "HTTP/1.1 403"}},
        {"no signature, small", {put + "Content-Length: 10\r\n" + goOn, "HTTP/1.1 403"}},
        {"no signature, without asking", {put + large, "HTTP/1.1 403"}},
        {"the player's token", {push + annsToken + large + goOn, "HTTP/1.1 100"}},
        {"the player's signature", {put + signature + large + goOn, "HTTP/1.1 100"}},
    };
    // Only headers go out, on a fresh connection for each case. A server that waited for the body
    // before deciding would have nothing to answer here.
    for (const auto& [what, header] : headers) {
        RawConnection connection(server.Url());
        connection.Send(header.first + "\r\n");
        EXPECT_THAT(connection.ReadReply(), StartsWith(header.second)) << what;
    }
}

TEST_F(StrangerTest, AConnectionBeyondTheCapsIsTurnedAwayAtOnceAndTheOthersAreAnswered) {
    // A second server beside the fixture's, so that Ann's connections take none of its three
    // places.
    const EmbeddedServer capped({.connectionLimit = 3, .connectionsPerAddress = 2}, clock);
    RawConnection first(capped.Url());
    // All of cid's requests travel over `first`, which holds one place throughout.
    ApiClient cid([&first](const Request& request) { return first.Exchange(request); }, "cid");
    cid.Login();
    auto chat = std::make_unique<RawConnection>(capped.Url());
    chat->Send(Upgrade(cid.account.token));
    ASSERT_THAT(chat->ReadReply(), StartsWith("HTTP/1.1 101"));

    RawConnection sameAddress(capped.Url());
    sameAddress.Send(kAskTheTime);
    EXPECT_THAT(sameAddress.ReadToEnd(), StartsWith("HTTP/1.1 429"));
    // Takes the third and last place and keeps it, so the next address meets the overall limit and
    // gets 503.
    RawConnection otherAddress(capped.Url(), "127.0.0.2");
    EXPECT_EQ(otherAddress.Exchange(cid.MakeGet("/public/now")).status, Status::Ok);
    RawConnection oneTooMany(capped.Url(), "127.0.0.3");
    oneTooMany.Send(kAskTheTime);
    EXPECT_THAT(oneTooMany.ReadToEnd(), StartsWith("HTTP/1.1 503"));
    EXPECT_EQ(cid.Get("/email/list").status, Status::Ok);

    // A flood beyond the caps is turned away with a word only a few at a time, and the rest are closed at once.
    std::vector<std::unique_ptr<RawConnection>> flood;
    for (int index = 0; index < 40; ++index) flood.push_back(std::make_unique<RawConnection>(capped.Url()));
    std::size_t toldWhy = 0;
    for (const auto& connection : flood) toldWhy += connection->ReadToEnd().starts_with("HTTP/1.1 503");
    EXPECT_GT(toldWhy, 0U);
    EXPECT_LT(toldWhy, flood.size());
    flood.clear();

    // A connection that ends gives its place back.
    chat.reset();
    Status again{};
    // The server notices the closing in its own time, so this tries for about two seconds. Each
    // trial connection closes at the end of its statement and keeps no place.
    for (int tries = 0; tries < 200 && again != Status::Ok; ++tries) {
        std::this_thread::sleep_for(10ms);
        again = RawConnection(capped.Url()).Exchange(cid.MakeGet("/public/now")).status;
    }
    EXPECT_EQ(again, Status::Ok);
}

TEST_F(StrangerTest, AChatSocketThatReadsNothingIsClosedOnceAMegabyteWaitsForIt) {
    ApiClient bob(OverHttp(network, server.Url()), "bob");
    bob.Login();
    RawConnection deaf(server.Url());
    deaf.Send(Upgrade(bob.account.token));
    ASSERT_THAT(deaf.ReadReply(), StartsWith("HTTP/1.1 101"));
    const auto chat = network.Connect(ann.ChatUrl(server.Url()));
    ASSERT_EQ(NextEvent(network, *chat).kind, SocketEvent::Kind::Opened);

    // Far more than a megabyte, with what the system buffers on the way, but far fewer lines than a limit by count.
    constexpr std::size_t kLines = 3000;
    const std::string line(15'000, 'x');
    for (std::size_t index = 0; index < kLines; ++index) {
        chat->Send(ChatFrameSaying(line));
        // Reading her own line back after each send keeps Ann's socket drained, so only the deaf
        // one falls behind.
        ASSERT_EQ(NextEvent(network, *chat).kind, SocketEvent::Kind::Message);
    }
    // ReadToEnd returns once the server has closed. All the lines come to 45,000,000 bytes, and
    // fewer than half may have arrived.
    EXPECT_LT(deaf.ReadToEnd().size(), kLines * line.size() / 2);
}

TEST_F(StrangerTest, APresignedAddressReadsTheSaveAndNothingElse) {
    const StorageKey key = AnnsKey();
    const ObjectStorage storage(network, server.Url(), key);
    std::ofstream(folder.Path() / "save.txt") << "存档";
    // Stored first, so that the methods tried below have a save to overwrite or delete.
    storage.Put("saves", AnnsSaveName(), folder.Path() / "save.txt", clock.Now());

    // Addresses signed by the owner's own key, for whatever method the one who holds them might try.
    Url address = *Url::Parse(server.Url());
    address.path = Url::EncodePath("/saves/" + AnnsSaveName());
    for (const char* method : {"PUT", "POST", "DELETE"}) {
        // The host is signed with its port, and the method signed is the one sent, so the refusal
        // is not due to a mismatch of either.
        SignatureV4::Request request{method, address.path, {}, {{"host", address.Authority()}}};
        SignatureV4::SignQuery(request, key, "us-east-1", clock.Now(), kAddressLifetime);
        address.query = Url::EncodeQuery(request.query);
        EXPECT_EQ(network.SendAndWait({.method = method, .url = address.ToString()}).status, 403) << method;
    }
    const std::string download = storage.PresignedGet("saves", AnnsSaveName(), clock.Now(), kAddressLifetime);
    // The unchanged text also shows that none of the three attempts above touched the save.
    EXPECT_EQ(network.SendAndWait({.url = download}).body, "存档");
}

}  // namespace
}  // namespace kelmora::server
