#pragma once
// Keeps a loop to its target frame rate. Before each frame the pacer waits, through a sleeper,
// until one frame interval has passed since the frame before was due, reading the time from the
// loop's clock; so an idle game costs little CPU. A frame that comes late starts the count again
// from now instead of hurrying through a burst of frames to catch up. The game sleeps its main
// thread; tests give a sleeper that moves a stepped clock.

namespace Engine {

class IClock;

class ISleeper {
public:
    virtual ~ISleeper() = default;
    virtual void SleepSeconds(double seconds) = 0;
};

// Sleeps the calling thread.
class ThreadSleeper final : public ISleeper {
public:
    void SleepSeconds(double seconds) override;
};

class FramePacer final {
public:
    FramePacer(const IClock& clock, ISleeper& sleeper);

    // Waits until the next frame is due at framesPerSecond (at least 1); the first call is due at once.
    void WaitForNextFrame(int framesPerSecond);

private:
    const IClock& _clock;
    ISleeper& _sleeper;
    bool _started = false;
    double _lastFrameAt = 0.0;  // when the frame before was due, on the clock
};

}  // namespace Engine
