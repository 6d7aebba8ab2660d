#pragma once
// A waiting spinner shown from the start of any rewarded ad until it completes, is cancelled or
// fails. It follows the ads service from its start to its destruction, so a spinner on its own
// (hidden) object keeps working.

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"

namespace Tintora::Ads {

class IAdsManager;

class AdsSpinner final : public Engine::Component {
public:
    // ---- scene value: the spinner; its own object when not set ----
    Engine::Ref<Engine::SceneObject> SpinnerHideObject;

    void Start() override;
    void OnDestroy() override;

private:
    void ShowSpinner(bool shown);

    Engine::Ref<IAdsManager> _adsManager;
    Engine::SubscriptionId _started = 0;
    Engine::SubscriptionId _canceled = 0;
    Engine::SubscriptionId _errorShowed = 0;
    Engine::SubscriptionId _completed = 0;
};

}  // namespace Tintora::Ads
