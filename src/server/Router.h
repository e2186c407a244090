// The way into the server for a request: finds its handler, checks its token and turns any failure into a reply.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "server/Message.h"

namespace kelmora::server {

struct Backend;

// Never throws, whatever the request holds.
Reply Answer(Backend& backend, const Request& request);

// A rejection as the game expects it: an envelope whose code is the status.
Reply Failure(const Rejection& rejection);

// How many bytes of body may follow a request's header.
std::size_t BodyLimit(const Request& header);

// The token, good or bad, of a request for the chat; none for a request of any other kind.
std::optional<std::string> ChatTokenOf(const Request& header);

}  // namespace kelmora::server
