#pragma once
// The device's haptics: one on/off switch for the whole program and nine kinds of feedback. A
// feedback does nothing while the switch is off. The program reaches it through
// CurrentHaptics(), the desktop implementation unless a test installs another for a scope
// (ScopedHaptics).
//
// The desktop implementation rumbles the first joystick or game controller that has a rumble
// motor (SDL's joystick rumble, which game controllers share); without one it writes a log line
// naming the feedback.

#include <cstdint>
#include <memory>

#include "engine/ScopedReplacement.h"

namespace Engine {
class SdlRumble;
}

namespace Tintora::Core::Platform {

enum class HapticFeedback : uint8_t { Warning, Failure, Success, Light, Medium, Heavy, Default, Vibrate, Selection };

// "Warning", "Failure", ...
const char* HapticFeedbackName(HapticFeedback kind);

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual bool IsOn() const = 0;
    virtual void SetOn(bool on) = 0;
    virtual void Play(HapticFeedback kind) = 0;
};

// How one kind feels on a rumble motor pair: strengths 0..1 and a length.
struct RumbleShape {
    float low = 0.0f;
    float high = 0.0f;
    uint32_t durationMs = 0;
};
RumbleShape RumbleShapeOf(HapticFeedback kind);

class DesktopHaptics final : public IHaptics {
public:
    // Followed by the feedback's name.
    static constexpr const char* NoDeviceLog = "DesktopHaptics: no rumble device for ";

    DesktopHaptics();
    ~DesktopHaptics() override;

    bool IsOn() const override { return _on; }
    void SetOn(bool on) override { _on = on; }
    void Play(HapticFeedback kind) override;

private:
    std::unique_ptr<Engine::SdlRumble> _rumble;
    bool _on = true;
};

IHaptics*& HapticsSlot();
inline IHaptics& CurrentHaptics() { return *HapticsSlot(); }
using ScopedHaptics = Engine::ScopedReplacement<IHaptics, &HapticsSlot>;

}  // namespace Tintora::Core::Platform
