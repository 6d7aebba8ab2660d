/*
 * Queues scripted events and frame marks in one deque and replays them in order. Each FeedFrame
 * call pushes entries to the sink until it has used up one mark or the queue is empty.
 */
#include "engine/input/ScriptedInputSource.h"


namespace Engine {

void ScriptedInputSource::MouseMove(Vector2 position) { Queue(InputEvent::Pointer(InputEventType::MouseMove, position)); }
void ScriptedInputSource::MouseDown(Vector2 position, uint8_t button) {
    Queue(InputEvent::Pointer(InputEventType::MouseDown, position, button));
}
void ScriptedInputSource::MouseUp(Vector2 position, uint8_t button) {
    Queue(InputEvent::Pointer(InputEventType::MouseUp, position, button));
}
void ScriptedInputSource::FingerDown(int64_t finger, Vector2 position) {
    Queue(InputEvent::Finger(InputEventType::FingerDown, finger, position));
}
void ScriptedInputSource::FingerMove(int64_t finger, Vector2 position) {
    Queue(InputEvent::Finger(InputEventType::FingerMove, finger, position));
}
void ScriptedInputSource::FingerUp(int64_t finger, Vector2 position) {
    Queue(InputEvent::Finger(InputEventType::FingerUp, finger, position));
}
void ScriptedInputSource::FingerCancel(int64_t finger) {
    // The zero position is only a filler: Input cancels the finger where it last was.
    Queue(InputEvent::Finger(InputEventType::FingerCancel, finger, Vector2::Zero()));
}
void ScriptedInputSource::CancelPointers() { Queue(InputEvent::Cancel()); }
void ScriptedInputSource::KeyDown(KeyCode key) { Queue(InputEvent::Key(InputEventType::KeyDown, key)); }
void ScriptedInputSource::KeyUp(KeyCode key) { Queue(InputEvent::Key(InputEventType::KeyUp, key)); }
void ScriptedInputSource::Wheel(Vector2 delta) { Queue(InputEvent::Scroll(delta)); }

void ScriptedInputSource::Text(std::string_view text) {
    constexpr size_t MaxBytes = InputEvent::TextCapacity - 1;
    // 70 bytes become events of 31, 31 and 8. A cut may fall inside a UTF-8 character, which is
    // whole again once Input appends the pieces within one frame. Empty text queues nothing.
    for (size_t start = 0; start < text.size(); start += MaxBytes) Queue(InputEvent::Typed(text.substr(start, MaxBytes)));
}

void ScriptedInputSource::NextFrame() {
    // Two marks in a row script a frame without input.
    _events.push_back({InputEvent{}, true});
}

void ScriptedInputSource::FeedFrame(IInputEventSink& sink) {
    while (!_events.empty()) {
        // Copied because pop_front destroys the queued entry before it is pushed.
        const Entry entry = _events.front();
        _events.pop_front();
        if (entry.frameEnd) {
            return;
        }
        sink.Push(entry.event);
    }
}

}  // namespace Engine
