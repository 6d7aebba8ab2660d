#pragma once
// A stepped loop with a float and a journal for tween tests.

#include <string>

#include <gtest/gtest.h>

#include "../Recorder.h"
#include "engine/tween/TweenManager.h"
#include "support/SteppedLoop.h"

namespace EngineTests {

class TweenTest : public ::testing::Test {
protected:
    static constexpr double Frame = TestSupport::SteppedLoop::FrameSeconds;

    // A Linear tween of value.
    Engine::Tween ValueTo(float end, double duration) {
        return tweens.To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Engine::Ease::Linear);
    }
    // Records every callback of a tween as "label.Event".
    Engine::Tween& Journaled(Engine::Tween& tween, const std::string& label) {
        return tween.OnStart([this, label] { journal.Add(label + ".Start"); })
            .OnUpdate([this, label] { journal.Add(label + ".Update"); })
            .OnComplete([this, label] { journal.Add(label + ".Complete"); })
            .OnKill([this, label] { journal.Add(label + ".Kill"); });
    }
    // Runs frames of the default length for seconds.
    void Play(double seconds) { world.Step(static_cast<int>(seconds / Frame + 0.5)); }

    TestSupport::SteppedLoop world;
    Engine::TweenManager& tweens = world.loop.Tweens();
    float value = 0.0f;
    Journal journal;
};

}  // namespace EngineTests
