// The program kelmora-server, serving a data folder for as long as the test holds it.
#pragma once

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <sys/types.h>

#include "support/engine/TemporaryFolder.h"

namespace kelmora::server {

inline std::string CommandLine(const TemporaryFolder& data, std::string_view arguments) {
    return fmt::format("'{}' {} --data '{}'", KELMORA_SERVER_PROGRAM, arguments, data.Path().string());
}

inline bool Succeeds(const TemporaryFolder& data, std::string_view arguments) {
    return std::system((CommandLine(data, arguments) + " 2>/dev/null").c_str()) == 0;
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
