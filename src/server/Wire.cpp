/*
 * Unscrambles request bodies, parses numbers from text and wraps JSON in replies; a bad body or an
 * overlong text ends in a thrown rejection, a bad number in an empty result.
 */
#include "server/Wire.h"

#include <charconv>

#include "engine/core/Clock.h"
#include "game/foundation/UtilScramble.h"

namespace kelmora::server {

std::string PlainBody(const Request& request) {
    auto json = Util::Decode(request.body);
    if (!json || *json == "null") throw Malformed();
    return std::move(*json);
}

// from_chars takes neither leading spaces nor a plus. "-5" gives -5, while "12a" stops before the
// end and "99999999999" overflows, so both give none.
std::optional<int> ParseNumber(std::string_view text) {
    int number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc() || end != last) return std::nullopt;
    return number;
}

void RequireAtMost(std::size_t limit, std::string_view text) {
    if (text.size() > limit) throw Rejection(Status::BadRequest, "内容过长");
}

DateTime DateOf(std::int64_t unixSeconds) {
    return {unixSeconds, LocalTime::At(unixSeconds).utcOffsetSeconds};
}

Reply JsonReply(Status status, std::string json) {
    return {status, {{"Content-Type", "application/json; charset=utf-8"}}, std::move(json)};
}

Reply Success() {
    return Success(NoData());
}

}  // namespace kelmora::server
