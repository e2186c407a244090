// A server of one connection on a free loopback port, which behaves as well or as badly as its script says. It speaks
// in raw bytes and shares no protocol code with the clients that it tests.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <thread>

struct ssl_st;

namespace kelmora {

// Once the client has gone, reads give less than was asked for and writes do nothing.
class PeerConnection {
public:
    explicit PeerConnection(int socket) : socket_(socket) {}
    PeerConnection(const PeerConnection&) = delete;
    ~PeerConnection();

    // With a certificate that nobody vouches for.
    void StartTls();

    std::string Read(std::size_t count);
    void Write(std::string_view bytes);
    void StallUntilTheClientLeaves();

    // Head and body.
    std::string ReadRequest();
    void Reply(std::string_view status, std::string_view body, std::string_view headers = {});

    void AcceptWebSocket();
    // Frames of up to 125 bytes.
    void WriteFrame(int opcode, std::string_view payload);
    // Sends every text back and answers pings. True when the client left with a close frame.
    bool Echo();

private:
    int socket_;
    ssl_st* tls_ = nullptr;
};

class LoopbackPeer {
public:
    using Script = std::function<void(PeerConnection&)>;

    // Without a script the port is held but refuses connections.
    explicit LoopbackPeer(Script script);
    ~LoopbackPeer();

    std::string Address(std::string_view scheme) const;

private:
    int listener_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace kelmora
