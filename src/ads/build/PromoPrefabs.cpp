#include "ads/build/PromoPrefabs.h"

#include <string>

#include "ads/build/PromoBannerPrefabs.h"
#include "ads/promo/behaviours/OneShowPerDayPromoBehavior.h"
#include "economy/build/EconomyPrefabs.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"

namespace Tintora::Ads {
namespace {

Engine::PrefabBuilder OneShowPerDay(std::string promoId) {
    return [promoId = std::move(promoId)](Engine::SceneObject& parent) -> Engine::SceneObject& {
        Engine::SceneObject& root = parent.CreateChild("OneShowPerDayPromoBehavior");
        root.AddComponent<OneShowPerDayPromoBehavior>()._promoID = promoId;
        return root;
    };
}

}  // namespace

void RegisterPromoPrefabs(Engine::Prefabs& prefabs) {
    prefabs.Register(DailyBonusBehaviorAddress, OneShowPerDay(Economy::DailyBonusPromoId));
    prefabs.Register(VipDailyBonusBehaviorAddress, OneShowPerDay(Economy::VipDailyBonusPromoId));
    RegisterPromoBannerPrefabs(prefabs);
}

}  // namespace Tintora::Ads
