/*
 * Keeps a container filled with one banner instance per promo the manager returns. Init waits for
 * the manager, subscribes to its events and builds the list; each event then empties the container
 * and builds it afresh, so no instance is carried from one build to the next.
 */
#include "ads/promo/banners/PromoMainBannersList.h"

#include "ads/promo/banners/PromoBannerButton.h"
#include "core/services/ServiceLocator.h"
#include "economy/shop/TemplateInstances.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/TimedCalls.h"
#include "ui/promo/PromoAddress.h"

namespace Tintora::Ads {

void PromoMainBannersList::Init() {
    _promoManager = Core::ServiceLocator::Get<IPromoManager>(true);
    if (!_promoManager) {
        // The retry runs the whole Init again. It returns before subscribing, so however many
        // retries it takes, the subscriptions are made once. Scaled time means the wait follows
        // the game's time scale.
        OwnerLoop().Timers().Schedule(*this, RetrySeconds, Engine::TimeMode::Scaled, [this] { Init(); });
        return;
    }
    _startedSubscription = _promoManager->PromoStarted().Subscribe([this](const PromoConfig&) { RefreshList(); });
    _completedSubscription = _promoManager->PromoCompleted().Subscribe([this](const PromoConfig&) { RefreshList(); });
    RefreshList();
}

void PromoMainBannersList::Clear() {
    if (Engine::SceneObject* container = ContentContainer.Get()) {
        Economy::TemplateInstances::ReleaseChildren(OwnerLoop().PrefabRegistry(), *container);
    }
}

void PromoMainBannersList::RefreshList() {
    // Clearing comes before the manager check, so without a manager the list ends up empty.
    Clear();
    Engine::SceneObject* container = ContentContainer.Get();
    if (!_promoManager || !container) return;
    Engine::Prefabs& prefabs = OwnerLoop().PrefabRegistry();
    for (const PromoConfig& promo : _promoManager->GetAllPromoMainBanners()) {
        // A refused address never reaches Instantiate; it ends as null, like a failed one, and
        // only that promo is skipped.
        Engine::SceneObject* made = UI::PromoAddress::Check(promo.MainPromoBanner, promo.PromoID, "lobby banner")
                                        ? prefabs.Instantiate(promo.MainPromoBanner, container).Get()
                                        : nullptr;
        if (!made) {
            Engine::Log::Warning("PromoMainBannersList: the banner " + promo.MainPromoBanner + " can't be made", this);
            continue;
        }
        if (auto* button = made->GetComponent<PromoBannerButton>()) button->Init(promo.PromoID);
    }
}

void PromoMainBannersList::OnDestroy() {
    // No manager means Init never got as far as subscribing.
    if (!_promoManager) return;
    _promoManager->PromoStarted().Unsubscribe(_startedSubscription);
    _promoManager->PromoCompleted().Unsubscribe(_completedSubscription);
}

}  // namespace Tintora::Ads
