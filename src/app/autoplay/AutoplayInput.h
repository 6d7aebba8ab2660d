#pragma once
// The input source of an autoplay run. Every frame it passes on what the source beneath it
// delivers (the window's event pump; nothing when headless), then the events of the gesture
// being played: fingers going down, moving and lifting through the engine's touch events, as a
// player's fingers would, at a player's pace in unscaled time, whatever the frame rate.
// Positions are screen pixels, y up.
//
//   Tap    a finger down, and up on the same spot the next frame.
//   Drag   a finger down, moved evenly to the end over DragMoveSeconds, held still there for
//          DragHoldSeconds (so a scroll view that follows it has little speed left to fling
//          with) and lifted.
//   Pinch  two fingers down around a centre, moved apart (or together) over PinchMoveSeconds and
//          lifted.
//   Back   the back key (Escape), pressed and released the next frame.
//
// One gesture plays at a time; one asked for while another plays replaces it (with an error in
// the log: the player waits for a gesture to end). Playing allocates nothing.

#include <cstdint>

#include "engine/Math.h"
#include "engine/input/InputEvent.h"

namespace Engine {
class Time;
}

namespace Tintora::App {

class AutoplayInput final : public Engine::IInputSource {
public:
    // Finger ids of the gestures: far from any a touch screen hands out.
    static constexpr int64_t FirstFinger = 700001;
    static constexpr int64_t SecondFinger = 700002;
    static constexpr double DragMoveSeconds = 0.3;
    static constexpr double DragHoldSeconds = 0.2;
    static constexpr double PinchMoveSeconds = 0.3;

    explicit AutoplayInput(const Engine::Time& time, Engine::IInputSource* beneath = nullptr);

    void Tap(Engine::Vector2 at);
    void Drag(Engine::Vector2 from, Engine::Vector2 to);
    // The fingers start at centre +- startOffset and end at centre +- endOffset.
    void Pinch(Engine::Vector2 centre, Engine::Vector2 startOffset, Engine::Vector2 endOffset);
    void Back();

    // A gesture has events left to send.
    bool Playing() const { return _phase != Phase::Idle; }
    // Frames in which a gesture sent events.
    int64_t FramesPlayed() const { return _framesPlayed; }

    void FeedFrame(Engine::IInputEventSink& sink) override;

private:
    enum class Phase : uint8_t { Idle, Start, Moving, End };

    void Begin(int fingers, Engine::Vector2 fromA, Engine::Vector2 toA, Engine::Vector2 fromB, Engine::Vector2 toB,
               double moveSeconds, double holdSeconds);
    // Where finger i is at t seconds into the gesture.
    Engine::Vector2 FingerAt(int finger, double t) const;
    void SendFingers(Engine::IInputEventSink& sink, Engine::InputEventType type, double t);

    const Engine::Time& _time;
    Engine::IInputSource* _beneath;
    Phase _phase = Phase::Idle;
    bool _backKey = false;
    int _fingers = 0;
    Engine::Vector2 _from[2];
    Engine::Vector2 _to[2];
    Engine::Vector2 _sent[2];
    double _moveSeconds = 0.0;
    double _holdSeconds = 0.0;
    double _startTime = 0.0;
    int64_t _framesPlayed = 0;
};

}  // namespace Tintora::App
