/*
 * Plays one gesture at a time into the engine's event sink. Tap, Drag, Pinch and Back only store
 * the gesture through Begin; its events go out when the loop calls FeedFrame, which moves through
 * the phases Start, Moving, End and Idle, at most one step per frame, so a press and its release
 * fall in different frames. Finger positions come from the time since the gesture's first fed
 * frame, not from a frame count.
 */
#include "app/autoplay/AutoplayInput.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/time/Time.h"

namespace Tintora::App {
namespace {

using Engine::InputEvent;
using Engine::InputEventType;
using Engine::Vector2;

constexpr int64_t FingerIds[2] = {AutoplayInput::FirstFinger, AutoplayInput::SecondFinger};

}  // namespace

AutoplayInput::AutoplayInput(const Engine::Time& time, Engine::IInputSource* beneath) : _time(time), _beneath(beneath) {}

void AutoplayInput::Begin(int fingers, Vector2 fromA, Vector2 toA, Vector2 fromB, Vector2 toB, double moveSeconds,
                          double holdSeconds) {
    if (Playing()) Engine::Log::Error("AutoplayInput: a gesture started while another was playing; that one is dropped");
    _phase = Phase::Start;
    _backKey = false;
    _fingers = fingers;
    _from[0] = fromA, _to[0] = toA, _from[1] = fromB, _to[1] = toB;
    _moveSeconds = moveSeconds;
    _holdSeconds = holdSeconds;
}

void AutoplayInput::Tap(Vector2 at) { Begin(1, at, at, {}, {}, 0.0, 0.0); }

void AutoplayInput::Drag(Vector2 from, Vector2 to) { Begin(1, from, to, {}, {}, DragMoveSeconds, DragHoldSeconds); }

void AutoplayInput::Pinch(Vector2 centre, Vector2 startOffset, Vector2 endOffset) {
    Begin(2, centre + startOffset, centre + endOffset, centre - startOffset, centre - endOffset, PinchMoveSeconds, 0.0);
}

void AutoplayInput::Back() {
    Begin(0, {}, {}, {}, {}, 0.0, 0.0);
    // Set after Begin, which clears the flag.
    _backKey = true;
}

Vector2 AutoplayInput::FingerAt(int finger, double t) const {
    // A gesture without move time is at its end at once, which also avoids a division by zero.
    // Past the move time the clamp keeps a drag at its end point through the hold.
    const float along = _moveSeconds > 0.0 ? static_cast<float>(std::clamp(t / _moveSeconds, 0.0, 1.0)) : 1.0f;
    return _from[finger] + (_to[finger] - _from[finger]) * along;
}

void AutoplayInput::SendFingers(Engine::IInputEventSink& sink, InputEventType type, double t) {
    for (int finger = 0; finger < _fingers; ++finger) {
        const Vector2 at = FingerAt(finger, t);
        if (type == InputEventType::FingerMove && at == _sent[finger]) continue;
        sink.Push(InputEvent::Finger(type, FingerIds[finger], at));
        _sent[finger] = at;
    }
}

void AutoplayInput::FeedFrame(Engine::IInputEventSink& sink) {
    if (_beneath) _beneath->FeedFrame(sink);
    if (!Playing()) return;
    ++_framesPlayed;
    const double now = _time.UnscaledTime();
    if (_phase == Phase::Start) {
        _startTime = now;
        if (_backKey) {
            sink.Push(InputEvent::Key(InputEventType::KeyDown, Engine::KeyCode::Escape));
        } else {
            for (int finger = 0; finger < _fingers; ++finger) _sent[finger] = _from[finger];
            SendFingers(sink, InputEventType::FingerDown, 0.0);
        }
        // A tap and the back key have no duration and skip Moving; a drag stays in it for 0.5 s
        // (0.3 moving, 0.2 held).
        _phase = _moveSeconds + _holdSeconds > 0.0 ? Phase::Moving : Phase::End;
        return;
    }
    const double t = now - _startTime;
    if (_phase == Phase::Moving) {
        SendFingers(sink, InputEventType::FingerMove, t);
        if (t >= _moveSeconds + _holdSeconds) _phase = Phase::End;
        return;
    }
    if (_backKey) {
        sink.Push(InputEvent::Key(InputEventType::KeyUp, Engine::KeyCode::Escape));
    } else {
        // Asked for at the end of the move, so the finger lifts exactly on its target even after a
        // long frame.
        SendFingers(sink, InputEventType::FingerUp, _moveSeconds);
    }
    _phase = Phase::Idle;
}

}  // namespace Tintora::App
