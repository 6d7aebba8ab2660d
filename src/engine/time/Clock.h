#pragma once
// The source of time. Frame timing reads a monotonic clock; dates read the wall clock in
// ticks (100 ns since 0001-01-01 00:00:00 UTC) and the local time zone's offset.
// Tests install a SteppedClock and move both freely.

#include <cstdint>

#include "engine/ScopedReplacement.h"

namespace Engine {

inline constexpr int64_t TicksPerSecond = 10'000'000;
inline constexpr int64_t TicksPerMillisecond = 10'000;
// Ticks from 0001-01-01 to the Unix epoch 1970-01-01.
inline constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

// Ticks of a POSIX time (seconds and nanoseconds since the Unix epoch, as file times are kept).
inline constexpr int64_t TicksFromUnixTime(int64_t seconds, int64_t nanoseconds) {
    constexpr int64_t nanosecondsPerTick = 100;
    return UnixEpochTicks + seconds * TicksPerSecond + nanoseconds / nanosecondsPerTick;
}

class IClock {
public:
    virtual ~IClock() = default;
    // Seconds since an arbitrary origin; never goes backwards.
    virtual double MonotonicSeconds() const = 0;
    // Wall clock, UTC, in ticks since 0001-01-01.
    virtual int64_t UtcNowTicks() const = 0;
    // Offset of local time from UTC at the given UTC instant (time zone and daylight saving).
    virtual int64_t UtcOffsetTicks(int64_t utcTicks) const = 0;
};

class SystemClock final : public IClock {
public:
    double MonotonicSeconds() const override;
    int64_t UtcNowTicks() const override;
    int64_t UtcOffsetTicks(int64_t utcTicks) const override;
};

// A clock that moves only when told to. Advancing moves the monotonic and the wall clock
// together; the wall clock and the time zone can also be set on their own.
class SteppedClock final : public IClock {
public:
    // Starts at 2026-01-01 12:00:00 UTC with a zero offset unless set otherwise.
    static constexpr int64_t DefaultUtcTicks = 639'028'224'000'000'000 + 12 * 3600 * TicksPerSecond;

    double MonotonicSeconds() const override { return _monotonic; }
    int64_t UtcNowTicks() const override { return _utcTicks; }
    int64_t UtcOffsetTicks(int64_t) const override { return _offsetTicks; }

    void AdvanceSeconds(double seconds);
    void SetUtcNowTicks(int64_t ticks) { _utcTicks = ticks; }
    void SetUtcOffsetTicks(int64_t offsetTicks) { _offsetTicks = offsetTicks; }

private:
    double _monotonic = 0.0;
    int64_t _utcTicks = DefaultUtcTicks;
    int64_t _offsetTicks = 0;
};

// The clock that dates and stopwatches read when they are given none. The system clock unless
// a test installs another with ScopedCurrentClock.
IClock*& ClockSlot();
inline IClock& CurrentClock() { return *ClockSlot(); }
using ScopedCurrentClock = ScopedReplacement<IClock, &ClockSlot>;

// Measures elapsed wall time in milliseconds on a clock (the current clock by default).
class Stopwatch final {
public:
    Stopwatch();
    explicit Stopwatch(const IClock& clock);
    static Stopwatch StartNew();

    void Start();
    void Stop();
    void Reset();
    void Restart();
    bool IsRunning() const { return _running; }
    int64_t ElapsedMilliseconds() const;
    double ElapsedSeconds() const;

private:
    const IClock* _clock;
    double _startedAt = 0.0;
    double _accumulated = 0.0;
    bool _running = false;
};

}  // namespace Engine
