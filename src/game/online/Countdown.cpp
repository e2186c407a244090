/*
 * Writes a number of seconds in the largest unit that fits, dropping the remainder: 90,000 gives 1
 * day, 3,599 gives 59 minutes.
 */
#include "game/online/Countdown.h"

#include <fmt/format.h>

namespace kelmora {
namespace {

constexpr std::int64_t kDay = 86'400;
constexpr std::int64_t kHour = 3'600;
constexpr std::int64_t kMinute = 60;

}  // namespace

std::string CountdownText(std::int64_t seconds) {
    if (seconds >= kDay) return fmt::format("{}天", seconds / kDay);
    if (seconds >= kHour) return fmt::format("{}小时", seconds / kHour);
    return fmt::format("{}分钟", seconds / kMinute);
}

}  // namespace kelmora
