#pragma once
// A sleeper for paced loops on a stepped clock: a sleep moves the clock on by what was asked
// (plus an overshoot, as a real sleep may wake late) and is kept for the test to read.

#include <vector>

#include "engine/time/Clock.h"
#include "engine/time/FramePacer.h"

namespace TestSupport {

class SteppedSleeper final : public Engine::ISleeper {
public:
    explicit SteppedSleeper(Engine::SteppedClock& clock, double overshootSeconds = 0.0)
        : _clock(clock), _overshootSeconds(overshootSeconds) {}

    void SleepSeconds(double seconds) override {
        sleeps.push_back(seconds);
        _clock.AdvanceSeconds(seconds + _overshootSeconds);
    }

    std::vector<double> sleeps;

private:
    Engine::SteppedClock& _clock;
    double _overshootSeconds;
};

}  // namespace TestSupport
