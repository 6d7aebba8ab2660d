/*
 * Drains SDL's event queue once a frame and sorts what it finds three ways: input events for the
 * sink given to FeedFrame, pause and focus notices for the loop, and window events and quit
 * requests for the window sink. Handle picks the route by event type, and the other Handle methods
 * convert one kind of event each. Pointer events need the mapping the window lends; without one
 * they are dropped, while keys, wheel and text still get through. Pause and Resume share one flag,
 * so the different signals for going away and coming back don't add up.
 */
#include "engine/sdl/SdlEventPump.h"

#include <SDL.h>

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/input/Input.h"
#include "engine/render/RenderService.h"

namespace Engine {
namespace {

// The three range cases add the distance from the range's first key, so KeyCode must keep A to Z,
// Alpha0 to Alpha9 and F1 to F12 in unbroken ascending runs, as SDL does. SDLK_c, for example, is
// SDLK_a + 2 and becomes KeyCode::A + 2.
KeyCode KeyCodeFromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        // Keys the game has no code for end up here, and HandleKey drops them.
        default: return KeyCode::None;
    }
}

// SDL numbers buttons left 1, middle 2, right 3; the game's are left 0, right 1, middle 2.
constexpr int NoButton = -1;
int ButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        // Extra buttons, such as the side buttons of a mouse, give NoButton and are dropped by
        // HandleMouseButton.
        default: return NoButton;
    }
}

}  // namespace

SdlEventPump::SdlEventPump(Loop& loop) : _loop(loop) {
    _ready = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (!_ready) {
        Log::Error(std::string("SdlEventPump: can't start SDL events: ") + SDL_GetError());
        return;
    }
    // Reached only once SDL's events have started, so a pump that failed leaves the loop's current
    // input source in place.
    _loop.UserInput().SetSource(this);
}

SdlEventPump::~SdlEventPump() {
    // Another source may have been set since the constructor ran; it is left alone.
    if (_loop.UserInput().Source() == this) _loop.UserInput().SetSource(nullptr);
    // SDL counts the starts of a subsystem, so this must pair with a start that succeeded, or it
    // would take away another user's.
    if (_ready) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SdlEventPump::FeedFrame(IInputEventSink& sink) {
    if (!_ready) return;
    // Set before polling and again each frame: the mapping changes in place without telling the
    // pump. A resize handled in the loop below reaches the screen size on the next frame.
    if (_mapping) _loop.UserInput().SetScreenSize(_mapping->screenWidth, _mapping->screenHeight);
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) Handle(event, sink);
}

void SdlEventPump::Handle(const SDL_Event& event, IInputEventSink& sink) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // The touch test comes first, so a mouse event made from a touch never sets off the
            // missing-mapping warning.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !CanMapPointers()) return;
            sink.Push(InputEvent::Pointer(InputEventType::MouseMove,
                                          _mapping->WindowToScreen(static_cast<float>(event.motion.x),
                                                                   static_cast<float>(event.motion.y))));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button, sink);
            return;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            // A flipped (natural scrolling) wheel reports its amounts with the sign reversed.
            // Multiplying by -1 undoes that: a flipped preciseY of 1.5 is pushed as -1.5.
            const float direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            sink.Push(InputEvent::Scroll({event.wheel.preciseX * direction, event.wheel.preciseY * direction}));
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger, sink);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key, sink);
            return;
        case SDL_TEXTINPUT:
            sink.Push(InputEvent::Typed(event.text.text));
            return;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window, sink);
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            Pause();
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            Resume();
            return;
        case SDL_QUIT:
            // With a sink, the pump itself doesn't stop the loop: whether it ends is up to the
            // sink.
            if (_windowSink) {
                _windowSink->HandleQuitRequest();
            } else {
                _loop.Quit();
            }
            return;
        default:
            return;
    }
}

void SdlEventPump::HandleMouseButton(const SDL_MouseButtonEvent& event, IInputEventSink& sink) {
    const int button = ButtonFromSdl(event.button);
    if (event.which == SDL_TOUCH_MOUSEID || button == NoButton || !CanMapPointers()) return;
    const InputEventType type = event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::MouseDown : InputEventType::MouseUp;
    const Vector2 position = _mapping->WindowToScreen(static_cast<float>(event.x), static_cast<float>(event.y));
    sink.Push(InputEvent::Pointer(type, position, static_cast<uint8_t>(button)));
}

// Multiplying by the window size brings a finger into the same window coordinates the mouse uses,
// so both go through one mapping: x 0.5 in a window 540 wide is 270.
void SdlEventPump::HandleFinger(const SDL_TouchFingerEvent& event, IInputEventSink& sink) {
    if (event.touchId == SDL_MOUSE_TOUCHID || !CanMapPointers()) return;
    // Finger positions are fractions of the window.
    const Vector2 position = _mapping->WindowToScreen(event.x * static_cast<float>(_mapping->windowWidth),
                                                      event.y * static_cast<float>(_mapping->windowHeight));
    const InputEventType type = event.type == SDL_FINGERDOWN   ? InputEventType::FingerDown
                                : event.type == SDL_FINGERUP ? InputEventType::FingerUp
                                                             : InputEventType::FingerMove;
    sink.Push(InputEvent::Finger(type, event.fingerId, position));
}

void SdlEventPump::HandleKey(const SDL_KeyboardEvent& event, IInputEventSink& sink) {
    // SDL sets repeat only on the key-downs of a key already held, so the first press and the
    // release still pass.
    if (event.repeat != 0) return;
    const KeyCode key = KeyCodeFromSdl(event.keysym.sym);
    if (key == KeyCode::None) return;
    sink.Push(InputEvent::Key(event.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp, key));
}

// The flag makes a second call do nothing: minimised and then sent to the background, the loop
// hears one NotifyPause(true).
void SdlEventPump::Pause() {
    if (_paused) return;
    _paused = true;
    _loop.NotifyPause(true);
}

void SdlEventPump::Resume() {
    // The system may have taken the window's surface away in the background: what it shows is
    // drawn again, changed or not.
    _loop.Render().Device().RedrawNextFrame();
    // Tested only after the redraw request, since a window restored from maximised was never
    // paused but still needs drawing again.
    if (!_paused) return;
    _paused = false;
    _loop.NotifyPause(false);
}

void SdlEventPump::HandleWindow(const SDL_WindowEvent& event, IInputEventSink& sink) {
    // The sink hears of the event first, so after a resize the mapping is already up to date for
    // pointer events later in the same poll.
    if (_windowSink) _windowSink->HandleWindowEvent(event);
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) {
        Pause();
    } else if (event.event == SDL_WINDOWEVENT_RESTORED) {
        Resume();
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        _loop.NotifyFocus(true);
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The release of a button or key may go to another window once focus is lost. The cancel
        // is pushed before the loop is told.
        sink.Push(InputEvent::Cancel());
        _loop.NotifyFocus(false);
    }
}

bool SdlEventPump::CanMapPointers() {
    if (_mapping) return true;
    // The flag is never reset, so setting a mapping and taking it away again brings no second
    // warning.
    if (!_warnedNoMapping) {
        Log::Warning("SdlEventPump: no screen mapping set; pointer events are dropped");
        _warnedNoMapping = true;
    }
    return false;
}

}  // namespace Engine
