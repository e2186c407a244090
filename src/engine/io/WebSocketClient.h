// WebSocket connections, plain or over TLS with the certificate checked, that advance only when polled.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/io/Network.h"
#include "engine/io/NetworkLimits.h"

namespace kelmora {

class WebSocketClient {
public:
    explicit WebSocketClient(const NetworkLimits& limits);
    ~WebSocketClient();

    std::unique_ptr<WebSocket> Connect(const std::string& url);

    void Poll();
    // Some socket is connecting, or has sent what its peer has not yet read.
    bool IsBusy() const;
    void FailAll(std::string_view reason);

private:
    struct State;
    std::shared_ptr<State> state_;  // shared with the sockets, which may outlive the client
};

}  // namespace kelmora
