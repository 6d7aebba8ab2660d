#pragma once
// Drives task frames without the loop: a stepped clock, the frame time, the hooks and a
// scheduler registered for the Resume and EndOfFrame phases.

#include "engine/Clock.h"
#include "engine/FramePhases.h"
#include "engine/TaskScheduler.h"
#include "engine/Time.h"

namespace TestSupport {

class TaskFrames {
public:
    static constexpr double FrameSeconds = 0.1;

    TaskFrames() {
        hooks.Add(Engine::FramePhase::Resume, &scheduler);
        hooks.Add(Engine::FramePhase::EndOfFrame, &scheduler);
    }

    void Step(double seconds = FrameSeconds) {
        clock.AdvanceSeconds(seconds);
        time.BeginFrame();
        hooks.Run(Engine::FramePhase::Resume);
        hooks.Run(Engine::FramePhase::EndOfFrame);
    }

    void Steps(int count, double seconds = FrameSeconds) {
        for (int i = 0; i < count; ++i) Step(seconds);
    }

    Engine::SteppedClock clock;
    Engine::Time time{clock};
    Engine::FramePhaseHooks hooks;
    Engine::TaskScheduler scheduler{time};
};

}  // namespace TestSupport
