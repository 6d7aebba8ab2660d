#pragma once
// One subscription to the screen-size-changed event of the ScreenUtility instance. It removes
// the handler only from the instance it was added to: a later instance's ids are its own, so
// passing an old id to it could remove another listener's handler.

#include "core/screen/ScreenUtility.h"

namespace Tintora::Core {

class ScreenChangeSubscription final {
public:
    ScreenChangeSubscription() = default;
    ScreenChangeSubscription(const ScreenChangeSubscription&) = delete;
    ScreenChangeSubscription& operator=(const ScreenChangeSubscription&) = delete;
    ~ScreenChangeSubscription() { Unsubscribe(); }

    // Replaces an earlier subscription; without an instance logs the locator's error.
    void Subscribe(ScreenUtility::Handler handler);
    void Unsubscribe();

private:
    Engine::Ref<ScreenUtility> _utility;
    Engine::SubscriptionId _id = 0;
};

}  // namespace Tintora::Core
