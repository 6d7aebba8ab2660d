/*
 * Builds one frame's input state in three steps: BeginFrame ages the touches and clears what lasts
 * a single frame, the source delivers its events through Push, and FinishFrame places the mirror
 * touch and works out movement. Fingers, the mouse and the mirror share one array, whose first
 * _pointerCount entries are in use and stay in begin order. An entry is live until EndPointer
 * marks it; once finished it stays readable for the rest of its frame, and the next BeginFrame
 * drops it. Mouse buttons and keys are bit sets beside it: held bits carry over between frames,
 * down and up bits do not.
 */
#include "engine/input/Input.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/text/NumberText.h"

namespace Engine {
namespace {

// Has static lifetime, so GetTouch can return a reference to it for a bad index.
constexpr Touch NoTouch{};
constexpr size_t ReservedTextBytes = 64;

bool IsFinished(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

Input::Input(const Time& time) : _time(time) { _inputString.reserve(ReservedTextBytes); }

void Input::SetScreenSize(int width, int height) {
    _screenWidth = width;
    _screenHeight = height;
}

// The reference points into the pointer array, whose slots BeginFrame shifts and rewrites, so a
// caller that needs the touch past this frame must copy it.
const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= _pointerCount) {
        Log::Error("Input: touch index " + NumberText::FromInt64(index) + " is out of range (" +
                   NumberText::FromInt64(_pointerCount) + " touches)");
        return NoTouch;
    }
    return _pointers[static_cast<size_t>(index)].touch;
}

void Input::OnFramePhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    BeginFrame();
    if (_source) _source->FeedFrame(*this);
    FinishFrame();
}

void Input::BeginFrame() {
    // Touches that ended last frame are gone; the rest keep their begin order.
    int kept = 0;
    // Compacts in place: kept never passes i, so no entry is overwritten before it is read. A
    // touch with a pending end still has phase Began and so survives this pass.
    for (int i = 0; i < _pointerCount; ++i) {
        if (IsFinished(_pointers[static_cast<size_t>(i)].touch.phase)) continue;
        _pointers[static_cast<size_t>(kept++)] = _pointers[static_cast<size_t>(i)];
    }
    _pointerCount = kept;
    for (int i = 0; i < _pointerCount; ++i) {
        Pointer& pointer = _pointers[static_cast<size_t>(i)];
        // A tap pressed and released in frame 1 shows Began there, becomes Ended here in frame 2
        // and is dropped in frame 3.
        pointer.touch.phase = pointer.endPending ? pointer.pendingPhase : TouchPhase::Stationary;
        pointer.endPending = false;
        pointer.frameStart = pointer.touch.position;
        pointer.touch.deltaPosition = Vector2::Zero();
    }
    _mouseDown = 0;
    _mouseUp = 0;
    _scrollDelta = Vector2::Zero();
    _keysDown.reset();
    _keysUp.reset();
    _inputString.clear();
}

void Input::FinishFrame() {
    // Comes before the loop so that the mirror touch gets its delta and Moved phase in the same
    // pass.
    FollowMouseWithMirror();
    for (int i = 0; i < _pointerCount; ++i) {
        Touch& touch = _pointers[static_cast<size_t>(i)].touch;
        // A touch keeps a zero delta in the frame it begins, even if it has moved since the press;
        // the next BeginFrame measures from wherever it is by then.
        if (touch.phase == TouchPhase::Began) continue;
        touch.deltaPosition = touch.position - _pointers[static_cast<size_t>(i)].frameStart;
        // Only the net movement counts: a touch that goes out and comes back to the same point
        // within the frame stays Stationary. Ended and Canceled touches keep their phase but still
        // get their last delta.
        if (touch.phase == TouchPhase::Stationary && touch.deltaPosition != Vector2::Zero()) {
            touch.phase = TouchPhase::Moved;
        }
    }
}

void Input::Push(const InputEvent& event) {
    switch (event.type) {
        case InputEventType::MouseMove:
            _mousePosition = event.position;
            if (Pointer* mouse = FindLivePointer(PointerKind::Mouse)) mouse->touch.position = event.position;
            break;
        case InputEventType::MouseDown:
            PressMouse(event.button, event.position);
            break;
        case InputEventType::MouseUp:
            ReleaseMouse(event.button, event.position);
            break;
        case InputEventType::FingerDown:
            // A second down for a finger that is already live moves its touch instead of adding
            // another.
            if (Pointer* finger = FindLivePointer(PointerKind::Finger, event.finger)) {
                finger->touch.position = event.position;
            } else {
                BeginPointer(PointerKind::Finger, event.finger, event.position);
            }
            break;
        case InputEventType::FingerMove:
            if (Pointer* finger = FindLivePointer(PointerKind::Finger, event.finger)) finger->touch.position = event.position;
            break;
        case InputEventType::FingerUp:
            if (Pointer* finger = FindLivePointer(PointerKind::Finger, event.finger)) {
                EndPointer(*finger, event.position, TouchPhase::Ended);
            }
            break;
        case InputEventType::FingerCancel:
            if (Pointer* finger = FindLivePointer(PointerKind::Finger, event.finger)) {
                // The event's position is not used: a canceled finger ends where it was last seen.
                EndPointer(*finger, finger->touch.position, TouchPhase::Canceled);
            }
            break;
        case InputEventType::CancelPointers:
            CancelPointers();
            break;
        case InputEventType::KeyDown:
            PressKey(event.key);
            break;
        case InputEventType::KeyUp:
            ReleaseKey(event.key);
            break;
        case InputEventType::Wheel:
            _scrollDelta = _scrollDelta + event.wheel;
            break;
        case InputEventType::Text:
            _inputString.append(event.Text());
            break;
    }
}

void Input::PressMouse(uint8_t button, Vector2 position) {
    _mousePosition = position;
    // The range check keeps the shift within the three button bits, and the held check stops a
    // repeated down from being reported again. The position above is taken in either case.
    if (button >= MouseButtonCount || (_mouseHeld & (1u << button)) != 0) return;
    _mouseHeld = static_cast<uint8_t>(_mouseHeld | (1u << button));
    _mouseDown = static_cast<uint8_t>(_mouseDown | (1u << button));
    if (button == 0 && !FindLivePointer(PointerKind::Mouse)) BeginPointer(PointerKind::Mouse, 0, position);
}

void Input::ReleaseMouse(uint8_t button, Vector2 position) {
    _mousePosition = position;
    // An up for a button that is not held, such as one arriving after CancelPointers, sets no flag
    // and ends no touch.
    if (button >= MouseButtonCount || (_mouseHeld & (1u << button)) == 0) return;
    _mouseHeld = static_cast<uint8_t>(_mouseHeld & ~(1u << button));
    _mouseUp = static_cast<uint8_t>(_mouseUp | (1u << button));
    if (button != 0) return;
    if (Pointer* mouse = FindLivePointer(PointerKind::Mouse)) EndPointer(*mouse, position, TouchPhase::Ended);
}

void Input::PressKey(KeyCode key) {
    if (key == KeyCode::None || key >= KeyCode::Count || GetKey(key)) return;
    _keysHeld.set(KeyIndex(key));
    _keysDown.set(KeyIndex(key));
}

void Input::ReleaseKey(KeyCode key) {
    // Needs no range check: GetKey reads an unknown key as None, which PressKey never sets, so
    // such a key returns here.
    if (!GetKey(key)) return;
    _keysHeld.reset(KeyIndex(key));
    _keysUp.set(KeyIndex(key));
}

void Input::CancelPointers() {
    for (int i = 0; i < _pointerCount; ++i) {
        Pointer& pointer = _pointers[static_cast<size_t>(i)];
        // A touch already lifted this frame keeps that ending instead of turning into a cancel.
        if (!pointer.endPending && !IsFinished(pointer.touch.phase)) {
            EndPointer(pointer, pointer.touch.position, TouchPhase::Canceled);
        }
    }
    // Reports every held button as released: held 101 in binary gives up 101 and held 000. Must
    // run before _mouseHeld is cleared.
    _mouseUp = static_cast<uint8_t>(_mouseUp | _mouseHeld);
    _mouseHeld = 0;
}

// The mirror touch lives while the mouse touch does and MirrorKey is held; it ends the way the
// mouse touch ends (lifted or canceled), or as lifted when the key is released first.
void Input::FollowMouseWithMirror() {
    Pointer* mouse = FindLivePointer(PointerKind::Mouse);
    const bool mirroring = mouse && GetKey(MirrorKey);
    if (Pointer* mirror = FindLivePointer(PointerKind::Mirror)) {
        if (mirroring) {
            mirror->touch.position = Mirrored(mouse->touch.position);
        } else if (mouse) {
            EndPointer(*mirror, mirror->touch.position, TouchPhase::Ended);
        } else if (const Pointer* lifted = FindPointer(PointerKind::Mouse)) {
            // The mouse touch ended this frame. If it also began this frame its real ending is
            // still in pendingPhase, since its phase reads Began.
            EndPointer(*mirror, Mirrored(lifted->touch.position),
                       lifted->endPending ? lifted->pendingPhase : lifted->touch.phase);
        } else {
            EndPointer(*mirror, mirror->touch.position, TouchPhase::Ended);
        }
    } else if (mirroring && !FindPointer(PointerKind::Mirror)) {
        BeginPointer(PointerKind::Mirror, 0, Mirrored(mouse->touch.position));
    }
}

Input::Pointer* Input::FindLivePointer(PointerKind kind, int64_t finger) {
    for (int i = 0; i < _pointerCount; ++i) {
        Pointer& pointer = _pointers[static_cast<size_t>(i)];
        if (pointer.kind != kind || pointer.finger != finger) continue;
        // A touch with a pending end is no longer live, so a second press in the same frame begins
        // a touch of its own. The default finger 0 matches the mouse and the mirror, which are
        // stored with 0.
        if (pointer.endPending || IsFinished(pointer.touch.phase)) continue;
        return &pointer;
    }
    return nullptr;
}

Input::Pointer* Input::FindPointer(PointerKind kind) {
    // Searches from the newest entry, finished ones included, because several clicks in one frame
    // leave several mouse entries.
    for (int i = _pointerCount - 1; i >= 0; --i) {
        if (_pointers[static_cast<size_t>(i)].kind == kind) return &_pointers[static_cast<size_t>(i)];
    }
    return nullptr;
}

Input::Pointer* Input::BeginPointer(PointerKind kind, int64_t finger, Vector2 position) {
    if (_pointerCount == MaxTouches) {
        Log::Warning("Input: more than " + NumberText::FromInt64(MaxTouches) + " touches; the new one is ignored");
        return nullptr;
    }
    // Taken before _pointerCount grows, or the stale id in the new slot would count as in use.
    const int fingerId = FreeFingerId();
    Pointer& pointer = _pointers[static_cast<size_t>(_pointerCount++)];
    pointer = Pointer{};
    pointer.kind = kind;
    pointer.finger = finger;
    pointer.frameStart = position;
    pointer.touch.fingerId = fingerId;
    pointer.touch.position = position;
    pointer.touch.phase = TouchPhase::Began;
    pointer.touch.tapCount = kind == PointerKind::Mirror ? 1 : TapCountAt(position);
    return &pointer;
}

void Input::EndPointer(Pointer& pointer, Vector2 position, TouchPhase phase) {
    pointer.touch.position = position;
    // Holds the ending back so that Began stays visible for this frame; BeginFrame applies it.
    if (pointer.touch.phase == TouchPhase::Began) {
        pointer.endPending = true;
        pointer.pendingPhase = phase;
    } else {
        pointer.touch.phase = phase;
    }
    // Cancels and the mirror leave the tap record alone, so neither can extend or break a series
    // of taps.
    if (phase == TouchPhase::Ended && pointer.kind != PointerKind::Mirror) {
        _lastTapTime = _time.UnscaledTime();
        _lastTapPosition = position;
        _lastTapCount = pointer.touch.tapCount;
    }
}

int Input::FreeFingerId() const {
    // Gives the lowest free id: with 0 and 2 in use, 1. Finished touches keep theirs until
    // dropped, so no two listed touches share one.
    for (int id = 0;; ++id) {
        bool taken = false;
        for (int i = 0; i < _pointerCount && !taken; ++i) taken = _pointers[static_cast<size_t>(i)].touch.fingerId == id;
        if (!taken) return id;
    }
}

int Input::TapCountAt(Vector2 position) const {
    // Time runs from the last lift to this press. After a first tap lifted at 1.0 s at (100, 100),
    // a press at 1.2 s at (130, 140) is exactly 50 away and counts as 2.
    const bool soon = _time.UnscaledTime() - _lastTapTime <= MultiTapSeconds;
    return soon && Distance(position, _lastTapPosition) <= MultiTapDistance ? _lastTapCount + 1 : 1;
}

Vector2 Input::Mirrored(Vector2 position) const {
    // On an 800 x 600 screen (100, 50) becomes (700, 550).
    return {static_cast<float>(_screenWidth) - position.x, static_cast<float>(_screenHeight) - position.y};
}

}  // namespace Engine
