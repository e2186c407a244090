// The game's own HTTP client over real sockets, against this server and against peers that misbehave: every call
// ends in exactly one of its callbacks, and only a message of the server's becomes a toast.
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/SystemNetwork.h"
#include "game/foundation/Common.h"
#include "game/foundation/HttpUtil.h"
#include "game/foundation/UtilStore.h"
#include "server/EmbeddedServer.h"
#include "support/engine/EngineFixture.h"
#include "support/engine/LoopbackPeer.h"

namespace kelmora::server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Heard = std::vector<std::string>;

// Small enough for an oversized reply to be cheap, and patient enough for a busy machine, stalls aside.
constexpr NetworkLimits kLimits{.connect = 2s, .transfer = 2s, .replyBytes = 1000};

// An empty component that the toasts, the frame hook and each request are given as their caller.
struct Caller final : Component {};

class GameClientTest : public EngineFixture {
protected:
    // The members below have initialisers and are set up before this body runs, so `caller` is
    // already spawned and the lambdas may capture `this`.
    GameClientTest() {
        engine.Install<PreferenceStore>();
        engine.RegisterScene("Login", [this](Object&) { ++loginLoads; });
        HttpUtil::ToastEvent().Subscribe(caller, [this](const std::string& text) { heard.push_back("toast " + text); });
        engine.frameBegan.Subscribe(caller, [this] {
            // Null until the first Ask installs a network, though frames may begin before that.
            if (network) network->Poll();
        });
    }

    // What one call to the server at `serverUrl` ends in.
    Heard Ask(const std::string& serverUrl, std::string_view path) {
        engine.Install<Common>().UseServer(serverUrl);
        network = &engine.Install<Network, SystemNetwork>(serverUrl, kLimits);

        HttpUtil::Get<std::optional<std::int64_t>>(
            caller, path, [this](auto number) { heard.push_back("success " + ToJson(number)); },
            [this](const HttpFailure& failure) {
                heard.push_back(fmt::format("fail {} [{}]", failure.status, failure.text));
            });
        // The loop ends at the first callback, so `heard` must be empty on entry. Ten seconds
        // exceed the 2 s to connect and the 2 s to transfer together, so a stalled peer runs into
        // the client's own limit before this one.
        for (const auto deadline = std::chrono::steady_clock::now() + 10s;
             heard.empty() && std::chrono::steady_clock::now() < deadline;) {
            Step();
            std::this_thread::sleep_for(1ms);
        }
        // The call is driven on after its first callback, so that a second callback or a late
        // toast is heard as well. Without these steps a call that ended twice would look like one
        // that ended once.
        network->Settle();
        Step(3);
        // Hands the lines over and leaves `heard` empty, as the next Ask needs it.
        return std::exchange(heard, {});
    }

    Heard Ask(const LoopbackPeer& peer) { return Ask(peer.Address("http"), "/public/now"); }

    Caller& caller = Spawn<Caller>();
    // Not owned: each Ask points it at the network that it has just installed.
    SystemNetwork* network = nullptr;
    Heard heard;
    int loginLoads = 0;
};

void ReplyOnce(PeerConnection& client, std::string_view status, std::string_view body) {
    client.ReadRequest();
    client.Reply(status, body);
}

TEST_F(GameClientTest, OurServerAnswersAndTurnsAStaleTokenAway) {
    const ManualClock serverClock{kStartTime};
    const EmbeddedServer server({}, serverClock);
    const LogCapture log;

    EXPECT_THAT(Ask(server.Url(), "/public/now"), ElementsAre(fmt::format("success {}", kStartTime)));

    // Stored only after the first call, which has to succeed without any login. The 401 then gives
    // two lines, the failure and a toast with the same text, and leads to the login scene once.
    Util::SetStore(StoreKey::kUserInfo, UserInfo{.id = 7, .token = "stale"}, StoreScope::Global);
    EXPECT_THAT(Ask(server.Url(), "/email/list"),
                ElementsAre("fail 401 [登录已失效，请重新登录]", "toast 登录已失效，请重新登录"));
    EXPECT_TRUE(Util::GetFlag(StoreKey::kLogoutFlag));
    EXPECT_EQ(loginLoads, 1);
    // The token went out with the request, but its text must not reach the log.
    EXPECT_FALSE(log.Contains("stale"));
}

TEST_F(GameClientTest, AMisbehavingPeerIsOneSilentFailure) {
    // "cut off" announces 50 bytes and sends 8. "oversized" is one byte above the 1000 that
    // kLimits allows.
    const std::vector<std::pair<std::string, LoopbackPeer::Script>> peers{
        {"refused", nullptr},
        {"web page", [](PeerConnection& client) { ReplyOnce(client, "200 OK", "<html>请登录此网络</html>"); }},
        {"error page", [](PeerConnection& client) { ReplyOnce(client, "502 Bad Gateway", "<html>502</html>"); }},
        {"cut off",
         [](PeerConnection& client) {
             client.ReadRequest();
             client.Write("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n{\"data\":");
         }},
        {"oversized", [](PeerConnection& client) { ReplyOnce(client, "200 OK", std::string(1001, '7')); }},
        {"stalled", [](PeerConnection& client) { client.StallUntilTheClientLeaves(); }},
    };
    for (const auto& [name, script] : peers) {
        SCOPED_TRACE(name);
        const LoopbackPeer peer(script);
        const Heard outcome = Ask(peer);
        // A toast or a second callback would be another line, so a size of one rules out both.
        ASSERT_EQ(outcome.size(), 1U);
        // The empty brackets are the point: whatever status came, none of the peer's page is
        // passed on as a message.
        EXPECT_THAT(outcome[0], testing::MatchesRegex(R"(fail (0|200|502) \[\])"));
    }
    EXPECT_EQ(loginLoads, 0);
}

}  // namespace
}  // namespace kelmora::server
