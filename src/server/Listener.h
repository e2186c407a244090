// The server's only contact with the network: accepts connections, speaks HTTP and WebSocket, and hands what
// arrives to a Backend. The connections, the time, the version and the chat's lines are the listener's own thread's
// work; whatever needs the database runs on a DatabaseThread and hands its reply back.
#pragma once

#include <cstdint>
#include <memory>

namespace kelmora::server {

struct Backend;

class Listener {
public:
    // Serves at the address in the backend's options from now on; throws when that address cannot be had.
    explicit Listener(Backend& backend);
    // Drops every connection; a request that waits for the database gives up at once and changes nothing.
    ~Listener();

    std::uint16_t Port() const;

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

}  // namespace kelmora::server
