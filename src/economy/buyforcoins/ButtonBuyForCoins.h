#pragma once
// A button that buys a coin pack in one tap: its label shows the pack's price; a click spends the
// price (the pack id is also the price id) with its reason and place and raises DoOnSuccsessBuy,
// whose listener grants what was bought, or raises DoIfNotEnoughtCoins when the coins are short.
// The success event runs inside the purchase, so the spend and the grant reach the save
// together; a purchase the coins service refuses (an id without a price) raises neither event.

#include <string>

#include "core/contracts/ICoinsService.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "ui/ButtonClickListener.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {

class ButtonBuyForCoins : public UI::ButtonClickListener {
public:
    static constexpr const char* DefaultReason = "BuyForCoins";

    // The coin pack's id, also its price id.
    std::string ProductID;
    Engine::Ref<UI::UniversalText> _costLabel;
    Engine::EventSource<> DoOnSuccsessBuy;
    Engine::EventSource<> DoIfNotEnoughtCoins;
    // PLACE and REASON member names.
    std::string _place;
    std::string _reason = DefaultReason;

    void Init(const std::string& productID);
    void Start() override;
    void OnButtonClick() override;

private:
    Engine::Ref<ICoinsService> _coinsService;
};

}  // namespace Tintora::Economy
