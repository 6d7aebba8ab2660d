/*
 * Start sets the button up through Init when an id is already in place; otherwise the button waits
 * for a caller to run Init. Until then the service reference is empty and a click does nothing.
 */
#include "economy/buyforcoins/ButtonBuyForCoins.h"

#include "core/constants/ConstantsConvert.h"
#include "core/services/ServiceLocator.h"
#include "core/contracts/CoinProducts.h"

namespace Tintora::Economy {

void ButtonBuyForCoins::Start() {
    UI::ButtonClickListener::Start();
    if (!ProductID.empty()) Init(ProductID);
}

void ButtonBuyForCoins::Init(const std::string& productID) {
    // Start passes ProductID itself, so this can be a self-assignment, which std::string allows.
    ProductID = productID;
    _coinsService = Core::ServiceLocator::Get<ICoinsService>(true);
    const ICoinsService* coins = _coinsService.Get();
    const CoinProductsInfo* product = coins ? coins->GetProductConfig(ProductID) : nullptr;
    // For an id without a product the label keeps its earlier text.
    if (UI::UniversalText* label = _costLabel.Get(); label && product) label->SetText(std::to_string(product->price));
}

void ButtonBuyForCoins::OnButtonClick() {
    ICoinsService* coins = _coinsService.Get();
    if (!coins || ProductID.empty()) return;
    if (!coins->IsEnoughCoins(ProductID)) {
        DoIfNotEnoughtCoins.Raise();
        return;
    }
    coins->BuyForCoins(ProductID, ConstantsConvert::StringToReason(_reason), ConstantsConvert::StringToPlace(_place),
                       [this] { DoOnSuccsessBuy.Raise(); });
}

}  // namespace Tintora::Economy
