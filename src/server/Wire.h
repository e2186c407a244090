// How the game and the server talk: scrambled JSON in a request's body, an envelope in the reply's.
#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "game/foundation/ResData.h"
#include "server/Message.h"

namespace kelmora::server {

// The JSON text that a request carries. Throws a Rejection when there is none.
std::string PlainBody(const Request& request);

template <class T>
T ReadBody(const Request& request) {
    auto value = TryFromJson<T>(PlainBody(request));
    if (!value) throw Malformed();
    return std::move(*value);
}

// None unless the whole text is one decimal number.
std::optional<int> ParseNumber(std::string_view text);

// Texts that other players are sent have a size in bytes that no real game exceeds.
inline constexpr std::size_t kNameLimit = 192;
void RequireAtMost(std::size_t limit, std::string_view text);

// With the offset of the server's own calendar.
DateTime DateOf(std::int64_t unixSeconds);

Reply JsonReply(Status status, std::string json);

template <class T>
Reply Success(T data) {
    return JsonReply(Status::Ok, ToJson(ResData<T>{.data = std::move(data)}));
}

// A success without data.
Reply Success();

}  // namespace kelmora::server
