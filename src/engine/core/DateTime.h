// A moment, to the second, with the offset from UTC of the clock that read it. Its text, also in JSON, is ISO 8601:
// "2026-03-01T08:30:00+08:00". The default one stands for "no date" and is written as null.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/JsonCodec.h"

namespace kelmora {

struct DateTime {
    std::int64_t unixSeconds = 0;
    int offsetSeconds = 0;

    // Drops a fraction of a second, and takes a text without an offset for UTC.
    static std::optional<DateTime> Parse(std::string_view text);

    bool IsSet() const { return unixSeconds != 0; }

    std::string ToString() const;
    // By a strftime pattern such as "%Y-%m-%d %H:%M", as its own clock showed it.
    std::string Format(const char* pattern) const;

    // The same moment is equal, whichever clock read it.
    bool operator==(const DateTime& other) const { return unixSeconds == other.unixSeconds; }
    std::strong_ordering operator<=>(const DateTime& other) const { return unixSeconds <=> other.unixSeconds; }
};

template <>
struct JsonCodec<DateTime> {
    static void Write(JsonWriter& writer, const DateTime& moment);
    static void Read(JsonValue json, DateTime& moment);
};

}  // namespace kelmora
