#pragma once
// A shop cell of one exchange rate: what is given and what is received, by the rate named by the
// element's product id, its title (the translation of _titlePrefix + the id) and its icon. A cell
// that carries a one-tap buy button binds it to the same id, the coin pack that makes the trade.

#include <string>
#include <vector>

#include "economy/buyforcoins/ButtonBuyForCoins.h"
#include "economy/shop/ShopParts.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/IconLoader.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {

class ShopExchangeElement : public Engine::Component, public IShopElement {
public:
    static constexpr const char* DefaultTitlePrefix = "ProductTitle_";

    Engine::Ref<UI::IconLoader> _iconLoader;
    Engine::Ref<UI::UniversalText> _fromCurrencyText;
    // The i-th shows the i-th received amount, as far as both go.
    std::vector<Engine::Ref<UI::UniversalText>> _toCurrencyTexts;
    std::string _titlePrefix = DefaultTitlePrefix;
    Engine::Ref<UI::UniversalText> _titleText;
    // Optional.
    Engine::Ref<ButtonBuyForCoins> _buyButton;

    void Init(const ShopElementConfig& elementConfig) override;

private:
    void ShowRate(const std::string& name);
};

}  // namespace Tintora::Economy
