#pragma once
// The SDL event pump: the input source of a loop on the desktop. Once per frame, in the loop's
// Input phase, it polls every pending SDL event:
// - mouse, touch-finger, keyboard, wheel and text events become input events, pointer
//   positions going through the window's ScreenMapping (window y down -> screen y up);
// - SDL_WINDOWEVENT goes to the window sink; focus gained / lost also become
//   Loop::NotifyFocus(true / false), and focus lost cancels the touches and mouse buttons held;
// - SDL_APP_WILLENTERBACKGROUND / SDL_APP_DIDENTERFOREGROUND, and on the desktop a window
//   minimised / restored, become Loop::NotifyPause(true / false), once per stay away (a system
//   that sends both pauses once, and a restore from maximised resumes nothing); coming back or
//   being restored has the next frame drawn and shown, changed or not;
// - SDL_QUIT goes to the window sink's HandleQuitRequest, or, with no sink, quits the loop.
// Mouse events SDL makes up from touches (and touches made up from the mouse) are dropped, so a
// finger is never seen twice. Key repeats are dropped. The Android back button arrives as Escape.
//
// Wiring: construct it with the loop (it initialises SDL's event subsystem and becomes the source
// of loop.UserInput()); the window calls SetWindowSink(this) and SetScreenMapping(&mapping), and
// keeps the mapping up to date in place when the window or the screen changes size. The pump
// must go before the loop it feeds (declare it after the loop).

#include "engine/input/InputEvent.h"
#include "engine/input/ScreenMapping.h"
#include "engine/sdl/WindowEventSink.h"

// SDL's event types are only declared here (see WindowEventSink.h).
union SDL_Event;
struct SDL_MouseButtonEvent;
struct SDL_TouchFingerEvent;
struct SDL_KeyboardEvent;

namespace Engine {

class Loop;

class SdlEventPump final : public IInputSource {
public:
    explicit SdlEventPump(Loop& loop);
    ~SdlEventPump() override;
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    // False when SDL's event subsystem failed to start (logged); the pump then reads nothing.
    bool IsReady() const { return _ready; }

    void SetWindowSink(IWindowEventSink* sink) { _windowSink = sink; }
    // Read on every pointer event and every frame (for the screen size); null drops pointer events.
    void SetScreenMapping(const ScreenMapping* mapping) { _mapping = mapping; }

    void FeedFrame(IInputEventSink& sink) override;

private:
    void Handle(const SDL_Event& event, IInputEventSink& sink);
    void HandleMouseButton(const SDL_MouseButtonEvent& event, IInputEventSink& sink);
    void HandleFinger(const SDL_TouchFingerEvent& event, IInputEventSink& sink);
    void HandleKey(const SDL_KeyboardEvent& event, IInputEventSink& sink);
    void HandleWindow(const SDL_WindowEvent& event, IInputEventSink& sink);
    void Pause();
    void Resume();
    // False (with one warning per pump) while there is no mapping.
    bool CanMapPointers();

    Loop& _loop;
    IWindowEventSink* _windowSink = nullptr;
    const ScreenMapping* _mapping = nullptr;
    bool _ready = false;
    bool _warnedNoMapping = false;
    bool _paused = false;
};

}  // namespace Engine
