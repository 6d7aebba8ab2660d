/*
 * Builds the engine's services, connects them to the frame phases and drives them one frame at a
 * time. The constructor makes this loop the current one and registers services as phase handlers;
 * the destructor takes that back in a set order. RunFrame alternates direct calls to the component
 * lists, routines, timers and scenes with runs of the hooks. Services hold references to one
 * another, so both their declaration order and their registration order matter.
 */
#include "engine/Loop.h"

#include <vector>

#include "engine/GuardedCall.h"
#include "engine/RunContext.h"
#include "engine/render/TriggerContacts.h"
#include "engine/time/FramePacer.h"

namespace Engine {

// Members are constructed in declaration order and destroyed in reverse, so a service must stand
// below those it is given: time comes first, glyphs follows fonts, and uiRenderer follows ui and
// glyphs. The initializer list doesn't change that order. scenes and prefabs receive the loop
// while its _services pointer is not yet set, so their constructors must not call the loop's
// accessors.
struct Loop::Services {
    Services(Loop& loop, IClock& clock)
        : time(clock),
          tasks(time),
          ui(time),
          input(time),
          audio(time),
          routines(time),
          timers(time),
          tweens(time),
          scenes(loop),
          prefabs(loop) {}

    Time time;
    FramePhaseHooks hooks;
    TaskScheduler tasks;
    // Destroyed before the scheduler, whose last drain then completes the decodes' tasks.
    TextureDecoder textureDecoder;
    WebService web;
    UI::UiSystem ui;
    Input input;
    AudioSystem audio;
    FontLibrary fonts;
    GlyphCache glyphs{fonts};
    RenderService render;
    TriggerContacts triggers{render};
    SpriteAtlases atlases;
    UI::UiRenderer uiRenderer{ui, glyphs};
    UI::UiInputBridge uiInput{input, ui};
    ComponentLists lists;
    RoutineScheduler routines;
    TimedCalls timers;
    TweenManager tweens;
    SceneManager scenes;
    Prefabs prefabs;
};

Loop::Loop(IClock& clock)
    : _clock(clock), _previous(RunContext::Current().Kernel().currentLoop), _services(std::make_unique<Services>(*this, clock)) {
    // The loop that was current is kept in _previous and comes back in the destructor, so nested
    // loops must be destroyed innermost first.
    RunContext::Current().Kernel().currentLoop = this;
    Services& services = *_services;
    services.hooks.Add(FramePhase::Input, &services.input);
    services.hooks.Add(FramePhase::Input, &services.uiInput);  // after the input it reads
    // Within a phase the order of these calls is the order of running: here tasks come before the
    // atlases added below. The scheduler is in two phases and so gets two calls per frame.
    services.hooks.Add(FramePhase::Resume, &services.tasks);
    services.hooks.Add(FramePhase::EndOfFrame, &services.tasks);
    services.hooks.Add(FramePhase::WebCompletions, &services.web);
    services.hooks.Add(FramePhase::Render, &services.ui);  // canvases fitted before the render pass draws
    services.hooks.Add(FramePhase::Render, &services.render);
    services.render.AddOverlay(services.uiRenderer);
    services.hooks.Add(FramePhase::Tweens, &services.tweens);
    services.hooks.Add(FramePhase::Resume, &services.atlases);
    services.hooks.Add(FramePhase::FixedUpdate, &services.triggers);
}

Loop::~Loop() {
    Services& services = *_services;
    // Objects go while every service they may call in OnDisable / OnDestroy still stands.
    services.scenes.UnloadAll();
    // The tasks still waiting end now, while the services they may call on the way out (a web
    // request aborts itself) still stand.
    services.tasks.ShutDown();
    // The hooks and the renderer hold plain pointers or references to these services, so they are
    // detached before the members are destroyed.
    services.hooks.RemoveAll(&services.triggers);
    services.hooks.RemoveAll(&services.atlases);
    services.render.RemoveOverlay(services.uiRenderer);
    services.hooks.RemoveAll(&services.render);
    services.hooks.RemoveAll(&services.tweens);
    services.hooks.RemoveAll(&services.ui);
    services.hooks.RemoveAll(&services.web);
    services.hooks.RemoveAll(&services.uiInput);
    services.hooks.RemoveAll(&services.input);
    services.hooks.RemoveAll(&services.tasks);
    // Done last, so that Loop::Current() still gives this loop to the OnDisable, OnDestroy and
    // task code that runs above.
    RunContext::Current().Kernel().currentLoop = _previous;
}

Loop* Loop::Current() {
    // TryCurrent allows for a thread of control with no run context; the result is then null, as
    // it is when no loop exists.
    const RunContext* run = RunContext::TryCurrent();
    return run ? run->Kernel().currentLoop : nullptr;
}

Time& Loop::FrameTime() { return _services->time; }
const Time& Loop::FrameTime() const { return _services->time; }
SceneManager& Loop::Scenes() { return _services->scenes; }
FramePhaseHooks& Loop::Hooks() { return _services->hooks; }
Prefabs& Loop::PrefabRegistry() { return _services->prefabs; }
TimedCalls& Loop::Timers() { return _services->timers; }
RoutineScheduler& Loop::Routines() { return _services->routines; }
ComponentLists& Loop::Lists() { return _services->lists; }
TaskScheduler& Loop::Tasks() { return _services->tasks; }
TextureDecoder& Loop::TextureDecoding() { return _services->textureDecoder; }
WebService& Loop::Web() { return _services->web; }
UI::UiSystem& Loop::Ui() { return _services->ui; }
UI::UiRenderer& Loop::UiRendering() { return _services->uiRenderer; }
Input& Loop::UserInput() { return _services->input; }
AudioSystem& Loop::Audio() { return _services->audio; }
TweenManager& Loop::Tweens() { return _services->tweens; }
FontLibrary& Loop::Fonts() { return _services->fonts; }
GlyphCache& Loop::Glyphs() { return _services->glyphs; }
RenderService& Loop::Render() { return _services->render; }
SpriteAtlases& Loop::Atlases() { return _services->atlases; }

void Loop::RunFrame() {
    Services& services = *_services;
    services.time.BeginFrame();
    services.hooks.Run(FramePhase::Input);

    // Taken once per frame, after BeginFrame. With 3 steps the whole body runs 3 times, trigger
    // contacts included; with 0 the FixedUpdate phase doesn't run at all in this frame.
    const int fixedSteps = services.time.TakeFixedSteps();
    for (int step = 0; step < fixedSteps; ++step) {
        services.lists.RunFixedUpdate();
        services.routines.ResumeFixedStep();
        services.hooks.Run(FramePhase::FixedUpdate);
    }

    // Pending starts run before the updates, but after the fixed steps of the same frame.
    services.lists.RunPendingStarts();
    services.lists.RunUpdate();
    services.timers.FireDue();
    services.hooks.Run(FramePhase::Update);

    services.routines.ResumeFrame();
    // Ahead of the Resume phase, so prefabs are completed before the task scheduler has its turn.
    services.prefabs.CompletePending();
    services.hooks.Run(FramePhase::Resume);
    // The mixer moves on real time: its snapshots are reached while the game is paused too.
    services.audio.StepMixer(services.time.UnscaledDeltaTime());
    services.hooks.Run(FramePhase::Tweens);

    services.lists.RunLateUpdate();
    services.hooks.Run(FramePhase::LateUpdate);
    // Before Render, so what a completion handler changes in the scene can still be drawn in this
    // frame.
    services.hooks.Run(FramePhase::WebCompletions);
    services.hooks.Run(FramePhase::Render);

    services.routines.ResumeEndOfFrame();
    services.hooks.Run(FramePhase::EndOfFrame);

    // Comes after the end-of-frame waits, so code resumed there runs before the deferred destroys;
    // handlers of the Destroy phase run once these are done.
    services.scenes.RunDestroyStep();
    services.hooks.Run(FramePhase::Destroy);
}

void Loop::Run(int64_t maxFrames, FramePacer* pacer) {
    // A negative maxFrames means no limit, and 0 runs no frame. The quit flag is read only between
    // frames, so a frame in which it is set still runs to its end.
    for (int64_t frame = 0; !_quitRequested && (maxFrames < 0 || frame < maxFrames); ++frame) {
        // The target rate is read anew for each frame, so a change applies from the next wait.
        // Without a pacer the frames follow each other with no wait.
        if (pacer) pacer->WaitForNextFrame(_services->time.TargetFrameRate());
        RunFrame();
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

// Calls the components found in the loaded scenes, those on inactive objects included. Components
// created by a notice are not in the gathered list and don't receive it.
template <class Call>
void Loop::NotifyAllComponents(Call call) {
    // Gathered first: a notice may create or destroy objects.
    std::vector<Ref<Component>> components;
    _services->scenes.VisitLoadedObjects(
        [&components](const SceneObject& object) {
            for (size_t i = 0; i < object.ComponentCount(); ++i) components.emplace_back(object.ComponentAt(i));
            return true;
        },
        true);
    for (const auto& ref : components) {
        // Resolved just before the call, since an earlier notice may have destroyed the component;
        // it is then skipped. The guard logs an exception and lets the remaining components have
        // their notice.
        if (Component* component = ref.Get()) CallGuarded(*component, [&] { call(*component); });
    }
}

}  // namespace Engine
