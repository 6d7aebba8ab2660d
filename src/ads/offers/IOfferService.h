#pragma once
// What the offer wall's button, banner and promo ask of the offer service: whether offers are
// available, opening the wall, and the notices of availability and of rewards (always on the main
// thread).

#include <functional>
#include <string>

#include "core/services/ServiceType.h"
#include "engine/EventSource.h"

namespace Tintora::Ads {

class IOfferService {
    TINTORA_BINDABLE(Tintora::Ads::IOfferService)
public:
    using Callback = std::function<void()>;

    virtual ~IOfferService() = default;
    // Raised when the provider reports that offers became available.
    Engine::EventSource<>& Available() { return _available; }
    // Raised with (currency name, amount) for every reward that was accepted.
    Engine::EventSource<const std::string&, int>& RewardEvent() { return _rewardEvent; }

    virtual void ShowOffersWindow(Callback showCallback, Callback closeCallback, Callback errorCallback) = 0;
    virtual bool IsOfferAvailable() const = 0;

private:
    Engine::EventSource<> _available;
    Engine::EventSource<const std::string&, int> _rewardEvent;
};

}  // namespace Tintora::Ads
