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
    // Open connections, in all and from one address; one more is turned away at once. A player's game holds its chat
    // socket and about one connection for its requests, so the cap in all leaves room for some 500 players at once.
    // Players behind one proxy, or on one machine, share its address, so one address may take three quarters of all:
    // some 380 players, while the last quarter stays open to the players from other addresses.
    // The total stays below the process's file descriptors, or the one turned away would get no answer at all.
    std::size_t connectionLimit = 1024;
    std::size_t connectionsPerAddress = 768;
    // How long a request may wait for the database while another program holds it; then it is answered 503.
    std::chrono::milliseconds databasePatience = std::chrono::seconds(5);

    // The version that games are asked to update to; empty stands for this build's own.
    std::string newestVersion;
    bool forceUpdate = false;
    bool newRolesAreVip = false;

    // Makes role ids repeat from run to run. Tokens and secrets never do.
    std::optional<std::uint64_t> roleIdSeed;
};

}  // namespace kelmora::server
