/*
 * Owns a backend and the listener that serves it, and builds both anew at each start from the same
 * options.
 */
#include "server/EmbeddedServer.h"

#include <fmt/format.h>

#include "server/Backend.h"
#include "server/Listener.h"

namespace kelmora::server {

EmbeddedServer::EmbeddedServer(ServerOptions options, const Clock& clock)
    : options_(std::move(options)), clock_(clock) {
    Start();
}

EmbeddedServer::~EmbeddedServer() = default;

std::string EmbeddedServer::Url() const {
    const bool isIpv6 = options_.host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? '[' + options_.host + ']' : options_.host, options_.port);
}

void EmbeddedServer::Stop() {
    // The listener goes first, as its threads use the backend.
    listener_.reset();
    backend_.reset();
}

void EmbeddedServer::Start() {
    if (IsRunning()) return;
    backend_ = std::make_unique<Backend>(options_, clock_);
    listener_ = std::make_unique<Listener>(*backend_);
    // Keeps the port the system chose for port 0, so that Url and a later start use the same one.
    options_.port = listener_->Port();
}

}  // namespace kelmora::server
