// A connection that sends bytes as they are given, as a client of our own never would: from any loopback address,
// a header without its body, or more body than anyone should.
#pragma once

#include <array>
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/io/Url.h"
#include "server/Message.h"

namespace kelmora::server {

class RawConnection {
public:
    // From `source`, which may be any address of the loopback network.
    explicit RawConnection(const std::string& serverUrl, const char* source = "127.0.0.1")
        : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        const timeval patience{.tv_sec = 20};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        sockaddr_in from{.sin_family = AF_INET};
        inet_pton(AF_INET, source, &from.sin_addr);
        const sockaddr_in to{AF_INET, htons(Url::Parse(serverUrl)->port), {htonl(INADDR_LOOPBACK)}};
        if (bind(socket_, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
            connect(socket_, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
            close(socket_);
            throw std::runtime_error(fmt::format("cannot connect from {}", source));
        }
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { close(socket_); }

    // False once the server takes no more.
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(sent);
        }
        return true;
    }

    // One reply: its header and the body that the header announces. Empty when the server hangs up first.
    std::string ReadReply() {
        std::size_t headerEnd = std::string::npos;
        while ((headerEnd = received_.find("\r\n\r\n")) == std::string::npos) {
            if (!Receive()) return std::exchange(received_, {});
        }
        headerEnd += 4;
        std::size_t length = 0;
        if (const std::size_t field = received_.find("Content-Length: "); field < headerEnd) {
            std::from_chars(received_.data() + field + 16, received_.data() + headerEnd, length);
        }
        while (received_.size() < headerEnd + length && Receive()) {
        }
        std::string reply = received_.substr(0, headerEnd + length);
        received_.erase(0, reply.size());
        return reply;
    }

    // Whatever comes until the server hangs up.
    std::string ReadToEnd() {
        while (Receive()) {
        }
        return std::exchange(received_, {});
    }

    // Sends the request with its body, and reads the reply to it.
    Reply Exchange(const Request& request) {
        std::string bytes = fmt::format("{} {} HTTP/1.1\r\nHost: here\r\nContent-Length: {}\r\n", request.method,
                                        request.target, request.body.size());
        for (const auto& [name, value] : request.headers) bytes += fmt::format("{}: {}\r\n", name, value);
        Send(bytes + "\r\n" + request.body);

        const std::string reply = ReadReply();
        int status = 0;
        if (reply.starts_with("HTTP/1.1 ")) std::from_chars(reply.data() + 9, reply.data() + reply.size(), status);
        const std::size_t bodyStart = reply.find("\r\n\r\n");
        return {static_cast<Status>(status), {}, bodyStart == std::string::npos ? "" : reply.substr(bodyStart + 4)};
    }

private:
    bool Receive() {
        std::array<char, 64 * 1024> chunk;
        const ssize_t count = read(socket_, chunk.data(), chunk.size());
        if (count <= 0) return false;
        received_.append(chunk.data(), count);
        return true;
    }

    int socket_;
    std::string received_;
};

}  // namespace kelmora::server
