/*
 * Reads the system's time, or a time set by hand and kept in nanoseconds so that fractions of a
 * second add up between frames.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace kelmora {
namespace {

constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;

}  // namespace

LocalTime LocalTime::At(int64_t unixSeconds) {
    const std::time_t moment = unixSeconds;
    std::tm parts{};
    localtime_r(&moment, &parts);
    // The C library counts years from 1900 and months from 0.
    return {parts.tm_year + 1900,
            parts.tm_mon + 1,
            parts.tm_mday,
            parts.tm_hour,
            parts.tm_min,
            parts.tm_sec,
            static_cast<int>(parts.tm_gmtoff)};
}

int64_t SystemClock::Now() const {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

int64_t ManualClock::Now() const {
    return nanoseconds_ / kNanosecondsPerSecond;
}

void ManualClock::Set(int64_t unixSeconds) {
    nanoseconds_ = unixSeconds * kNanosecondsPerSecond;
}

// A sixtieth of a second becomes 16,666,667 ns, and sixty of them 1,000,000,020. Rounded down they
// would reach only 999,999,960, and Now would still show the old second.
void ManualClock::Advance(double seconds) {
    // Rounded up, so that sixty frames of a sixtieth make a whole second.
    nanoseconds_ += static_cast<int64_t>(std::ceil(seconds * kNanosecondsPerSecond));
}

}  // namespace kelmora
