#pragma once
// Drives task frames without the loop: a stepped clock, the frame time, the hooks and a
// scheduler registered for the Resume and EndOfFrame phases.

#include <exception>
#include <string>

#include "engine/FramePhases.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace TestSupport {

// The what() of a captured exception; empty for one that is not a std::exception.
inline std::string ExceptionMessage(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return {};
    }
}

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
