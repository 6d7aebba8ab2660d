#include "engine/Loop.h"

#include <chrono>
#include <thread>
#include <vector>

#include "engine/GuardedCall.h"
#include "engine/RunContext.h"

namespace Engine {

Loop::Loop(IClock& clock)
    : _clock(clock),
      _previous(RunContext::Current().Kernel().currentLoop),
      _time(clock),
      _tasks(_time),
      _ui(_time),
      _input(_time),
      _audio(_time),
      _routines(_time),
      _timers(_time),
      _tweens(_time),
      _scenes(*this),
      _prefabs(*this) {
    RunContext::Current().Kernel().currentLoop = this;
    _hooks.Add(FramePhase::Input, &_input);
    _hooks.Add(FramePhase::Input, &_uiInput);  // after the input it reads
    _hooks.Add(FramePhase::Resume, &_tasks);
    _hooks.Add(FramePhase::EndOfFrame, &_tasks);
    _hooks.Add(FramePhase::WebCompletions, &_web);
    _hooks.Add(FramePhase::Render, &_ui);  // canvases fitted before the render pass draws
    _hooks.Add(FramePhase::Render, &_render);
    _render.AddOverlay(_uiRenderer);
    _hooks.Add(FramePhase::Tweens, &_tweens);
    _hooks.Add(FramePhase::Resume, &_atlases);
}

Loop::~Loop() {
    // Objects go while every service they may call in OnDisable / OnDestroy still stands.
    _scenes.UnloadAll();
    // The tasks still waiting end now, while the services they may call on the way out (a web
    // request aborts itself) still stand.
    _tasks.ShutDown();
    _hooks.RemoveAll(&_atlases);
    _render.RemoveOverlay(_uiRenderer);
    _hooks.RemoveAll(&_render);
    _hooks.RemoveAll(&_tweens);
    _hooks.RemoveAll(&_ui);
    _hooks.RemoveAll(&_web);
    _hooks.RemoveAll(&_uiInput);
    _hooks.RemoveAll(&_input);
    _hooks.RemoveAll(&_tasks);
    RunContext::Current().Kernel().currentLoop = _previous;
}

Loop* Loop::Current() {
    const RunContext* run = RunContext::TryCurrent();
    return run ? run->Kernel().currentLoop : nullptr;
}

void Loop::RunFrame() {
    _time.BeginFrame();
    _hooks.Run(FramePhase::Input);

    const int fixedSteps = _time.TakeFixedSteps();
    for (int step = 0; step < fixedSteps; ++step) {
        _lists.RunFixedUpdate();
        _routines.ResumeFixedStep();
        _hooks.Run(FramePhase::FixedUpdate);
    }

    _lists.RunPendingStarts();
    _lists.RunUpdate();
    _timers.FireDue();
    _hooks.Run(FramePhase::Update);

    _routines.ResumeFrame();
    _prefabs.CompletePending();
    _hooks.Run(FramePhase::Resume);
    _hooks.Run(FramePhase::Tweens);

    _lists.RunLateUpdate();
    _hooks.Run(FramePhase::LateUpdate);
    _hooks.Run(FramePhase::WebCompletions);
    _hooks.Run(FramePhase::Render);

    _routines.ResumeEndOfFrame();
    _hooks.Run(FramePhase::EndOfFrame);

    _scenes.RunDestroyStep();
    _hooks.Run(FramePhase::Destroy);
}

void Loop::Run(int64_t maxFrames) {
    const bool paced = dynamic_cast<const SystemClock*>(&_clock) != nullptr;
    double nextFrameAt = _clock.MonotonicSeconds();
    for (int64_t frame = 0; !_quitRequested && (maxFrames < 0 || frame < maxFrames); ++frame) {
        RunFrame();
        if (!paced || _quitRequested) continue;
        nextFrameAt += 1.0 / _time.TargetFrameRate();
        const double now = _clock.MonotonicSeconds();
        if (nextFrameAt > now) {
            std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameAt - now));
        } else {
            nextFrameAt = now;  // behind: don't try to catch up with a burst of frames
        }
    }
}

void Loop::Quit() {
    if (_quitRequested) return;
    NotifyAllComponents([](Component& component) { component.OnApplicationQuit(); });
    _quitRequested = true;
}

void Loop::NotifyPause(bool paused) {
    NotifyAllComponents([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Loop::NotifyFocus(bool focused) {
    NotifyAllComponents([focused](Component& component) { component.OnApplicationFocus(focused); });
}

template <class Call>
void Loop::NotifyAllComponents(Call call) {
    // Gathered first: a notice may create or destroy objects.
    std::vector<Ref<Component>> components;
    _scenes.VisitLoadedObjects(
        [&components](const SceneObject& object) {
            for (size_t i = 0; i < object.ComponentCount(); ++i) components.emplace_back(object.ComponentAt(i));
            return true;
        },
        true);
    for (const auto& ref : components) {
        if (Component* component = ref.Get()) CallGuarded(*component, [&] { call(*component); });
    }
}

}  // namespace Engine
