// How long, and for how much, a peer may keep a client occupied. The times are real ones, not engine time.
#pragma once

#include <chrono>
#include <cstddef>

namespace kelmora {

struct NetworkLimits {
    std::chrono::milliseconds connect = std::chrono::seconds(10);
    std::chrono::milliseconds transfer = std::chrono::seconds(60);
    std::chrono::milliseconds blockingTransfer = std::chrono::seconds(5);
    // A socket pings a peer that has been silent for half of this, and gives up after all of it.
    std::chrono::milliseconds silence = std::chrono::seconds(60);
    std::size_t replyBytes = 32 << 20;
    std::size_t messageBytes = 1 << 20;
};

}  // namespace kelmora
