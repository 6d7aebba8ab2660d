/*
 * Fills the popup for one place from two services: the ads service names the reward and the
 * currency manager supplies the icon address. Init also passes the place to the button, which
 * refreshes itself.
 */
#include "ads/views/RewardAdPopup.h"

#include <string>

#include "ads/views/AdsViewServices.h"
#include "core/constants/ConstantsConvert.h"
#include "core/contracts/IAdsManager.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"

namespace Tintora::Ads {

void RewardAdPopup::Init(PLACE adsPlaceID) {
    const IAdsManager* ads = Views::Ads();
    const auto* ledger = Core::ServiceLocator::Get<Economy::ICurrencyManager>(true);
    if (RewardAdButton* button = AdButton.Get()) button->SetPlace(adsPlaceID);
    int count = 0;
    // Without the ads service the list is empty and the text reads "+ 0".
    const std::vector<Economy::CurrencyReward> rewards =
        ads ? ads->GetAdsPlaceRewardCurrency(adsPlaceID) : std::vector<Economy::CurrencyReward>{};
    UI::IconLoader* icon = _rewardIconLoader.Get();
    if (!rewards.empty() && icon) {
        count = rewards.front().count;
        // An id that matches no currency leaves the icon as it is; the count is still shown.
        const std::optional<CURRENCY> currency = ConstantsConvert::StringToCurrency(rewards.front().currencyId);
        if (ledger && currency) icon->LoadAsync(ledger->GetCurrencyIconAddress(*currency, true));
    }
    std::string text = "+ ";
    text += std::to_string(count);
    if (UI::UniversalText* label = RewardCountText.Get()) label->SetText(text);
}

}  // namespace Tintora::Ads
