/*
 * Fills a carousel slot with one promo's banner, replacing whatever stood there. The promo and
 * index are recorded first and the old banner destroyed next; only then is the template checked,
 * instantiated and handed its config. Each early return therefore leaves an empty slot that still
 * knows its promo.
 */
#include "ads/promo/banners/BannerContainer.h"

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "ui/promo/PromoAddress.h"

namespace Tintora::Ads {

void BannerContainer::LoadBanner(const PromoConfig& config, int index, Engine::SceneObject& slot) {
    Position = &slot;
    promoConfig = config;
    _index = index;
    while (slot.ChildCount() > 0) Engine::DestroyImmediate(*slot.Child(slot.ChildCount() - 1));
    // Checked after the old banner is gone, so a refused address can't leave the previous promo's
    // banner under the new promo's config.
    if (!UI::PromoAddress::Check(config.MainPromoBanner, config.PromoID, "lobby banner")) return;
    Engine::Prefabs& prefabs = OwnerLoop().PrefabRegistry();
    if (!prefabs.IsRegistered(config.MainPromoBanner)) {
        Engine::Log::Warning("BannerContainer: the promo " + config.PromoID + " has no banner template " +
                                 config.MainPromoBanner + "; the slot stays empty",
                             this);
        return;
    }
    // Made at once: a slot refilled while it scrolls never receives a late banner of its last fill.
    Engine::SceneObject* banner = prefabs.Instantiate(config.MainPromoBanner, &slot).Get();
    if (!banner) {
        Engine::Log::Warning("BannerContainer: the banner template " + config.MainPromoBanner + " of the promo " +
                                 config.PromoID + " can't be made; the slot stays empty",
                             this);
        return;
    }
    banner->SetName(config.PromoID);
    banner->SetActive(true);
    // The view is optional: a template without an IPromoView is still shown, just without a
    // config.
    if (auto* view = banner->GetComponent<IPromoView>()) view->Init(promoConfig);
}

Engine::SceneObject* BannerContainer::Banner() const {
    const Engine::SceneObject* slot = Position.Get();
    // LoadBanner empties the slot before it adds one object, so the first child is the banner.
    return slot && slot->ChildCount() > 0 ? slot->Child(0) : nullptr;
}

}  // namespace Tintora::Ads
