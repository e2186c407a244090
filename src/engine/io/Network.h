// The engine service through which the game reaches other machines: SystemNetwork in the program, FakeNetwork in
// tests. Nothing here calls back. A caller holds its request or socket, looks at it when it likes, and ends it by
// letting go, so an answer can never reach something that is gone.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/io/Url.h"

namespace kelmora {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    NamedValues headers;
    std::string body;
};

struct HttpReply {
    static constexpr int kFirstErrorStatus = 400;

    int status = 0;       // 0 when the transfer did not run to its end; the body is then empty
    NamedValues headers;  // names in lower case
    std::string body;
    std::string error;  // why the status is 0; never holds a part of the request

    bool Succeeded() const { return status != 0 && status < kFirstErrorStatus; }
    // The transfer's own account of a failure, such as "HTTP 503".
    std::string FailureText() const { return status == 0 ? error : "HTTP " + std::to_string(status); }
};

// Empty until the transfer ends. Letting go of it cancels the transfer.
using PendingReply = std::shared_ptr<std::optional<HttpReply>>;

struct SocketEvent {
    enum class Kind { Opened, Message, Closed, Failed };

    Kind kind;
    std::string text;  // the message, or the reason for the end
};

// A connection that carries text frames. It ends with one Closed or Failed event, or silently when it is destroyed.
class WebSocket {
public:
    virtual ~WebSocket() = default;

    // Held back while the socket is still connecting, and dropped once it has ended.
    virtual void Send(std::string text) = 0;
    // The oldest event not yet taken.
    virtual std::optional<SocketEvent> NextEvent() = 0;
};

class Network {
public:
    virtual ~Network() = default;

    virtual bool IsReachable() const = 0;
    [[nodiscard]] virtual PendingReply Send(HttpRequest request) = 0;
    // Blocks, for a few seconds at most: for what must be done before the application is suspended.
    virtual HttpReply SendAndWait(HttpRequest request) = 0;
    [[nodiscard]] virtual std::unique_ptr<WebSocket> Connect(const std::string& url) = 0;
};

}  // namespace kelmora
