/*
 * Opens the sensor lazily: Read goes through OpenDevice, which keeps the outcome of its one search
 * in _sensor and _looked, then polls SDL for the current values.
 */
#include "engine/sdl/SdlAccelerometer.h"

#include <SDL.h>

#include <string>

#include "engine/Log.h"
#include "engine/Math.h"

namespace Engine {

SdlAccelerometer::~SdlAccelerometer() {
    // Once SDL has shut its sensors down (SDL_Quit before a process-wide reader ends), the
    // sensor is already closed.
    if (!_started || SDL_WasInit(SDL_INIT_SENSOR) == 0) return;
    if (_sensor) SDL_SensorClose(_sensor);
    // Balances the start in OpenDevice even when no accelerometer was found, and comes after the
    // sensor is closed.
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

bool SdlAccelerometer::OpenDevice() {
    if (_sensor) return true;
    // A failed search isn't repeated, so later reads cost only these two tests.
    if (_looked) return false;
    _looked = true;
    _started = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
    if (!_started) {
        Log::Warning(std::string("SdlAccelerometer: no sensors: ") + SDL_GetError());
        return false;
    }
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        _sensor = SDL_SensorOpen(i);
        if (_sensor) return true;
    }
    Log::Info("SdlAccelerometer: this machine has no accelerometer; it reads zero");
    return false;
}

bool SdlAccelerometer::Read(Vector3& reading) {
    if (!OpenDevice()) return false;
    SDL_SensorUpdate();
    float values[3] = {0.0f, 0.0f, 0.0f};
    if (SDL_SensorGetData(_sensor, values, 3) != 0) return false;
    // SDL reports metres per second squared: 9.80665 becomes 1.
    reading = {values[0] / SDL_STANDARD_GRAVITY, values[1] / SDL_STANDARD_GRAVITY, values[2] / SDL_STANDARD_GRAVITY};
    return true;
}

}  // namespace Engine
