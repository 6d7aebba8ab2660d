#pragma once
// The four rewarded-ad events of the ads service that a rewarded-ad view follows while it is
// enabled: an ad loaded, completed, cancelled or failed. Each raises the view's handlers; Stop
// removes every subscription, so a view disabled or destroyed hears nothing more.

#include <functional>
#include <string>

#include "core/constants/Constants.h"
#include "core/contracts/IAdsManager.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"

namespace Tintora::Ads {

class RewardedAdEvents final {
public:
    struct Handlers {
        std::function<void()> loaded;
        std::function<void(PLACE, const std::string&)> completed;
        std::function<void(PLACE)> canceled;
        std::function<void(PLACE)> errorShowed;
    };

    RewardedAdEvents() = default;
    RewardedAdEvents(const RewardedAdEvents&) = delete;
    RewardedAdEvents& operator=(const RewardedAdEvents&) = delete;
    ~RewardedAdEvents() { Stop(); }

    void Follow(IAdsManager& ads, Handlers handlers);
    void Stop();

private:
    Engine::Ref<IAdsManager> _ads;
    Engine::SubscriptionId _loaded = 0;
    Engine::SubscriptionId _completed = 0;
    Engine::SubscriptionId _canceled = 0;
    Engine::SubscriptionId _errorShowed = 0;
};

}  // namespace Tintora::Ads
