// The program kelmora-server, serving a data folder for as long as the test holds it.
#pragma once

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include "support/engine/TemporaryFolder.h"

namespace kelmora::server {

inline std::string CommandLine(const TemporaryFolder& data, std::string_view arguments) {
    return fmt::format("'{}' {} --data '{}'", KELMORA_SERVER_PROGRAM, arguments, data.Path().string());
}

inline bool Succeeds(const TemporaryFolder& data, std::string_view arguments) {
    return std::system((CommandLine(data, arguments) + " 2>/dev/null").c_str()) == 0;
}

// A free port below the range that the system hands out by itself. A server that is to come back on its port after a
// kill takes one of these: in the meantime a test beside it, opening connections, may be handed a port of that range.
inline int PortForRestarts() {
    constexpr int kFirst = 20'000;
    constexpr int kCount = 10'000;  // the system's own range starts above them
    const int start = static_cast<int>(getpid()) % kCount;
    for (int step = 0; step < kCount; ++step) {
        const int port = kFirst + (start + step) % kCount;
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool free = bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        close(probe);
        if (free) return port;
    }
    throw std::runtime_error("no port is free");
}

class ServerProcess {
public:
    // Port 0 picks a free one. `before` is shell run first, such as a ulimit.
    ServerProcess(const TemporaryFolder& data, int port, std::string_view before = "") {
        const std::string serve = CommandLine(data, fmt::format("serve --listen 127.0.0.1:{}", port));
        output_ = popen(fmt::format("echo $$; {} exec {}", before, serve).c_str(), "r");
        if (std::fscanf(output_, "%d listening on http://127.0.0.1:%d", &id_, &port_) != 2) {
            throw std::runtime_error("the server did not start");
        }
    }
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess() {
        if (output_) End(SIGKILL);
    }

    int Id() const { return id_; }
    int Port() const { return port_; }
    std::string Url() const { return fmt::format("http://127.0.0.1:{}", port_); }

    // Gives the wait status.
    int End(int signal) {
        kill(id_, signal);
        return pclose(std::exchange(output_, nullptr));
    }

private:
    std::FILE* output_;
    pid_t id_ = 0;
    int port_ = 0;
};

}  // namespace kelmora::server
