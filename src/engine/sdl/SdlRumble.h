#pragma once
// The rumble of the first joystick or game controller SDL finds, for the desktop's haptics. The
// joystick subsystem starts on the first rumble, not before: a run that never vibrates never
// scans for devices. A device without rumble, or none at all, answers false.

#include <cstdint>

struct _SDL_Joystick;

namespace Engine {

class SdlRumble final {
public:
    SdlRumble() = default;
    ~SdlRumble();
    SdlRumble(const SdlRumble&) = delete;
    SdlRumble& operator=(const SdlRumble&) = delete;

    // Strengths are 0..1 for the low- and high-frequency motors; false when nothing rumbled.
    bool Rumble(float lowStrength, float highStrength, uint32_t durationMs);

private:
    bool OpenDevice();

    _SDL_Joystick* _joystick = nullptr;
    bool _started = false;
};

}  // namespace Engine
