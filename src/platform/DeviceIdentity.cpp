/*
 * Derives the device identifier from the machine id file anew on each call, and answers
 * advertising id requests through the running loop's dispatcher.
 */
#include "platform/DeviceIdentity.h"

#include <fstream>
#include <utility>

#include "engine/Hash.h"
#include "engine/Log.h"
#include "engine/tasks/TaskScheduler.h"

namespace Tintora::Core::Platform {

IDeviceIdentity*& DeviceIdentitySlot() { return Engine::DefaultedSlot<IDeviceIdentity, DesktopDeviceIdentity>(); }

std::string DesktopDeviceIdentity::DeviceUniqueIdentifier() const {
    std::ifstream file(_machineIdFile);
    std::string machineId;
    // Only the first line counts. An empty one is refused because all machines with an empty id
    // would otherwise share one hash.
    if (!file || !std::getline(file, machineId) || machineId.empty()) {
        Engine::Log::Warning("DeviceIdentity: can't read the machine id from " + _machineIdFile.string() +
                             "; the device has no unique identifier");
        return {};
    }
    // The product name in the hashed text gives another product on the same machine a different
    // identifier.
    return Engine::Hash::Sha256Hex(ProductName() + ":" + machineId);
}

bool DesktopDeviceIdentity::RequestAdvertisingIdentifierAsync(AdvertisingIdCallback callback) {
    Engine::TaskScheduler* scheduler = Engine::TaskScheduler::Current();
    if (!scheduler) {
        Engine::Log::Warning("DeviceIdentity: no loop is running to answer the advertising id request");
        return false;
    }
    return scheduler->Dispatcher().Post([callback = std::move(callback)] { callback({}, false, {}); });
}

}  // namespace Tintora::Core::Platform
