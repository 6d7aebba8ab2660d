#pragma once
// The frame loop. One frame, in this order:
//   Time::BeginFrame
//   hooks(Input)
//   fixed steps, each: FixedUpdate calls, routines waiting for a fixed step, hooks(FixedUpdate)
//   pending Start calls
//   Update calls, due timed calls, hooks(Update)
//   routines resumed, prefab instantiations completed, hooks(Resume): the main-thread queue
//     drained, waiting tasks resumed and atlas loads (Atlases()) completed
//   hooks(Tweens)
//   LateUpdate calls, hooks(LateUpdate)
//   hooks(WebCompletions): finished web requests delivered
//   hooks(Render): the UI (Ui()) fits canvases and rebuilds dirty layouts and graphics first
//   end-of-frame routine waits, hooks(EndOfFrame): end-of-frame task waits
//   deferred destroys and a due scene switch, hooks(Destroy)
//
// The loop owns the frame time, the scenes, the hooks and the kernel services. While it lives it
// is Loop::Current() of the run it was made in (see RunContext.h), the one way to reach them.

#include <cstdint>

#include "engine/Clock.h"
#include "engine/ComponentLists.h"
#include "engine/FramePhases.h"
#include "engine/Prefabs.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/TaskScheduler.h"
#include "engine/Time.h"
#include "engine/TimedCalls.h"
#include "engine/WebService.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiInputBridge.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

class FramePacer;

class Loop final {
public:
    static constexpr int64_t Unlimited = -1;

    explicit Loop(IClock& clock);
    ~Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    // The loop constructed last that still lives; null when none.
    static Loop* Current();

    Time& FrameTime() { return _time; }
    const Time& FrameTime() const { return _time; }
    SceneManager& Scenes() { return _scenes; }
    FramePhaseHooks& Hooks() { return _hooks; }
    Prefabs& PrefabRegistry() { return _prefabs; }
    TimedCalls& Timers() { return _timers; }
    RoutineScheduler& Routines() { return _routines; }
    ComponentLists& Lists() { return _lists; }
    TaskScheduler& Tasks() { return _tasks; }
    WebService& Web() { return _web; }
    UI::UiSystem& Ui() { return _ui; }
    UI::UiRenderer& UiRendering() { return _uiRenderer; }
    Input& UserInput() { return _input; }
    AudioSystem& Audio() { return _audio; }
    TweenManager& Tweens() { return _tweens; }
    FontLibrary& Fonts() { return _fonts; }
    GlyphCache& Glyphs() { return _glyphs; }
    RenderService& Render() { return _render; }
    SpriteAtlases& Atlases() { return _atlases; }

    void RunFrame();
    // Runs frames until Quit or maxFrames. With a pacer each frame waits for its turn at the
    // target frame rate; without one they run back to back.
    void Run(int64_t maxFrames = Unlimited, FramePacer* pacer = nullptr);
    // OnApplicationQuit to every component, then Run stops after the current frame.
    void Quit();
    bool QuitRequested() const { return _quitRequested; }
    // OnApplicationPause / OnApplicationFocus to every component.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);

private:
    template <class Call>
    void NotifyAllComponents(Call call);

    IClock& _clock;
    Loop* _previous;
    Time _time;
    FramePhaseHooks _hooks;
    TaskScheduler _tasks;
    WebService _web;
    UI::UiSystem _ui;
    Input _input;
    AudioSystem _audio;
    FontLibrary _fonts;
    GlyphCache _glyphs{_fonts};
    RenderService _render;
    SpriteAtlases _atlases;
    UI::UiRenderer _uiRenderer{_ui, _glyphs};
    UI::UiInputBridge _uiInput{_input, _ui};
    ComponentLists _lists;
    RoutineScheduler _routines;
    TimedCalls _timers;
    TweenManager _tweens;
    SceneManager _scenes;
    Prefabs _prefabs;
    bool _quitRequested = false;
};

}  // namespace Engine
