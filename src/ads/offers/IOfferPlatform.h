#pragma once
// An offer-wall provider's adapter: it says whether the provider has offers for the player, opens
// the provider's wall and reports the rewards of completed offers (a CURRENCY member name and an
// amount). Its notices may come from the provider's own threads.

#include <functional>
#include <string>

#include "engine/EventSource.h"

namespace Tintora::Ads {

class IOfferPlatform {
public:
    using Callback = std::function<void()>;

    virtual ~IOfferPlatform() = default;
    // Raised when the provider reports that offers became available.
    Engine::EventSource<>& Available() { return _available; }
    // Raised with (currency name, amount) for every reward the provider reports.
    Engine::EventSource<const std::string&, int>& RewardEvent() { return _rewardEvent; }

    virtual bool IsOfferAvailable() const = 0;
    // Starts the provider; with backend rewards the game's backend grants what offers pay.
    virtual void Init(bool useBackendRewards) = 0;
    // Opens the provider's wall and calls the show, close or error callback as it goes.
    virtual void ShowOffersWindow(Callback showCallback, Callback closeCallback, Callback errorCallback) = 0;

private:
    Engine::EventSource<> _available;
    Engine::EventSource<const std::string&, int> _rewardEvent;
};

}  // namespace Tintora::Ads
