/*
 * Keeps every request and answers it from the rules, at once if one matches. Otherwise a sent
 * request waits until the test answers it, and a blocking one fails. The sender and the waiting
 * list share one reply slot, which the list holds only weakly, so a request that the game gave up
 * drops out of the count. Sockets work alike: the game's end and the test's end share one
 * FakeSocket.
 */
#include "support/engine/FakeNetwork.h"

#include <algorithm>
#include <stdexcept>

namespace kelmora {
namespace {

bool Holds(std::string_view url, std::string_view part) {
    return url.find(part) != std::string_view::npos;
}

HttpReply ReplyOf(int status, std::string body) {
    if (status == 0) return {.error = "Couldn't connect to server"};
    return {.status = status, .body = std::move(body)};
}

class NearEnd final : public WebSocket {
public:
    explicit NearEnd(std::shared_ptr<FakeSocket> farEnd) : farEnd_(std::move(farEnd)) {}
    // The test still owns the far end, so it can see the flag after the game's end is gone.
    ~NearEnd() override { farEnd_->dropped = true; }

    void Send(std::string text) override { farEnd_->sent.push_back(std::move(text)); }

    std::optional<SocketEvent> NextEvent() override {
        if (farEnd_->events.empty()) return std::nullopt;
        SocketEvent event = std::move(farEnd_->events.front());
        farEnd_->events.pop_front();
        return event;
    }

private:
    std::shared_ptr<FakeSocket> farEnd_;
};

}  // namespace

void FakeNetwork::Serve(std::string urlPart, int status, std::string body) {
    // Added at the front because Record searches from there, so a later rule hides an earlier one.
    rules_.push_front({std::move(urlPart), ReplyOf(status, std::move(body))});
}

void FakeNetwork::Answer(std::string_view urlPart, int status, std::string body) {
    // New requests join at the back, so the first match is the oldest; those no longer wanted are
    // skipped.
    const auto found = std::ranges::find_if(
        waiting_, [&](const Waiting& waiting) { return !waiting.reply.expired() && Holds(waiting.url, urlPart); });
    if (found == waiting_.end()) throw std::logic_error("no request is waiting for " + std::string(urlPart));

    *found->reply.lock() = ReplyOf(status, std::move(body));
    waiting_.erase(found);
}

int FakeNetwork::CountOf(std::string_view urlPart) const {
    return static_cast<int>(
        std::ranges::count_if(requests, [&](const HttpRequest& request) { return Holds(request.url, urlPart); }));
}

int FakeNetwork::WaitingCount() const {
    return static_cast<int>(
        std::ranges::count_if(waiting_, [](const Waiting& waiting) { return !waiting.reply.expired(); }));
}

PendingReply FakeNetwork::Send(HttpRequest request) {
    auto reply = std::make_shared<std::optional<HttpReply>>(Record(std::move(request)));
    // An empty slot means that no rule matched.
    if (!reply->has_value()) waiting_.push_back({requests.back().url, reply});
    return reply;
}

HttpReply FakeNetwork::SendAndWait(HttpRequest request) {
    return Record(std::move(request)).value_or(ReplyOf(0, {}));
}

std::unique_ptr<WebSocket> FakeNetwork::Connect(const std::string& url) {
    return std::make_unique<NearEnd>(sockets.emplace_back(std::make_shared<FakeSocket>(FakeSocket{.url = url})));
}

std::optional<HttpReply> FakeNetwork::Record(HttpRequest request) {
    const std::string& url = requests.emplace_back(std::move(request)).url;
    // Checked after the request is noted, so CountOf includes attempts made while offline.
    if (!reachable) return ReplyOf(0, {});

    const auto rule = std::ranges::find_if(rules_, [&](const Rule& each) { return Holds(url, each.urlPart); });
    if (rule == rules_.end()) return std::nullopt;
    return rule->reply;
}

}  // namespace kelmora
