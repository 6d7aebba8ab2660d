/*
 * Provides the system and the stepped clock, and a stopwatch that sums finished stretches and adds
 * the running one when read. Elapsed time comes from the monotonic reading, so setting the wall
 * clock does not disturb it.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Engine {

double SystemClock::MonotonicSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::UtcNowTicks() const {
    using namespace std::chrono;
    auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return UnixEpochTicks + sinceEpoch / 100;
}

int64_t SystemClock::UtcOffsetTicks(int64_t utcTicks) const {
    // The C library works in whole seconds from 1970, so the ticks are rebased and the fraction
    // dropped.
    std::time_t seconds = static_cast<std::time_t>((utcTicks - UnixEpochTicks) / TicksPerSecond);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    // tm_gmtoff is in seconds east of UTC: 3600 becomes 36,000,000,000 ticks.
    return static_cast<int64_t>(local.tm_gmtoff) * TicksPerSecond;
}

void SteppedClock::AdvanceSeconds(double seconds) {
    if (seconds < 0) seconds = 0;  // a monotonic clock never goes back
    _monotonic += seconds;
    _utcTicks += static_cast<int64_t>(std::llround(seconds * static_cast<double>(TicksPerSecond)));
}

IClock*& ClockSlot() { return DefaultedSlot<IClock, SystemClock>(); }

// The clock is chosen once, here. Installing another current clock later does not affect this
// stopwatch, and the chosen one must outlive it.
Stopwatch::Stopwatch() : _clock(&CurrentClock()) {}
Stopwatch::Stopwatch(const IClock& clock) : _clock(&clock) {}

Stopwatch Stopwatch::StartNew() {
    Stopwatch watch;
    watch.Start();
    return watch;
}

void Stopwatch::Start() {
    // A second Start keeps the first start time, so no elapsed time is lost.
    if (_running) return;
    _startedAt = _clock->MonotonicSeconds();
    _running = true;
}

void Stopwatch::Stop() {
    if (!_running) return;
    _accumulated += _clock->MonotonicSeconds() - _startedAt;
    _running = false;
}

void Stopwatch::Reset() {
    _accumulated = 0.0;
    _running = false;
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

double Stopwatch::ElapsedSeconds() const {
    double total = _accumulated;
    if (_running) total += _clock->MonotonicSeconds() - _startedAt;
    return total;
}

int64_t Stopwatch::ElapsedMilliseconds() const {
    return static_cast<int64_t>(std::floor(ElapsedSeconds() * 1000.0));
}

}  // namespace Engine
