/*
 * Shows the promo manager's shop banners, or hides the whole category when there is no manager or
 * no banner. InitCategory settles those cases at once and otherwise hands the list to a routine
 * that makes the banners one by one. Both ways end with _isLoaded set, which the shop list waits
 * for. OnDestroy releases the banners.
 */
#include "economy/shop/ShopCategoryPromo.h"

#include <utility>
#include <vector>

#include "core/contracts/IPromoManager.h"
#include "core/services/ServiceLocator.h"
#include "economy/shop/ShopTexts.h"
#include "economy/shop/TemplateInstances.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "ui/promo/PromoAddress.h"

namespace Tintora::Economy {

void ShopCategoryPromo::InitCategory(const ShopCategoryConfig& initialConfig) {
    ShowTranslation(_titleText.Get(), initialConfig.Name);
    _isLoaded = false;
    // The checks run before the routine: hiding the category would stop it from within.
    auto* promos = Core::ServiceLocator::Get<Ads::IPromoManager>(true);
    if (!promos) {
        Engine::Log::Warning(NoPromoManagerWarning, this);
        HideLoaded();
        return;
    }
    std::vector<Ads::PromoConfig> banners = promos->GetAllPromoShopBanners();
    if (banners.empty()) {
        Engine::Log::Info(EmptyListMessage, this);
        HideLoaded();
        return;
    }
    // The list is moved into the routine's by-value parameter, so the routine owns it and promo
    // stays valid across the waits.
    StartRoutine(MakeBanners(std::move(banners)));
}

void ShopCategoryPromo::HideLoaded() {
    // Set before the object is deactivated, so the category already counts as loaded when it
    // disappears.
    _isLoaded = true;
    GameObject().SetActive(false);
}

Engine::Routine ShopCategoryPromo::MakeBanners(std::vector<Ads::PromoConfig> banners) {
    Engine::SceneObject* container = ContentContainer.Get();
    if (!container) {
        Engine::Log::Error("ShopCategoryPromo: no content container; the category stays empty", this);
        _isLoaded = true;
        co_return;
    }
    Engine::Prefabs& prefabs = OwnerLoop().PrefabRegistry();
    for (const Ads::PromoConfig& promo : banners) {
        // A disabled promo or one whose banner address fails the check is passed over without a
        // wait or a delay.
        if (!promo.Enabled || !UI::PromoAddress::Check(promo.ShopPromoBanner, promo.PromoID, "shop banner")) continue;
        const Engine::InstantiateOperation operation = prefabs.InstantiateAsync(promo.ShopPromoBanner, container);
        while (!operation.IsDone()) co_await Engine::WaitForNextFrame{};
        Engine::SceneObject* made = operation.Succeeded() ? operation.Result().Get() : nullptr;
        if (!made) {
            Engine::Log::Warning("ShopCategoryPromo: the banner template " + promo.ShopPromoBanner + " can't be loaded",
                                 this);
            continue;
        }
        if (auto* view = made->GetComponent<Ads::IPromoView>()) view->Init(promo);
        Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(*container);
        // The pause follows each banner made, the last one included: with the default 0.1, two
        // banners among three promos add 0.2 seconds, and the category reports loaded only after
        // the second pause.
        co_await Engine::WaitForRealSeconds{_delayShow};
    }
    _isLoaded = true;
}

void ShopCategoryPromo::OnDestroy() {
    if (Engine::SceneObject* container = ContentContainer.Get()) {
        TemplateInstances::ReleaseChildren(OwnerLoop().PrefabRegistry(), *container);
    }
}

}  // namespace Tintora::Economy
