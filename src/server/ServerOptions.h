// What an operator decides about a server. The defaults suit the one that the game runs for itself.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace kelmora::server {

struct ServerOptions {
    // Made when missing. With no folder the state lives in memory and ends when the server stops.
    std::filesystem::path dataFolder;

    std::string host = "127.0.0.1";
    // 0 picks a free port.
    std::uint16_t port = 0;
    // How long a connection may take over a request's header, its body, or the reply.
    std::chrono::milliseconds patience = std::chrono::seconds(30);

    // The version that games are asked to update to; empty stands for this build's own.
    std::string newestVersion;
    bool forceUpdate = false;
    bool newRolesAreVip = false;

    // Makes role ids repeat from run to run. Tokens and secrets never do.
    std::optional<std::uint64_t> roleIdSeed;
};

}  // namespace kelmora::server
