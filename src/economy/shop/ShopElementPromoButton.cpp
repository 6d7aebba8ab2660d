/*
 * Looks up a promo by id and hides the cell if it cannot be shown. Both Init and Start run the
 * check, so an id set in the template works without Init.
 */
#include "economy/shop/ShopElementPromoButton.h"

#include "core/services/ServiceLocator.h"
#include "engine/SceneObject.h"

namespace Tintora::Economy {

void ShopElementPromoButton::Init(const ShopElementConfig& elementConfig) {
    if (elementConfig.ProductID.empty()) GameObject().SetActive(false);
    _promoID = elementConfig.ProductID;
    Check();
}

void ShopElementPromoButton::Start() {
    UI::ButtonClickListener::Start();
    if (!_promoID.empty()) Check();
}

void ShopElementPromoButton::Check() {
    const auto* promos = Core::ServiceLocator::Get<Ads::IPromoManager>(true);
    _promo = promos ? promos->GetPromoConfigByID(_promoID) : std::nullopt;
    // A promo can only have been found through a manager, so promos is not null in the second
    // test. Check only hides the cell and never shows it again.
    if (!_promo || !promos->IsPromoCanBeShowed(*_promo)) GameObject().SetActive(false);
}

void ShopElementPromoButton::OnButtonClick() {
    if (!_promo) return;
    if (auto* promos = Core::ServiceLocator::Get<Ads::IPromoManager>(true)) promos->ShowPromo(*_promo);
}

}  // namespace Tintora::Economy
