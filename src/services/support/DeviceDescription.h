#pragma once
// What the support mail and the development log say about the device: the product, the device
// model, the operating system, the app version and the device's unique identifier.

#include <string>

namespace Tintora::Support {

struct DeviceDescription {
    std::string productName;
    std::string deviceModel;
    std::string operatingSystem;
    std::string appVersion;
    std::string deviceUniqueIdentifier;

    // From the platform, and the screen's device profile of the running loop (a default profile
    // without one).
    static DeviceDescription Current();
};

}  // namespace Tintora::Support
