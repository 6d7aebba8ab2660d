#pragma once
// A loop on a stepped clock for engine tests: Step() advances the clock by exact seconds and runs
// one frame. The default frame is one fixed step long (0.02 s), so every frame has one fixed step.

#include <chrono>

#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/time/Clock.h"

namespace TestSupport {

class SteppedLoop {
public:
    static constexpr double FrameSeconds = Engine::Time::DefaultFixedDeltaTime;
    static constexpr std::chrono::seconds WorkerTimeout{30};

    void Step(int frames = 1, double secondsPerFrame = FrameSeconds) {
        for (int i = 0; i < frames; ++i) {
            clock.AdvanceSeconds(secondsPerFrame);
            loop.RunFrame();
        }
    }
    // Steps frames until the condition holds, for what waits on a worker thread (which takes real
    // time, whatever the stepped clock says); false once a generous wall-clock time has passed.
    template <class Condition>
    bool StepUntil(const Condition& condition, double secondsPerFrame = FrameSeconds) {
        const auto deadline = std::chrono::steady_clock::now() + WorkerTimeout;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step(1, secondsPerFrame);
        }
        return true;
    }
    Engine::Scene& ActiveScene() { return loop.Scenes().ActiveScene(); }
    Engine::SceneObject& Create(std::string name, Engine::SceneObject* parent = nullptr) {
        return parent ? parent->CreateChild(std::move(name)) : ActiveScene().CreateObject(std::move(name));
    }

    Engine::SteppedClock clock;
    Engine::Loop loop{clock};
};

}  // namespace TestSupport
