// The server's only contact with the network: accepts connections, speaks HTTP and WebSocket, and hands what
// arrives to a Backend. All of it, the handlers included, runs on the listener's one thread, so nothing needs a lock.
#pragma once

#include <cstdint>
#include <memory>

namespace kelmora::server {

struct Backend;

class Listener {
public:
    // Serves at the address in the backend's options from now on; throws when that address cannot be had.
    explicit Listener(Backend& backend);
    // Finishes the request in hand, then drops every connection.
    ~Listener();

    std::uint16_t Port() const;

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

}  // namespace kelmora::server
