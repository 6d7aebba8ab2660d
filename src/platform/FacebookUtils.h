#pragma once
// The run's one Facebook SDK, which the analytics adapter and the login share; the shared notice
// that it has finished initialising, and whether its initialisation was started.

#include <memory>

#include "engine/EventSource.h"
#include "platform/analytics/IFacebookSdk.h"

namespace Tintora::Core::Platform {

class FacebookUtils final {
public:
    static bool IsFacebookInitializingStarted();
    static void SetFacebookInitializingStarted(bool started);
    static Engine::EventSource<>& FacebookInitializedEvent();
    // The SDK's completion callback: raises FacebookInitializedEvent; subscribers stay.
    static void OnFacebookInitialized();
    // The run's SDK: the one given to UseSdk, else the desktop SDK (made on first use).
    static std::shared_ptr<IFacebookSdk> Sdk();
    static void UseSdk(std::shared_ptr<IFacebookSdk> sdk);
};

}  // namespace Tintora::Core::Platform
