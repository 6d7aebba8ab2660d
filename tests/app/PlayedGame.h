#pragma once
// The real game run headless on a stepped clock and played by a script, as a player would: each
// step is tried once per frame, at the frame's end, until it reports done (a step waits for what
// the player would see, then taps). Taps are mouse presses and releases one frame apart. The run
// ends when the script is done, or when a step has waited longer than its frames (its name is
// kept in failedStep). Steps run inside the run, so they see its services. Ad breaks and
// interstitials that come in the script's way are played through as a player does, the script
// waiting meanwhile (see AdBreaks.h); a test that plays them itself turns that off.
// A promo popup in the way is closed with its close button, as a player does (PromosInTheWay),
// unless the test turns closePromos off to meet the promo itself.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "AdBreaks.h"
#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "engine/FramePhases.h"
#include "engine/Loop.h"
#include "engine/Math.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/time/Clock.h"
#include "PromosInTheWay.h"

namespace AppTests {

class PlayedGame final : public Engine::IFramePhaseHandler {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;
    static constexpr int DefaultStepFrames = 600;

    // A step returns true when it is done.
    void Then(std::string name, std::function<bool()> step, int maxFrames = DefaultStepFrames) {
        _steps.push_back({std::move(name), std::move(step), maxFrames});
    }
    // Waits the frames, then is done.
    void Wait(int frames) {
        auto left = std::make_shared<int>(frames);
        Then("wait", [left] { return --*left <= 0; }, frames + 1);
    }

    int Run(Tintora::App::AppOptions options) {
        return Tintora::App::RunGame(options, clock, [this, options](Engine::Loop& loop) {
            _loop = &loop;
            loop.UserInput().SetSource(&input);
            // The window's event pump tells the input the screen's size (for the mirrored
            // second finger of Left Shift); the script stands in for the pump.
            loop.UserInput().SetScreenSize(options.screenWidth, options.screenHeight);
            loop.Hooks().Add(Engine::FramePhase::Destroy, this);
        });
    }

    void Tap(Engine::Vector2 position) {
        input.MouseDown(position);
        input.NextFrame();
        input.MouseUp(position);
        input.NextFrame();
    }
    Engine::Loop& Loop() const { return *_loop; }

    bool Finished() const { return _next == _steps.size(); }
    const std::string& FailedStep() const { return _failedStep; }
    int Frames() const { return _frames; }

    void OnFramePhase(Engine::FramePhase) override {
        ++_frames;
        clock.AdvanceSeconds(FrameSeconds);
        if (watch) watch();
        if (Finished() || !_failedStep.empty()) return;
        if (playThroughAds && adBreaks.Step([this](Engine::Vector2 at) { Tap(at); })) return;
        if (closePromos && _promos.Step(*_loop, [this](Engine::Vector2 at) { Tap(at); })) return;
        Step& step = _steps[_next];
        if (step.done()) {
            ++_next;
            _stepFrames = 0;
            if (Finished()) _loop->Quit();
        } else if (++_stepFrames > step.maxFrames) {
            _failedStep = step.name;
            _loop->Quit();
        }
    }

    Engine::SteppedClock clock;
    Engine::ScriptedInputSource input;
    // Called at the end of every frame, before the step.
    std::function<void()> watch;
    // Ad breaks and interstitials in the script's way are played through; what was closed is kept.
    bool playThroughAds = true;
    AdBreaks adBreaks;
    bool closePromos = true;
    // The promos closed on the way, in order.
    const std::vector<std::string>& PromosClosed() const { return _promos.closed; }

private:
    struct Step {
        std::string name;
        std::function<bool()> done;
        int maxFrames;
    };

    PromosInTheWay _promos;
    std::vector<Step> _steps;
    size_t _next = 0;
    int _stepFrames = 0;
    int _frames = 0;
    std::string _failedStep;
    Engine::Loop* _loop = nullptr;
};

}  // namespace AppTests
