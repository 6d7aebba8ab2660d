#pragma once
// The shop category of promotions: one banner per enabled promo that has a shop banner, each
// made from the promo's banner template under ContentContainer and given the promo's config,
// _delayShow real seconds apart. Without the promo manager, or when it has no shop banners, the
// category hides itself; it reports loaded on every path, so the list never stalls on it.

#include <vector>

#include "core/contracts/IPromoManager.h"
#include "economy/shop/ShopParts.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {

class ShopCategoryPromo : public Engine::Component, public IShopCategory {
public:
    static constexpr const char* NoPromoManagerWarning = "ShopCategoryPromo PromoManager not founded";
    static constexpr const char* EmptyListMessage = "ShopCategoryPromo promoList empty - hide category";

    Engine::Ref<UI::UniversalText> _titleText;
    Engine::Ref<Engine::SceneObject> ContentContainer;
    // Real seconds between two banners (a popup may hold game time still).
    float _delayShow = 0.1f;

    void InitCategory(const ShopCategoryConfig& initialConfig) override;
    bool IsLoaded() const override { return _isLoaded; }

    void OnDestroy() override;

private:
    Engine::Routine MakeBanners(std::vector<Ads::PromoConfig> banners);
    void HideLoaded();

    bool _isLoaded = false;
};

}  // namespace Tintora::Economy
