#pragma once
// What the device tells about itself: the app's product name, the device's unique identifier
// (read at once) and its advertising id (asked for, answered later on the main thread). The
// program reaches it through CurrentDeviceIdentity(), the desktop one unless a test installs
// another for a scope (ScopedDeviceIdentity).

#include <filesystem>
#include <functional>
#include <string>

#include "engine/ScopedReplacement.h"

namespace Tintora::Core::Platform {

// The advertising id (empty when there is none), whether the player allows tracking, and why
// the platform could not tell (empty when it could).
using AdvertisingIdCallback =
    std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;

class IDeviceIdentity {
public:
    virtual ~IDeviceIdentity() = default;
    virtual std::string ProductName() const = 0;
    virtual std::string DeviceUniqueIdentifier() const = 0;
    // The callback runs later on the main thread, never inside this call. False (and the
    // callback is never run) when nothing could take the request.
    virtual bool RequestAdvertisingIdentifierAsync(AdvertisingIdCallback callback) = 0;
};

// The desktop: the identifier is a SHA-256 of the machine's id file with the product name, so the
// machine id itself never leaves the app (a machine without that file gives the empty text, with
// a warning); a desktop has no advertising id, so the request answers an empty id, tracking off
// and no error, through the main-thread queue of the running loop.
class DesktopDeviceIdentity final : public IDeviceIdentity {
public:
    static constexpr const char* DesktopProductName = "Tintora";
    static constexpr const char* MachineIdFile = "/etc/machine-id";

    explicit DesktopDeviceIdentity(std::filesystem::path machineIdFile = MachineIdFile)
        : _machineIdFile(std::move(machineIdFile)) {}

    std::string ProductName() const override { return DesktopProductName; }
    std::string DeviceUniqueIdentifier() const override;
    bool RequestAdvertisingIdentifierAsync(AdvertisingIdCallback callback) override;

private:
    std::filesystem::path _machineIdFile;
};

IDeviceIdentity*& DeviceIdentitySlot();
inline IDeviceIdentity& CurrentDeviceIdentity() { return *DeviceIdentitySlot(); }
using ScopedDeviceIdentity = Engine::ScopedReplacement<IDeviceIdentity, &DeviceIdentitySlot>;

}  // namespace Tintora::Core::Platform
