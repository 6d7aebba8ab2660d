/*
 * Rumbles joystick 0, which is opened on demand and kept open between calls until it is found
 * detached.
 */
#include "engine/sdl/SdlRumble.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr float MotorMax = 65535.0f;

// Clamped before the cast, as converting a float outside Uint16's range is undefined; 0.5 gives
// 32767.
Uint16 MotorValue(float strength) { return static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * MotorMax); }

}  // namespace

SdlRumble::~SdlRumble() {
    if (_joystick) SDL_JoystickClose(_joystick);
    if (_started) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

bool SdlRumble::OpenDevice() {
    if (_joystick && SDL_JoystickGetAttached(_joystick)) return true;
    // An unplugged joystick's handle is closed first, so whichever device is now at index 0 can
    // take its place.
    if (_joystick) {
        SDL_JoystickClose(_joystick);
        _joystick = nullptr;
    }
    if (!_started) _started = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    if (!_started || SDL_NumJoysticks() < 1) return false;
    _joystick = SDL_JoystickOpen(0);
    return _joystick != nullptr;
}

bool SdlRumble::Rumble(float lowStrength, float highStrength, uint32_t durationMs) {
    if (!OpenDevice()) return false;
    return SDL_JoystickRumble(_joystick, MotorValue(lowStrength), MotorValue(highStrength), durationMs) == 0;
}

}  // namespace Engine
