/*
 * Registers the promo conditions by address, then calls the registrars of the feature popups and
 * the banners, so one call covers them all. Five addresses share OneShowPerDayPromoBehavior and
 * differ only in the promo id that OneShowPerDay binds into their builder.
 */
#include "ads/build/PromoPrefabs.h"

#include <string>

#include "ads/build/PromoBannerPrefabs.h"
#include "ads/promo/behaviours/OneShowPerDayPromoBehavior.h"
#include "ads/promo/rateus/RateUsPromo.h"
#include "economy/build/EconomyPrefabs.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"

namespace Tintora::Ads {
namespace {

Engine::PrefabBuilder OneShowPerDay(std::string promoId) {
    // The lambda owns its id, because it runs after OneShowPerDay has returned and a reference to
    // the parameter would dangle. Each build reads the same id, so the builder can be used
    // repeatedly.
    return [promoId = std::move(promoId)](Engine::SceneObject& parent) -> Engine::SceneObject& {
        Engine::SceneObject& root = parent.CreateChild("OneShowPerDayPromoBehavior");
        root.AddComponent<OneShowPerDayPromoBehavior>()._promoID = promoId;
        return root;
    };
}

Engine::SceneObject& BuildRateUsBehavior(Engine::SceneObject& parent) {
    Engine::SceneObject& root = parent.CreateChild("RateUsPromo");
    root.AddComponent<RateUsPromo>();
    return root;
}

}  // namespace

void RegisterPromoPrefabs(Engine::Prefabs& prefabs) {
    prefabs.Register(DailyBonusBehaviorAddress, OneShowPerDay(Economy::DailyBonusPromoId));
    prefabs.Register(VipDailyBonusBehaviorAddress, OneShowPerDay(Economy::VipDailyBonusPromoId));
    prefabs.Register(BoostersForAdBehaviorAddress, OneShowPerDay(BoostersForAdPromoId));
    prefabs.Register(DailyTaskBehaviorAddress, OneShowPerDay(DailyTaskPromoId));
    prefabs.Register(StoryBehaviorAddress, OneShowPerDay(StoryPromoId));
    prefabs.Register(RateUsBehaviorAddress, BuildRateUsBehavior);
    RegisterFeaturePromoPrefabs(prefabs);
    RegisterPromoBannerPrefabs(prefabs);
}

}  // namespace Tintora::Ads
