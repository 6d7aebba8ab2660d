#pragma once
// Raw input events, as a source delivers them to Input each frame. Positions are already in
// screen pixels, y up (a source converts from its own coordinates; see ScreenMapping.h).

#include <cstdint>
#include <string_view>

#include "engine/Math.h"
#include "engine/input/KeyCode.h"

namespace Engine {

enum class InputEventType : uint8_t {
    MouseMove,       // position
    MouseDown,       // button (0 left, 1 right, 2 middle), position
    MouseUp,         // button, position
    FingerDown,      // finger, position
    FingerMove,      // finger, position
    FingerUp,        // finger, position
    FingerCancel,    // finger
    CancelPointers,  // every touch canceled and every mouse button released (focus lost)
    KeyDown,         // key
    KeyUp,           // key
    Wheel,           // wheel (y > 0 scrolls up / away from the user)
    Text             // text: UTF-8 characters typed
};

struct InputEvent {
    static constexpr size_t TextCapacity = 32;  // bytes, with the terminating NUL

    InputEventType type = InputEventType::MouseMove;
    KeyCode key = KeyCode::None;
    uint8_t button = 0;
    int64_t finger = 0;  // the source's own id for a finger
    Vector2 position;
    Vector2 wheel;
    char text[TextCapacity] = {};

    std::string_view Text() const;

    static InputEvent Pointer(InputEventType type, Vector2 position, uint8_t button = 0);
    static InputEvent Finger(InputEventType type, int64_t finger, Vector2 position);
    static InputEvent Key(InputEventType type, KeyCode key);
    static InputEvent Scroll(Vector2 wheel);
    static InputEvent Cancel();
    // Up to TextCapacity - 1 bytes of text (the bytes of one SDL text event); the caller splits
    // longer text.
    static InputEvent Typed(std::string_view text);
};

// Where a source puts the events of a frame.
class IInputEventSink {
public:
    virtual ~IInputEventSink() = default;
    virtual void Push(const InputEvent& event) = 0;
};

// A source of raw input: asked once per frame, in the Input phase, for the events since the
// previous frame.
class IInputSource {
public:
    virtual ~IInputSource() = default;
    virtual void FeedFrame(IInputEventSink& sink) = 0;
};

}  // namespace Engine
