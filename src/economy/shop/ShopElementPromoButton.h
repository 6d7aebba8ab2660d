#pragma once
// A shop cell that stands for one promo: it hides itself when its product id names no promo, or
// when the promo manager is absent or says the promo cannot show now; a click shows the promo.

#include <optional>
#include <string>

#include "core/contracts/IPromoManager.h"
#include "economy/shop/ShopParts.h"
#include "ui/ButtonClickListener.h"

namespace Tintora::Economy {

class ShopElementPromoButton : public UI::ButtonClickListener, public IShopElement {
public:
    std::string _promoID;

    void Init(const ShopElementConfig& elementConfig) override;
    void Start() override;
    void OnButtonClick() override;

    const std::optional<Ads::PromoConfig>& Promo() const { return _promo; }

private:
    void Check();

    std::optional<Ads::PromoConfig> _promo;
};

}  // namespace Tintora::Economy
