/*
 * Turns a click into coins by one of two routes, a free-watch token or a rewarded ad, both ending
 * in FlyCoinsToCounter. A click passes its checks in a fixed order: blocked ads, a known price id,
 * a token, an ad that is ready. Services are looked up anew at each use, and each may be missing.
 * OnShowRewarded is the hook through which a subclass learns how the click ended.
 */
#include "economy/views/ButtonCoinsForAdd.h"

#include "core/constants/ConstantsConvert.h"
#include "core/constants/EnumNames.h"
#include "core/contracts/AdsFreeWatchController.h"
#include "core/contracts/IAdsManager.h"
#include "core/contracts/ICoinsService.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/contracts/ILocalisationManager.h"
#include "core/services/ServiceLocator.h"
#include "economy/views/CoinsFlight.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Economy {

void ButtonCoinsForAdd::Start() {
    UI::ButtonClickListener::Start();
    const auto* ads = Core::ServiceLocator::Get<Ads::IAdsManager>(true);
    if (!ads || !CoinsOn()) {
        if (_hideIfNotReady) GameObject().SetActive(false);
        return;
    }
    ads->IsAnyRewardedReady(_adsPlace);  // asked as the ads service expects; the answer is not used
    ShowAmount();
}

bool ButtonCoinsForAdd::CoinsOn() const {
    const auto* coins = Core::ServiceLocator::Get<ICoinsService>(true);
    return coins && coins->ServiceEnable();
}

void ButtonCoinsForAdd::ShowAmount() {
    UI::UniversalText* label = _coinsLabel.Get();
    auto* coins = Core::ServiceLocator::Get<ICoinsService>(true);
    if (!label || !coins) return;
    int amount = 0;
    // The price id wins over the amounts of the ad place; with neither, the amount stays 0.
    if (!_coinsID.empty()) {
        amount = coins->GetCountCoins(_coinsID);
    } else if (const std::vector<int> adCoins = coins->GetAdsCoins(_adsPlace); !adCoins.empty()) {
        amount = adCoins.front();
    }
    const auto* texts = Core::ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    label->SetText(!_coinsLabelID.empty() && texts ? texts->GetTranslation(_coinsLabelID, {std::to_string(amount)})
                                                    : std::to_string(amount));
}

bool ButtonCoinsForAdd::RewardedAdsBlocked() const {
    const auto* ledger = Core::ServiceLocator::Get<ICurrencyManager>(true);
    if (!ledger) return false;
    // Either currency blocks on its own once its balance is above 0. A name that is no known
    // currency is passed over.
    for (const char* name : {NoADsCurrency, NoADsCurrencyVip}) {
        const std::optional<CURRENCY> currency = ConstantsConvert::StringToCurrency(name);
        if (currency && ledger->GetCurrency(currency) > 0) return true;
    }
    return false;
}

void ButtonCoinsForAdd::ShowAdsNotReady() const {
    // The popup is named by text, so a name that POPUP does not have shows nothing.
    const std::optional<POPUP> popup = ParseEnum<POPUP>(NoADsPopup);
    auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    if (popup && popups) popups->ShowPopupAsync(*popup, UI::PopupShow::STACK).Forget();
}

void ButtonCoinsForAdd::OnButtonClick() {
    if (RewardedAdsBlocked()) {
        ShowAdsNotReady();
        // The refusal is reported as well, because the timed button can be set to lock after a
        // failed try.
        OnShowRewarded(false);
        return;
    }
    auto* coins = Core::ServiceLocator::Get<ICoinsService>(true);
    // Checked before a token is spent or an ad shown, so neither is used up for an id the coins
    // service does not know.
    if (_coinsID.empty() || !coins || !coins->GetCoinsActivitiesInfo(_coinsID)) {
        Engine::Log::Error("ButtonCoinsForAdd: _coinsID null or not coins", this);
        ShowAdsNotReady();
        OnShowRewarded(false);
        return;
    }
    auto* ledger = Core::ServiceLocator::Get<ICurrencyManager>(true);
    auto* ads = Core::ServiceLocator::Get<Ads::IAdsManager>(true);
    // The token comes before the readiness test, so it pays even when no ad is ready or the ads
    // service is missing.
    if (Ads::AdsFreeWatchController::EnableFreeWatch() && ledger && ledger->GetCurrency(CURRENCY::FreeWatch) > 0) {
        ledger->RemoveCurrency(CURRENCY::FreeWatch, 1, REASON::Ads, FreeWatchItemId, PLACE::CoinsByAds);
        GrantCoins();
    } else if (!ads || !ads->IsAnyRewardedReady(_adsPlace)) {
        return;
    } else {
        // The watched ad pays even when the button is gone by then.
        ads->ShowRewarded(_adsPlace, "", [id = _coinsID, place = _adsPlace, from = Engine::Ref<Engine::SceneObject>(GameObject())] {
            FlyCoinsToCounter(id, REASON::Ads, place, from);
        }, {});
    }
    // Reached by the token and by the ad alike. For an ad it follows the request, while the coins
    // come from the callback above.
    OnShowRewarded(true);
}

void ButtonCoinsForAdd::GrantCoins() {
    FlyCoinsToCounter(_coinsID, REASON::Ads, _adsPlace, Engine::Ref<Engine::SceneObject>(GameObject()));
}

}  // namespace Tintora::Economy
