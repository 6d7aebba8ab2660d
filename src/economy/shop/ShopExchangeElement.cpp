/*
 * Fills an exchange cell from a single id, which names the rate, completes the title key and binds
 * the buy button.
 */
#include "economy/shop/ShopExchangeElement.h"

#include <optional>

#include "core/services/ServiceLocator.h"
#include "economy/refill/ICurrencyExchanger.h"
#include "economy/shop/ShopTexts.h"

namespace Tintora::Economy {

void ShopExchangeElement::Init(const ShopElementConfig& elementConfig) {
    ShowRate(elementConfig.ProductID);
    // With the default prefix, the id "Gems" gives the key "ProductTitle_Gems".
    ShowTranslation(_titleText.Get(), _titlePrefix + elementConfig.ProductID);
    UI::IconLoader* icon = _iconLoader.Get();
    if (icon && !elementConfig.IconResourceName.empty()) icon->LoadAsync(elementConfig.IconResourceName);
    if (ButtonBuyForCoins* buy = _buyButton.Get()) buy->Init(elementConfig.ProductID);
}

void ShopExchangeElement::ShowRate(const std::string& name) {
    const auto* exchanger = Core::ServiceLocator::Get<ICurrencyExchanger>(true);
    const std::optional<CurrencyExchangeRate> rate = exchanger ? exchanger->GetExchangeRate(name) : std::nullopt;
    // Without an exchanger or a rate of that name the amount labels keep their template text.
    if (!rate) return;
    if (UI::UniversalText* from = _fromCurrencyText.Get()) from->SetText(std::to_string(rate->FromCurrency.Value));
    // The shorter list sets the limit: with three labels and two received amounts, the third label
    // is left untouched.
    for (size_t i = 0; i < _toCurrencyTexts.size() && i < rate->ToCurrency.size(); ++i) {
        if (UI::UniversalText* to = _toCurrencyTexts[i].Get()) to->SetText(std::to_string(rate->ToCurrency[i].Value));
    }
}


}  // namespace Tintora::Economy
