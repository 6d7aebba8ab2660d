#pragma once
// Frame timing: scaled and unscaled deltas, time scale, game and real time, the fixed step and
// the target frame rate. One Time belongs to the loop; it reads an injectable clock.

#include <cstdint>

#include "engine/time/Clock.h"

namespace Engine {

class Time final {
public:
    static constexpr double DefaultFixedDeltaTime = 0.02;
    // A long hitch (a breakpoint, the app in the background) is not replayed as game time.
    static constexpr double DefaultMaximumDeltaTime = 1.0 / 3.0;
    static constexpr int DefaultTargetFrameRate = 60;

    explicit Time(const IClock& clock);

    // Called by the loop once at the start of every frame: reads the clock and derives the deltas.
    void BeginFrame();
    // Called by the loop after BeginFrame: how many fixed steps are due this frame.
    int TakeFixedSteps();

    // Seconds of the frame, scaled by the time scale and capped by the maximum delta.
    double DeltaTime() const { return _deltaTime; }
    // Seconds of the frame as the clock measured them.
    double UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    // Game time at the start of this frame (scaled; stands still at time scale 0).
    double GameTime() const { return _gameTime; }
    // Unscaled time at the start of this frame.
    double UnscaledTime() const { return _unscaledTime; }
    // Real time since the loop started, read live from the clock.
    double RealTimeSinceStartup() const;
    // Fixed-step game time; during FixedUpdate it is the time of the step being run.
    double FixedTime() const { return _fixedTime; }

    double TimeScale() const { return _timeScale; }
    // Negative scales are refused (set to 0) with a warning.
    void SetTimeScale(double scale);

    double FixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(double seconds);
    double MaximumDeltaTime() const { return _maximumDeltaTime; }
    void SetMaximumDeltaTime(double seconds);

    int TargetFrameRate() const { return _targetFrameRate; }
    // The target stays positive: a value below 1 falls back to the default, with a warning.
    void SetTargetFrameRate(int framesPerSecond);

    // Frames begun so far; 1 during the first frame.
    int64_t FrameCount() const { return _frameCount; }

    const IClock& Clock() const { return *_clock; }

private:
    const IClock* _clock;
    double _startMonotonic;
    double _lastMonotonic;
    double _deltaTime = 0.0;
    double _unscaledDeltaTime = 0.0;
    double _gameTime = 0.0;
    double _unscaledTime = 0.0;
    double _fixedTime = 0.0;
    double _fixedAccumulator = 0.0;
    double _timeScale = 1.0;
    double _fixedDeltaTime = DefaultFixedDeltaTime;
    double _maximumDeltaTime = DefaultMaximumDeltaTime;
    int _targetFrameRate = DefaultTargetFrameRate;
    int64_t _frameCount = 0;
};

}  // namespace Engine
