#pragma once
// The shared notice that the Facebook SDK has finished initialising, and whether its
// initialisation was started (set and read by the Facebook analytics adapter).

#include "engine/EventSource.h"

namespace Tintora::Core::Platform {

class FacebookUtils final {
public:
    static bool IsFacebookInitializingStarted();
    static void SetFacebookInitializingStarted(bool started);
    static Engine::EventSource<>& FacebookInitializedEvent();
    // The SDK's completion callback: raises FacebookInitializedEvent; subscribers stay.
    static void OnFacebookInitialized();
};

}  // namespace Tintora::Core::Platform
