#pragma once
// The first accelerometer SDL finds, read in units of standard gravity (a phone lying flat reads
// about (0, 0, -1)). The sensor subsystem starts on the first read; a machine without an
// accelerometer (most desktops) is looked for once, logged once, and reads zero from then on.

struct _SDL_Sensor;

namespace Engine {

struct Vector3;

class SdlAccelerometer final {
public:
    SdlAccelerometer() = default;
    ~SdlAccelerometer();
    SdlAccelerometer(const SdlAccelerometer&) = delete;
    SdlAccelerometer& operator=(const SdlAccelerometer&) = delete;

    // False, with `reading` unchanged, when there is no accelerometer or it can't be read.
    bool Read(Vector3& reading);

private:
    bool OpenDevice();

    _SDL_Sensor* _sensor = nullptr;
    bool _started = false;
    bool _looked = false;
};

}  // namespace Engine
