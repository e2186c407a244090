// A network whose other end is the test. Install it with engine.Install<Network, FakeNetwork>().
//
//     network.Serve("/email/list", 200, R"({"data":[]})");   // from now on, every such request is answered at once
//     network.Answer("/public/now", 500, "");                // or the oldest one that is waiting, when the test likes
//     network.LastSocket().Receive("…");
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/io/Network.h"

namespace kelmora {

// The far end of a socket that the game opened.
struct FakeSocket {
    std::string url;
    std::vector<std::string> sent;
    std::deque<SocketEvent> events;
    bool dropped = false;  // by the game

    void Open() { events.push_back({SocketEvent::Kind::Opened}); }
    void Receive(std::string text) { events.push_back({SocketEvent::Kind::Message, std::move(text)}); }
    void Close() { events.push_back({SocketEvent::Kind::Closed, "closed"}); }
    void Fail() { events.push_back({SocketEvent::Kind::Failed, "failed"}); }
};

class FakeNetwork final : public Network {
public:
    // A request matches when its address holds `urlPart`. A status of 0 is a transfer that broke off. The latest rule
    // that matches wins; a blocking request that none matches fails.
    void Serve(std::string urlPart, int status, std::string body);
    // Throws when no such request is waiting.
    void Answer(std::string_view urlPart, int status, std::string body);

    int CountOf(std::string_view urlPart) const;
    // The requests that are unanswered and still wanted.
    int WaitingCount() const;
    FakeSocket& LastSocket() { return *sockets.at(sockets.size() - 1); }

    bool IsReachable() const override { return reachable; }
    PendingReply Send(HttpRequest request) override;
    HttpReply SendAndWait(HttpRequest request) override;
    std::unique_ptr<WebSocket> Connect(const std::string& url) override;

    bool reachable = true;
    std::vector<HttpRequest> requests;
    std::vector<std::shared_ptr<FakeSocket>> sockets;

private:
    struct Rule {
        std::string urlPart;
        HttpReply reply;
    };
    struct Waiting {
        std::string url;
        PendingReply::weak_type reply;
    };

    std::optional<HttpReply> Record(HttpRequest request);

    std::deque<Rule> rules_;
    std::vector<Waiting> waiting_;
};

}  // namespace kelmora
