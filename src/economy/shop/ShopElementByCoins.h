#pragma once
// A shop cell of one coin pack: the pack's buy button (placed at PLACE::Shop), its goods list,
// its first goods line and its icon, each part only where the template has it.

#include "economy/coinpacks/CoinPackViews.h"
#include "economy/shop/ShopParts.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/IconLoader.h"

namespace Tintora::Economy {

class ShopElementByCoins : public Engine::Component, public IShopElement {
public:
    Engine::Ref<IAPByCoinsProductButton> ProductButton;
    Engine::Ref<IAPByCoinsProductGoodsList> ProductGoodsList;
    Engine::Ref<IAPByCoinsProductCurrencyView> ProductGoodsSingle;
    Engine::Ref<UI::IconLoader> _iconLoader;

    void Init(const ShopElementConfig& elementConfig) override;
};

}  // namespace Tintora::Economy
