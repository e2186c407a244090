/*
 * Converts between ISO 8601 text and a moment kept as UTC seconds plus an offset. Parsing checks
 * the shape of the text before reading numbers at fixed positions, then subtracts the offset;
 * formatting adds it back. The JSON codec builds on both and uses null for no date.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <ctime>

#include <fmt/format.h>

namespace kelmora {
namespace {

namespace chrono = std::chrono;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

// In a shape, 0 stands for any digit.
constexpr std::string_view kWallClockShape = "0000-00-00T00:00:00";
constexpr std::string_view kOffsetShape = "00:00";

// The lengths must match too, so text that is cut short or has something behind it fails.
bool HasShape(std::string_view text, std::string_view shape) {
    return std::ranges::equal(text, shape,
                              [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; });
}

// Reads up to the first character that is not a digit. The shape has to be checked first, since a
// failed read would pass as 0.
int NumberAt(std::string_view text, std::size_t position) {
    int number = 0;
    std::from_chars(text.data() + position, text.data() + text.size(), number);
    return number;
}

std::optional<int> SecondsOfDay(int hours, int minutes, int seconds) {
    // The last second accepted is 23:59:59, so a leap second written as 60 is refused.
    if (hours >= 24 || minutes >= 60 || seconds >= 60) return std::nullopt;
    return hours * kHour + minutes * kMinute + seconds;
}

std::optional<std::int64_t> ParseWallClock(std::string_view text) {
    if (!HasShape(text, kWallClockShape)) return std::nullopt;
    const auto date = chrono::year(NumberAt(text, 0)) / NumberAt(text, 5) / NumberAt(text, 8);
    const auto time = SecondsOfDay(NumberAt(text, 11), NumberAt(text, 14), NumberAt(text, 17));
    // The shape lets through dates such as 2026-02-30; the calendar check refuses them.
    if (!date.ok() || !time) return std::nullopt;
    return chrono::seconds(chrono::sys_days(date).time_since_epoch()).count() + *time;
}

// "-05:30" gives -(5 * 3600 + 30 * 60) = -19800. The positions passed to NumberAt count the sign.
std::optional<int> ParseOffset(std::string_view text) {
    if (text.empty() || text == "Z") return 0;
    if ((text[0] != '+' && text[0] != '-') || !HasShape(text.substr(1), kOffsetShape)) return std::nullopt;
    const auto size = SecondsOfDay(NumberAt(text, 1), NumberAt(text, 4), 0);
    if (!size) return std::nullopt;
    return text[0] == '-' ? -*size : *size;
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // A shorter text fails the shape check, so the prefix removed below is known to be there.
    const auto wallClock = ParseWallClock(text.substr(0, kWallClockShape.size()));
    if (!wallClock) return std::nullopt;

    text.remove_prefix(kWallClockShape.size());
    // ".250Z" leaves "Z". When digits run to the end nothing is found, and the minimum removes the
    // whole rest.
    if (text.starts_with('.')) text.remove_prefix(std::min(text.find_first_not_of("0123456789", 1), text.size()));
    const auto offset = ParseOffset(text);
    if (!offset) return std::nullopt;
    // The wall clock was read as if it were UTC: 08:30 at +08:00 loses 28,800 seconds and becomes
    // 00:30 UTC.
    return DateTime{*wallClock - *offset, *offset};
}

std::string DateTime::ToString() const {
    // Hours and minutes are split from the size alone, or each would carry its own minus sign:
    // -19800 gives 5 and 30.
    const int size = std::abs(offsetSeconds);
    // Padded by hand: strftime writes the year 1 as "1", which would not read back.
    return fmt::format("{:0>{}}{}{:02}:{:02}", Format("%Y-%m-%dT%H:%M:%S"), kWallClockShape.size(),
                       offsetSeconds < 0 ? '-' : '+', size / kHour, size % kHour / kMinute);
}

std::string DateTime::Format(const char* pattern) const {
    // Shifting by the offset and then splitting as UTC shows the time of the moment's own clock,
    // whatever the device's time zone.
    const std::time_t wallClock = unixSeconds + offsetSeconds;
    std::tm fields{};
    gmtime_r(&wallClock, &fields);
    std::array<char, 128> text;
    // A result that does not fit the buffer has length 0 and comes back as an empty string.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

void JsonCodec<DateTime>::Write(JsonWriter& writer, const DateTime& moment) {
    moment.IsSet() ? writer.Symbol(moment.ToString()) : writer.Null();
}

void JsonCodec<DateTime>::Read(JsonValue json, DateTime& moment) {
    const std::optional<DateTime> read = json.IsNull() ? DateTime() : DateTime::Parse(json.AsString());
    // Thrown before the assignment, so a malformed text leaves `moment` as it was.
    if (!read) throw JsonError("expected a date and time");
    moment = *read;
}

}  // namespace kelmora
