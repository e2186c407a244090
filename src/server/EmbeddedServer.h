// The whole server (game API, chat and object store) on threads of its own, one for the connections and one for the
// database, for as long as this object lives.
//
//     server::EmbeddedServer server({.dataFolder = data / "server"}, clock);
//     common.remoteUrl = common.endPoint = server.Url();
#pragma once

#include <memory>
#include <string>

#include "server/ServerOptions.h"

namespace kelmora {
class Clock;
}

namespace kelmora::server {

struct Backend;
class Listener;

class EmbeddedServer {
public:
    // Starts serving. `clock` is read from the server's threads and must outlive the server.
    EmbeddedServer(ServerOptions options, const Clock& clock);
    ~EmbeddedServer();

    // "http://HOST:PORT", the address of the API and of the object store alike. It survives a stop.
    std::string Url() const;

    bool IsRunning() const { return listener_ != nullptr; }
    // Drops every connection and closes the data. A request that waits for a lock of the database gives up at once and
    // changes nothing.
    void Stop();
    // Serves again on the same port. Throws std::runtime_error when the data or the address cannot be opened.
    void Start();

private:
    ServerOptions options_;
    const Clock& clock_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<Listener> listener_;
};

}  // namespace kelmora::server
