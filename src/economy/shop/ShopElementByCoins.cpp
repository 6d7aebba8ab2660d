/*
 * Hands one pack id to whichever product views the template has, and loads the icon separately.
 */
#include "economy/shop/ShopElementByCoins.h"

#include "engine/SceneObject.h"

namespace Tintora::Economy {

void ShopElementByCoins::Init(const ShopElementConfig& elementConfig) {
    const std::string& pack = elementConfig.ProductID;
    // Without a product id the button and goods views stay as the template left them; the icon
    // below depends only on its own resource name.
    if (!pack.empty()) {
        if (IAPByCoinsProductButton* button = ProductButton.Get()) button->Init(pack, PLACE::Shop);
        if (IAPByCoinsProductGoodsList* goods = ProductGoodsList.Get()) {
            goods->GameObject().SetActive(true);
            goods->Init(pack);
        }
        if (IAPByCoinsProductCurrencyView* single = ProductGoodsSingle.Get()) {
            single->GameObject().SetActive(true);
            single->Init(pack, 0);
        }
    }
    UI::IconLoader* icon = _iconLoader.Get();
    if (icon && !elementConfig.IconResourceName.empty()) icon->LoadAsync(elementConfig.IconResourceName);
}

}  // namespace Tintora::Economy
