#include "platform/sensors/Accelerometer.h"

namespace Tintora::Core::Platform {

Engine::Vector3 DesktopAccelerometer::Acceleration() {
    Engine::Vector3 reading;
    return _sensor.Read(reading) ? reading : Engine::Vector3::Zero();
}

IAccelerometer*& AccelerometerSlot() { return Engine::DefaultedSlot<IAccelerometer, DesktopAccelerometer>(); }

}  // namespace Tintora::Core::Platform
