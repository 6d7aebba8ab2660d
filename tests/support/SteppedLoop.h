#pragma once
// A loop on a stepped clock for engine tests: Step() advances the clock by exact seconds and runs
// one frame. The default frame is one fixed step long (0.02 s), so every frame has one fixed step.

#include "engine/Clock.h"
#include "engine/Loop.h"
#include "engine/Scene.h"

namespace TestSupport {

class SteppedLoop {
public:
    static constexpr double FrameSeconds = Engine::Time::DefaultFixedDeltaTime;

    void Step(int frames = 1, double secondsPerFrame = FrameSeconds) {
        for (int i = 0; i < frames; ++i) {
            clock.AdvanceSeconds(secondsPerFrame);
            loop.RunFrame();
        }
    }
    Engine::Scene& ActiveScene() { return loop.Scenes().ActiveScene(); }
    Engine::SceneObject& Create(std::string name, Engine::SceneObject* parent = nullptr) {
        return parent ? parent->CreateChild(std::move(name)) : ActiveScene().CreateObject(std::move(name));
    }

    Engine::SteppedClock clock;
    Engine::Loop loop{clock};
};

}  // namespace TestSupport
