#include "engine/time/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/time/Clock.h"

namespace Engine {

void ThreadSleeper::SleepSeconds(double seconds) {
    if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

FramePacer::FramePacer(const IClock& clock, ISleeper& sleeper) : _clock(clock), _sleeper(sleeper) {}

void FramePacer::WaitForNextFrame(int framesPerSecond) {
    const double now = _clock.MonotonicSeconds();
    if (!_started) {
        _started = true;
        _lastFrameAt = now;
        return;
    }
    const double due = _lastFrameAt + 1.0 / std::max(framesPerSecond, 1);
    if (due <= now) {
        _lastFrameAt = now;  // late: no catching up
        return;
    }
    _sleeper.SleepSeconds(due - now);
    // Counted from when the frame was due, not from when the sleep ended: a sleep that overshoots
    // a little shortens the next one, so the rate holds on average.
    _lastFrameAt = due;
}

}  // namespace Engine
