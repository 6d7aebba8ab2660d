/*
 * Translates a feedback kind into two motor strengths and a length, and plays that on an SDL
 * rumble device. Play checks the switch, looks up the shape, and falls back to a log line when the
 * rumble reports failure. HapticsSlot holds the implementation that CurrentHaptics and
 * ScopedHaptics work on.
 */
#include "platform/haptics/Haptics.h"

#include <string>

#include "engine/Log.h"
#include "engine/sdl/SdlRumble.h"

namespace Tintora::Core::Platform {

const char* HapticFeedbackName(HapticFeedback kind) {
    switch (kind) {
        case HapticFeedback::Warning: return "Warning";
        case HapticFeedback::Failure: return "Failure";
        case HapticFeedback::Success: return "Success";
        case HapticFeedback::Light: return "Light";
        case HapticFeedback::Medium: return "Medium";
        case HapticFeedback::Heavy: return "Heavy";
        case HapticFeedback::Default: return "Default";
        case HapticFeedback::Vibrate: return "Vibrate";
        case HapticFeedback::Selection: return "Selection";
    }
    // Reached only by a value outside the enum, since each kind returns above.
    return "Unknown";
}

// Impacts grow from light to heavy; notifications are a little longer; a plain vibration is the
// longest and strongest.
RumbleShape RumbleShapeOf(HapticFeedback kind) {
    switch (kind) {
        case HapticFeedback::Selection: return {0.0f, 0.2f, 15};
        case HapticFeedback::Light: return {0.1f, 0.3f, 20};
        case HapticFeedback::Medium: return {0.3f, 0.5f, 30};
        case HapticFeedback::Heavy: return {0.6f, 0.8f, 40};
        case HapticFeedback::Default: return {0.3f, 0.5f, 40};
        case HapticFeedback::Success: return {0.2f, 0.5f, 60};
        case HapticFeedback::Warning: return {0.4f, 0.6f, 80};
        case HapticFeedback::Failure: return {0.6f, 0.8f, 100};
        case HapticFeedback::Vibrate: return {1.0f, 1.0f, 400};
    }
    // A value outside the enum gets zero strength and zero length.
    return {};
}

DesktopHaptics::DesktopHaptics() : _rumble(std::make_unique<Engine::SdlRumble>()) {}
// Defined here because the header only declares SdlRumble, and the unique_ptr needs the complete
// type to delete it.
DesktopHaptics::~DesktopHaptics() = default;

void DesktopHaptics::Play(HapticFeedback kind) {
    if (!_on) return;
    const RumbleShape shape = RumbleShapeOf(kind);
    if (_rumble->Rumble(shape.low, shape.high, shape.durationMs)) return;
    Engine::Log::Info(std::string(NoDeviceLog) + HapticFeedbackName(kind));
}

// Returns a reference to the pointer, so the installed implementation can be replaced and not just
// read.
IHaptics*& HapticsSlot() { return Engine::DefaultedSlot<IHaptics, DesktopHaptics>(); }

}  // namespace Tintora::Core::Platform
