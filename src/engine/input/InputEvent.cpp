/*
 * Builds the events a source sends, one factory for each group of event types. A factory sets only
 * the fields its types use and leaves the rest at their defaults.
 */
#include "engine/input/InputEvent.h"

#include <algorithm>

namespace Engine {

// The view ends at the first NUL and points into this event, so it must not outlive it.
std::string_view InputEvent::Text() const { return std::string_view(text); }

InputEvent InputEvent::Pointer(InputEventType type, Vector2 position, uint8_t button) {
    InputEvent event;
    event.type = type;
    event.position = position;
    event.button = button;
    return event;
}

InputEvent InputEvent::Finger(InputEventType type, int64_t finger, Vector2 position) {
    InputEvent event;
    event.type = type;
    event.finger = finger;
    event.position = position;
    return event;
}

InputEvent InputEvent::Key(InputEventType type, KeyCode key) {
    InputEvent event;
    event.type = type;
    event.key = key;
    return event;
}

InputEvent InputEvent::Scroll(Vector2 wheel) {
    InputEvent event;
    event.type = InputEventType::Wheel;
    event.wheel = wheel;
    return event;
}

InputEvent InputEvent::Cancel() {
    InputEvent event;
    event.type = InputEventType::CancelPointers;
    return event;
}

InputEvent InputEvent::Typed(std::string_view text) {
    InputEvent event;
    event.type = InputEventType::Text;
    // Leaves room for the NUL: of 40 bytes the first 31 are kept and the rest dropped.
    const size_t length = std::min(text.size(), TextCapacity - 1);
    std::copy_n(text.data(), length, event.text);
    event.text[length] = '\0';
    return event;
}

}  // namespace Engine
