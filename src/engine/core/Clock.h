// The device's wall clock. Due times and daily limits come from it; waits run in engine time instead.
#pragma once

#include <atomic>
#include <cstdint>

namespace kelmora {

// A moment as the device's calendar shows it.
struct LocalTime {
    int year = 0;
    int month = 0;  // from 1
    int day = 0;    // from 1
    int hour = 0;
    int minute = 0;
    int second = 0;
    int utcOffsetSeconds = 0;

    static LocalTime At(int64_t unixSeconds);
};

class Clock {
public:
    virtual ~Clock() = default;

    // Unix seconds.
    virtual int64_t Now() const = 0;
    LocalTime Local() const { return LocalTime::At(Now()); }
};

class SystemClock final : public Clock {
public:
    int64_t Now() const override;
};

// A clock that moves only when told to. Other threads may read it.
class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t unixSeconds) { Set(unixSeconds); }

    int64_t Now() const override;
    void Set(int64_t unixSeconds);
    // `seconds` may be negative.
    void Advance(double seconds);

private:
    std::atomic<int64_t> nanoseconds_;
};

}  // namespace kelmora
