/*
 * Reads the current run's SDL sensor on demand and makes that reader the default of a replaceable
 * slot.
 */
#include "platform/sensors/Accelerometer.h"

#include "engine/RunContext.h"
#include "engine/sdl/SdlAccelerometer.h"

namespace Tintora::Core::Platform {

Engine::Vector3 DesktopAccelerometer::Acceleration() {
    Engine::Vector3 reading;
    Engine::SdlAccelerometer& sensor = Engine::RunContext::Current().State<Engine::SdlAccelerometer>();
    // After a failed read the result is zero, whatever the reading holds.
    return sensor.Read(reading) ? reading : Engine::Vector3::Zero();
}

IAccelerometer*& AccelerometerSlot() { return Engine::DefaultedSlot<IAccelerometer, DesktopAccelerometer>(); }

}  // namespace Tintora::Core::Platform
