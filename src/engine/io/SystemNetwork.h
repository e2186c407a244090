// The real network. Its owner calls Poll once a frame; nothing moves in between, so all of it is main-thread work.
#pragma once

#include <string_view>

#include "engine/io/HttpClient.h"
#include "engine/io/Network.h"
#include "engine/io/WebSocketClient.h"

namespace kelmora {

class SystemNetwork final : public Network {
public:
    // With the game server on loopback the network counts as reachable even on a machine that has none.
    explicit SystemNetwork(std::string_view serverUrl, const NetworkLimits& limits = {});

    bool IsReachable() const override;
    PendingReply Send(HttpRequest request) override;
    HttpReply SendAndWait(HttpRequest request) override;
    std::unique_ptr<WebSocket> Connect(const std::string& url) override;

    void Poll();
    // A request, a connect or the sending of a frame is under way.
    bool IsBusy() const;
    // Polls until nothing is under way: what a virtual clock does between two frames.
    void Settle();
    // As if the cable were pulled: what is under way fails, and so does all that is tried until it is put back.
    void SetDown(bool down);

private:
    bool serverIsLocal_;
    bool down_ = false;
    HttpClient http_;
    WebSocketClient sockets_;
};

}  // namespace kelmora
