// A crowd arrives at a fresh server all at once, over loopback and with the state on disk: everyone logs in,
// publishes a team, reads both rankings, joins the chat and says something that all the others must hear.
#include <benchmark/benchmark.h>

#include "engine/core/Clock.h"
#include "engine/io/SystemNetwork.h"
#include "server/EmbeddedServer.h"
#include "support/engine/TemporaryFolder.h"
#include "support/server/ApiClient.h"

namespace kelmora::server {
namespace {

using namespace std::chrono_literals;

// Every formation is padded with spaces to this length before it is sent, so publishing moves a
// body of about 40 kB per player.
constexpr std::size_t kFormationBytes = 40'000;
constexpr auto kChatPatience = 30s;

// The players of one fresh server. LogIn has to come first, since its replies replace the accounts
// from which Publish takes the id. Each step returns only after all players have finished it, so
// the steps never overlap.
class Crowd {
public:
    explicit Crowd(std::size_t size) {
        for (std::size_t index = 0; index < size; ++index) players_.emplace_back(Transport(), std::to_string(index));
    }

    void LogIn() {
        // Replies come back in the order of players_, so one index pairs a player with its own
        // account.
        const auto replies = AllAsk(
            [](const ApiClient& player) { return player.MakePost("/user/login?code=&area=", ToJson(player.account)); });
        for (std::size_t index = 0; index < players_.size(); ++index) {
            players_[index].account = FromJson<ResData<UserInfo>>(replies[index]->value().body).data;
        }
    }

    void Publish() {
        AllAsk([](const ApiClient& player) {
            UserBattleArray team = TeamOfPower(player.account.id);
            team.battleArray.resize(kFormationBytes, ' ');
            return player.MakePost("/userBattleArray/sync", ToJson(team));
        });
    }

    void ReadRankings() {
        AllAsk([](const ApiClient& player) { return player.MakeGet("/userBattleArray/listTopByPower"); });
        AllAsk([](const ApiClient& player) { return player.MakeGet("/userBattleArray/listTopByIntegral"); });
    }

    void Chat() {
        for (const ApiClient& player : players_) sockets_.push_back(network_.Connect(player.ChatUrl(server_.Url())));
        // All sockets must be open before the first line is sent, because a socket that opened
        // later could miss lines and its count would never fill.
        AllAwait(SocketEvent::Kind::Opened, 1);
        for (const auto& socket : sockets_) socket->Send(ChatFrameSaying("各位道友好"));
        // Each player waits for as many messages as there are players, its own line included: with
        // 200 players, 40,000 messages in all.
        AllAwait(SocketEvent::Kind::Message, players_.size());
    }

private:
    // Sends one request per player before waiting for any, so that they are all under way
    // together. The first failure throws, which ends the run.
    std::vector<PendingReply> AllAsk(Request (*make)(const ApiClient&)) {
        std::vector<PendingReply> replies;
        for (const ApiClient& player : players_)
            replies.push_back(network_.Send(AddressedTo(server_.Url(), make(player))));
        // The loop below reads each reply's value, so all of them must have arrived by here.
        network_.Settle();
        for (const PendingReply& reply : replies) {
            if (!reply->value().Succeeded()) throw std::runtime_error(reply->value().FailureText());
        }
        return replies;
    }

    // Takes `count` events of one kind from each socket in turn. The deadline is shared by all
    // sockets and is looked at only when the current one has nothing queued. An event of another
    // kind throws.
    void AllAwait(SocketEvent::Kind kind, std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + kChatPatience;
        for (const auto& socket : sockets_) {
            for (std::size_t seen = 0; seen < count;) {
                if (const auto event = socket->NextEvent()) {
                    if (event->kind != kind) throw std::runtime_error("a chat socket ended: " + event->text);
                    ++seen;
                } else {
                    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("a chat line was lost");
                    network_.Poll();
                }
            }
        }
    }

    // The order of these members matters: the server needs the folder and the network needs the
    // server's address. Destruction runs backwards, so sockets go first and the folder last.
    TemporaryFolder folder_;
    SystemClock clock_;
    EmbeddedServer server_{{.dataFolder = folder_.Path()}, clock_};
    SystemNetwork network_{server_.Url()};
    std::vector<ApiClient> players_;
    std::vector<std::unique_ptr<WebSocket>> sockets_;
};

// The crowd is built and destroyed inside the loop, so starting and stopping its server is part of
// the measured time.
void CrowdArrives(benchmark::State& state) {
    for (auto _ : state) {
        try {
            Crowd crowd(state.range(0));
            crowd.LogIn();
            crowd.Publish();
            crowd.ReadRankings();
            crowd.Chat();
        } catch (const std::exception& fault) {
            state.SkipWithError(fault.what());
            // SkipWithError does not leave the loop by itself.
            break;
        }
    }
}
BENCHMARK(CrowdArrives)->Arg(200)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelmora::server
