#pragma once
// The frame loop, with its services only declared. One frame, in this order:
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
//
// This header names the services without including their headers, so that the kernel and code
// that uses one service compile only what they use: include this and the header of the service
// you call (engine/SceneManager.h for Scenes(), ...). Loop.h adds every service's header, for code
// that makes a loop and drives it.

#include <cstdint>
#include <memory>

namespace Engine {

class AudioSystem;
class ComponentLists;
class FontLibrary;
class FramePacer;
class FramePhaseHooks;
class GlyphCache;
class IClock;
class Input;
class Prefabs;
class RenderService;
class RoutineScheduler;
class SceneManager;
class SpriteAtlases;
class TaskScheduler;
class TextureDecoder;
class Time;
class TimedCalls;
class TweenManager;
class WebService;

namespace UI {
class UiRenderer;
class UiSystem;
}  // namespace UI

class Loop final {
public:
    static constexpr int64_t Unlimited = -1;

    explicit Loop(IClock& clock);
    ~Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    // The loop constructed last that still lives; null when none.
    static Loop* Current();

    Time& FrameTime();
    const Time& FrameTime() const;
    SceneManager& Scenes();
    FramePhaseHooks& Hooks();
    Prefabs& PrefabRegistry();
    TimedCalls& Timers();
    RoutineScheduler& Routines();
    ComponentLists& Lists();
    TaskScheduler& Tasks();
    TextureDecoder& TextureDecoding();
    WebService& Web();
    UI::UiSystem& Ui();
    UI::UiRenderer& UiRendering();
    Input& UserInput();
    AudioSystem& Audio();
    TweenManager& Tweens();
    FontLibrary& Fonts();
    GlyphCache& Glyphs();
    RenderService& Render();
    SpriteAtlases& Atlases();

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
    // The services, in construction order (Loop.cpp).
    struct Services;

    template <class Call>
    void NotifyAllComponents(Call call);

    IClock& _clock;
    Loop* _previous;
    std::unique_ptr<Services> _services;
    bool _quitRequested = false;
};

}  // namespace Engine
