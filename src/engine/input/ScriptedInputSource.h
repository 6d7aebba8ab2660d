#pragma once
// An input source for tests: events queued here reach Input on the next frame. NextFrame()
// marks the end of a frame, so several frames can be scripted ahead: each frame the loop runs
// takes the events up to the next mark, or everything queued when there is no mark.
// Positions are screen pixels, y up.

#include <cstddef>
#include <deque>
#include <string_view>

#include "engine/input/InputEvent.h"

namespace Engine {

class ScriptedInputSource final : public IInputSource {
public:
    void MouseMove(Vector2 position);
    void MouseDown(Vector2 position, uint8_t button = 0);
    void MouseUp(Vector2 position, uint8_t button = 0);
    void FingerDown(int64_t finger, Vector2 position);
    void FingerMove(int64_t finger, Vector2 position);
    void FingerUp(int64_t finger, Vector2 position);
    void FingerCancel(int64_t finger);
    void CancelPointers();
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void Wheel(Vector2 delta);
    // Long text is split over several events; Input joins them again.
    void Text(std::string_view text);
    void NextFrame();

    void FeedFrame(IInputEventSink& sink) override;

private:
    struct Entry {
        InputEvent event;
        bool frameEnd = false;
    };
    void Queue(const InputEvent& event) { _events.push_back({event, false}); }

    std::deque<Entry> _events;
};

}  // namespace Engine
