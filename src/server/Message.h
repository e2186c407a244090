// A request and its reply, free of sockets and of the HTTP library, so that every handler is a plain function.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/io/Url.h"

namespace kelmora::server {

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    Conflict = 409,
    TooLarge = 413,
    TooManyRequests = 429,
    InternalError = 500,
    Unavailable = 503,
};

struct Request {
    std::string method;
    // The path and query as they were sent, still percent-encoded.
    std::string target;
    // Names are in lower case.
    NamedValues headers;
    std::string body;

    std::string_view Path() const;
    // The decoded parameters; throws a Rejection when one is malformed.
    NamedValues Query() const;
};

struct Reply {
    Status status = Status::Ok;
    NamedValues headers;
    std::string body;
};

// Thrown by a handler to turn its request down. The open transaction rolls back, so nothing has changed.
class Rejection : public std::runtime_error {
public:
    Rejection(Status status, const std::string& text) : std::runtime_error(text), status(status) {}

    Status status;
};

// For a request that cannot be understood.
Rejection Malformed();

// A copy of the value under `name`, or the empty text.
std::string ValueOf(const NamedValues& values, std::string_view name);

}  // namespace kelmora::server
