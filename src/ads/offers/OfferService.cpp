/*
 * Connects one provider adapter to the game. Load prepares the route to the main thread, makes the
 * adapter, subscribes to it and only then starts it. The adapter's notices pass through
 * OnMainThread, which runs them directly or posts them, so events are raised and currency is
 * granted on the main thread. A reward goes from OnRewardGet to GrantReward, where RefusalOf
 * decides whether it is accepted. Availability queries and requests to open the wall go straight
 * to the adapter.
 */
#include "ads/offers/OfferService.h"

#include "core/constants/EnumNames.h"
#include "core/constants/StoreConstants.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/io/SafePath.h"
#include "engine/tasks/TaskScheduler.h"

namespace Tintora::Ads {

void OfferService::Load() {
    Engine::Log::Info("OfferService: Load", this);
    LoadServiceConfig();
    // The thread id, the queue's sender and the handle to this service are set before an adapter
    // exists, because its notices read them, possibly from another thread. Load has to run on the
    // main thread: the id taken here is the one OnMainThread compares with.
    _mainThread = std::this_thread::get_id();
    _mainQueue = OwnerLoop().Tasks().Dispatcher().GetSender();
    _self = this;
    MakePlatforms();
    if (IOfferPlatform* platform = _offerPlatform.Get()) {
        // Subscribing comes before Init, so that a notice raised while the provider starts is not
        // missed.
        SubscribeToPlatform();
        platform->Init(Config().UseBackendRewards());
    } else {
        Engine::Log::Warning(
            "OfferService: Can't find IOfferPlatform config. Please attach valid offer platform in offer service config "
            "for current Store " +
                StoreName() + ".",
            this);
    }
    ServiceLoadingComplete();
}

// Every entry of the build's store is made; the last one that carries an adapter is used.
void OfferService::MakePlatforms() {
    for (const auto& store : Config().Stores()) {
        // Entries of other stores and entries without a template address are passed over without a
        // log.
        if (store.Store != StoreConstants::GetCurrentStore() || store.OfferPlatformConfigTemplate.empty()) continue;
        const Engine::Ref<Engine::SceneObject> instance =
            OwnerLoop().PrefabRegistry().Instantiate(store.OfferPlatformConfigTemplate, &GameObject());
        if (!instance) {
            Engine::Log::Error("OfferService: the offer platform template " + store.OfferPlatformConfigTemplate +
                                   " can't be made; the store entry is skipped",
                               this);
            continue;
        }
        instance->SetActive(true);
        auto* platform = instance->GetComponentInChildren<IOfferPlatform>(true);
        // A template without an adapter leaves the choice made by an earlier entry in place.
        if (!platform) {
            Engine::Log::Error("OfferService: the template " + store.OfferPlatformConfigTemplate + " has no IOfferPlatform",
                               this);
            continue;
        }
        _offerPlatform = platform;
    }
}

void OfferService::SubscribeToPlatform() {
    IOfferPlatform& platform = *_offerPlatform;
    _availableSubscription = platform.Available().Subscribe([this] { OnOfferAvailable(); });
    _rewardSubscription = platform.RewardEvent().Subscribe(
        [this](const std::string& currencyType, int amount) { OnRewardGet(currencyType, amount); });
}

void OfferService::OnDestroy() {
    // The adapter lives under this object and goes with it; its sources are still valid here.
    if (IOfferPlatform* platform = _offerPlatform.Get()) {
        platform->Available().Unsubscribe(_availableSubscription);
        platform->RewardEvent().Unsubscribe(_rewardSubscription);
    }
    _availableSubscription = 0;
    _rewardSubscription = 0;
    Core::ServiceWithConfig<OfferServiceConfig>::OnDestroy();
}

bool OfferService::IsOfferAvailable() const {
    const IOfferPlatform* platform = _offerPlatform.Get();
    return platform && platform->IsOfferAvailable();
}

void OfferService::ShowOffersWindow(Callback showCallback, Callback closeCallback, Callback errorCallback) {
    Engine::Log::Info("OfferService: ShowOffersWindow", this);
    if (IOfferPlatform* platform = _offerPlatform.Get()) {
        platform->ShowOffersWindow(std::move(showCallback), std::move(closeCallback), std::move(errorCallback));
        return;
    }
    Engine::Log::Warning("OfferService: no offerPlatform for this current Store " + StoreName(), this);
}

void OfferService::OnOfferAvailable() {
    OnMainThread([](OfferService& service) { service.Available().Raise(); });
}

void OfferService::OnRewardGet(const std::string& currencyType, int amount) {
    // The name is copied into the notice: the reference belongs to the adapter's call and may no
    // longer be valid when a posted notice runs.
    OnMainThread([currencyType, amount](OfferService& service) { service.GrantReward(currencyType, amount); });
}

// On the main thread the notice runs before the adapter's call returns; from another thread it
// runs later, after that call may have ended. A notice must therefore own everything it needs.
void OfferService::OnMainThread(std::function<void(OfferService&)> notice) {
    if (std::this_thread::get_id() == _mainThread) {
        notice(*this);
        return;
    }
    // Only the handle is copied here; it is resolved on the main thread, where the service may
    // be gone by then.
    const Engine::Ref<OfferService> self = _self;
    const bool posted = _mainQueue.Post([self, notice = std::move(notice)] {
        if (OfferService* service = self.Get()) notice(*service);
    });
    if (!posted) Engine::Log::Warning("OfferService: a notice of the offer platform came after the game's loop ended");
}

void OfferService::GrantReward(const std::string& currencyType, int amount) {
    if (const std::string refusal = RefusalOf(currencyType, amount); !refusal.empty()) {
        Engine::Log::Error("OfferService: the reward of " + std::to_string(amount) + " '" +
                               Engine::SafePath::Printable(currencyType) + "' is refused: " + refusal,
                           this);
        return;
    }
    // The parsed currency and the currency service are used without a check because RefusalOf has
    // just verified both for this mode. With backend rewards only the grant is skipped; the event
    // below is still raised.
    if (!Config().UseBackendRewards()) {
        _currencyManager->AddCurrency(ParseEnum<CURRENCY>(currencyType), amount, REASON::Ads, RewardItemId, RewardPlace);
    }
    RewardEvent().Raise(currencyType, amount);
}

// The checks go from the name to the amount to the ledger, and the first that fails gives the
// reason: 0 of a known currency is refused as not positive before the ledger is asked. With
// backend rewards the ledger is never asked, so a missing currency service is then no reason to
// refuse.
std::string OfferService::RefusalOf(const std::string& currencyType, int amount) const {
    const std::optional<CURRENCY> currency = ParseEnum<CURRENCY>(currencyType);
    // Exactly a member's name: no number, no other letter case, no list of names.
    if (!currency || EnumToString(*currency) != currencyType) return "no such currency";
    if (amount <= 0) return "the amount is not positive";
    if (Config().UseBackendRewards()) return {};
    const Economy::ICurrencyManager* currencies = _currencyManager.Get();
    if (!currencies) return "no currency service";
    if (currencies->GetCurrency(*currency) == Economy::ICurrencyManager::UnknownBalance) {
        return "the currency is not kept";
    }
    return {};
}

std::string OfferService::StoreName() const { return EnumToString(StoreConstants::GetCurrentStore()); }

}  // namespace Tintora::Ads
