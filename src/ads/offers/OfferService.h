#pragma once
// The offer wall. At load it makes the provider adapter the config names for the build's store,
// under its own object, and forwards the adapter's availability and rewards. Each reward is
// granted as currency (reason Ads, item "offer", place Promo) unless the game's backend grants
// it; only a positive amount of a currency the ledger keeps is accepted, anything else is refused
// with an error and passed on to nobody. Adapters may report from their provider's threads: such
// a notice is carried to the main thread through the loop's main-thread queue and handled there.

#include <string>
#include <thread>
#include <vector>

#include "ads/offers/IOfferPlatform.h"
#include "ads/offers/IOfferService.h"
#include "ads/offers/OfferServiceConfig.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceWithConfig.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Ref.h"

namespace Tintora::Ads {

class OfferService final : public Core::ServiceWithConfig<OfferServiceConfig>, public IOfferService {
    TINTORA_LOCATOR_CLASS(Tintora::Ads::OfferService)
    TINTORA_SERVICE_BIND(Tintora::Ads::IOfferService)
    TINTORA_INJECT_SERVICES(OfferService, Core::ServiceWithConfig<OfferServiceConfig>,
                            TINTORA_INJECT_PRIVATE(_currencyManager))
public:
    // The item id and the place of every grant of the wall.
    static constexpr const char* RewardItemId = "offer";
    static constexpr PLACE RewardPlace = PLACE::Promo;

    void Load() override;
    void OnDestroy() override;

    void ShowOffersWindow(Callback showCallback, Callback closeCallback, Callback errorCallback) override;
    bool IsOfferAvailable() const override;

    // The adapter in use; null without one.
    const IOfferPlatform* Platform() const { return _offerPlatform.Get(); }

private:
    void MakePlatforms();
    void SubscribeToPlatform();
    void OnOfferAvailable();
    void OnRewardGet(const std::string& currencyType, int amount);
    // The reward on the main thread: checked, granted unless the backend grants it, reported.
    void GrantReward(const std::string& currencyType, int amount);
    // Why the reward can't be accepted; empty when it can.
    std::string RefusalOf(const std::string& currencyType, int amount) const;
    // Runs the notice now on the main thread, else posts it there.
    void OnMainThread(std::function<void(OfferService&)> notice);
    std::string StoreName() const;

    Engine::Ref<Economy::ICurrencyManager> _currencyManager;
    Engine::Ref<IOfferPlatform> _offerPlatform;
    Engine::SubscriptionId _availableSubscription = 0;
    Engine::SubscriptionId _rewardSubscription = 0;
    std::thread::id _mainThread;
    Engine::MainThreadDispatcher::Sender _mainQueue;
    Engine::Ref<OfferService> _self;
};

}  // namespace Tintora::Ads
