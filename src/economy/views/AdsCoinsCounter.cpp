/*
 * Composes the label's text from the coins service and the currency ledger, once on Awake and
 * again whenever Refresh is called, since it listens to no change by itself.
 */
#include "economy/views/AdsCoinsCounter.h"

#include <vector>

#include "core/contracts/ICoinsService.h"
#include "core/services/ServiceLocator.h"
#include "economy/ledger/ICurrencyLedger.h"

namespace Tintora::Economy {

void AdsCoinsCounter::Awake() {
    if (!_label) _label = GetComponent<UI::UniversalText>();
    Refresh();
}

void AdsCoinsCounter::Refresh() {
    const auto* coins = Core::ServiceLocator::Get<ICoinsService>(true);
    const std::vector<int> amounts = coins ? coins->GetAdsCoins(Place) : std::vector<int>{};
    // A missing coins service ends here too, as an empty list.
    if (amounts.empty()) {
        UpdateRewardText({});
        return;
    }
    const auto* ledger = Core::ServiceLocator::Get<ICurrencyLedger>(true);
    std::string text = ledger ? ledger->GetCurrencyBonusPrefix(CURRENCY::Coins).value_or("") : std::string();
    // With the prefix "+" and the amounts 50 and 100 the label reads "+50"; with the flag off it
    // is the prefix alone.
    if (RewardCountFromConfig) text += std::to_string(amounts.front());
    UpdateRewardText(text);
}

void AdsCoinsCounter::UpdateRewardText(const std::string& text) {
    if (UI::UniversalText* label = _label.Get()) label->SetText(text);
}

}  // namespace Tintora::Economy
