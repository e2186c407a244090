// The way into the server for a request: finds its handler, checks its token and turns any failure into a reply.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "server/Message.h"

namespace kelmora::server {

struct Backend;

// What a player is told when the server cannot answer for now: the database is held, too many connect at once, or a
// request failed.
inline constexpr const char* kBusyText = "服务器繁忙，请稍后再试";

// Runs `work` and turns what it throws into the reply the game expects: a rejection as it stands, a held database as
// 503 and any other fault as 500, logged under `where`. None when it throws nothing.
std::optional<Reply> RunGuarded(std::string_view where, const std::function<void()>& work);

// Never throws, whatever the request holds.
Reply Answer(Backend& backend, const Request& request);

// A rejection as the game expects it: an envelope whose code is the status.
Reply Failure(const Rejection& rejection);

// How many bytes of body may be read before the request's token or signature has been checked: enough for any
// record, and so for a login, which has neither.
inline constexpr std::size_t kFirstBodyAllowance = 64 * 1024;

// How many bytes of body may follow a request's header once its sender is known.
std::size_t BodyLimit(const Request& header);

// Whether a request's header must be screened before more than the first allowance of its body is read, or before
// its sender is told to go on. Screening uses the database.
bool IsScreened(const Request& header);

// For a screened request that would send more than the first allowance, or asks to be told to go on: the refusal
// that its header alone earns, such as for a missing token, or none when its body may come. Never throws.
std::optional<Reply> RefusalBeforeBody(Backend& backend, const Request& header);

// Whether the answer to a request reads or writes the database, and so may have to wait for it.
bool UsesDatabase(const Request& header);

// The token, good or bad, of a request for the chat; none for a request of any other kind.
std::optional<std::string> ChatTokenOf(const Request& header);

}  // namespace kelmora::server
