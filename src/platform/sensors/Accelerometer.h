#pragma once
// The device's acceleration in units of standard gravity, read when asked (main thread only).
//
// The program reads it through CurrentAccelerometer(): the desktop's SDL accelerometer, which
// reads zero on a machine without one, unless a test installs another for a scope
// (ScopedAccelerometer).

#include "engine/Math.h"
#include "engine/ScopedReplacement.h"

namespace Tintora::Core::Platform {

class IAccelerometer {
public:
    virtual ~IAccelerometer() = default;
    virtual Engine::Vector3 Acceleration() = 0;
};

// The first accelerometer SDL finds; zero without one. The sensor belongs to the run (its
// context): each run looks for it anew and closes it when it ends.
class DesktopAccelerometer final : public IAccelerometer {
public:
    Engine::Vector3 Acceleration() override;
};

IAccelerometer*& AccelerometerSlot();
inline IAccelerometer& CurrentAccelerometer() { return *AccelerometerSlot(); }
using ScopedAccelerometer = Engine::ScopedReplacement<IAccelerometer, &AccelerometerSlot>;

}  // namespace Tintora::Core::Platform
