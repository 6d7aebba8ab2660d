#pragma once
// Whether Google Play services are available on the device, from GoogleApiAvailability's
// result code for the current activity.

#include <cstdint>

namespace Tintora::Core::Platform {

class GooglePlayServicesState final {
public:
    enum class PlayServicesState : int32_t {
        Available = 0,
        Service_missing = 1,
        UpdateRequired = 2,
        ServiceDisabled = 3,
        Updating = 4,
        Invalid = 5,
        Null = 6,
    };

    // 0 Available, 1 Service_missing, 2 UpdateRequired, 3 ServiceDisabled, 9 Invalid,
    // 18 Updating, any other code Null.
    static PlayServicesState FromResultCode(int resultCode);
    // Null, with an error logged, when asking fails or gives no code.
    static PlayServicesState GetPlayServicesState();
    static bool IsAvaliable();
};

}  // namespace Tintora::Core::Platform
