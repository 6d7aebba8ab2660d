/*
 * Turns clock readings into per-frame deltas and banks the scaled delta until it covers whole
 * fixed steps. BeginFrame has to run before TakeFixedSteps, because it fills the accumulator that
 * the latter drains. The setters touch no time already counted; they only change what later calls
 * compute.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/text/NumberText.h"

namespace Engine {

Time::Time(const IClock& clock)
    : _clock(&clock), _startMonotonic(clock.MonotonicSeconds()), _lastMonotonic(_startMonotonic) {}

void Time::BeginFrame() {
    const double now = _clock->MonotonicSeconds();
    // A clock reading earlier than the last one gives a zero delta, so time never runs backwards.
    _unscaledDeltaTime = std::max(0.0, now - _lastMonotonic);
    _lastMonotonic = now;
    // The cap comes before the scale: a 0.5 s hitch at scale 2 gives 1/3 * 2, about 0.667 s.
    _deltaTime = std::min(_unscaledDeltaTime, _maximumDeltaTime) * _timeScale;
    _unscaledTime += _unscaledDeltaTime;
    _gameTime += _deltaTime;
    _fixedAccumulator += _deltaTime;
    ++_frameCount;
}

int Time::TakeFixedSteps() {
    // A tiny tolerance keeps 0.1 s / 0.02 s from losing a step to rounding.
    constexpr double Tolerance = 1e-9;
    int steps = 0;
    // What is left over carries into the next frame: 0.05 s at a 0.02 s step gives 2 steps and
    // keeps 0.01 s.
    while (_fixedAccumulator + Tolerance >= _fixedDeltaTime) {
        _fixedAccumulator -= _fixedDeltaTime;
        _fixedTime += _fixedDeltaTime;
        ++steps;
    }
    return steps;
}

double Time::RealTimeSinceStartup() const { return _clock->MonotonicSeconds() - _startMonotonic; }

void Time::SetTimeScale(double scale) {
    if (scale < 0.0) {
        Log::Warning("Time: time scale can't be negative, set to 0");
        scale = 0.0;
    }
    _timeScale = scale;
}

void Time::SetFixedDeltaTime(double seconds) {
    if (seconds <= 0.0) {
        Log::Warning("Time: fixed delta time must be positive, kept " + NumberText::FromDouble(_fixedDeltaTime));
        return;
    }
    _fixedDeltaTime = seconds;
}

void Time::SetMaximumDeltaTime(double seconds) {
    if (seconds <= 0.0) {
        Log::Warning("Time: maximum delta time must be positive, kept " + NumberText::FromDouble(_maximumDeltaTime));
        return;
    }
    _maximumDeltaTime = seconds;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond < 1) {
        Log::Warning("Time: target frame rate must be positive, set to " + NumberText::FromInt64(DefaultTargetFrameRate));
        framesPerSecond = DefaultTargetFrameRate;
    }
    _targetFrameRate = framesPerSecond;
}

}  // namespace Engine
