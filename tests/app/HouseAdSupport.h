#pragma once
// What the game tests read of the desktop house ads and the services around them in the running
// game: the ledger, the ads service, the house ad view, its full screen and its close button, and
// what the shipped ads config pays at a place.

#include <string_view>

#include "ShippedConfigs.h"
#include "ads/config/AdsServiceConfig.h"
#include "ads/desktop/HouseAdView.h"
#include "core/contracts/IAdsManager.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"

namespace AppTests {

inline Tintora::Economy::ICurrencyManager* Ledger() {
    return Tintora::Core::ServiceLocator::Get<Tintora::Economy::ICurrencyManager>(true);
}
inline Tintora::Ads::IAdsManager* AdsManager() { return Tintora::Core::ServiceLocator::Get<Tintora::Ads::IAdsManager>(true); }
inline Tintora::Ads::HouseAdView* HouseAd() { return Engine::FindObjectOfType<Tintora::Ads::HouseAdView>(true); }

inline bool FullScreenShown() {
    const Engine::SceneObject* screen = Engine::Find(Tintora::Ads::HouseAdView::FullScreenName);
    return screen && screen->ActiveInHierarchy();
}

inline bool CloseButtonShown() {
    const Tintora::Ads::HouseAdView* ad = HouseAd();
    return ad && ad->CloseButton() && ad->CloseButton()->GameObject().ActiveInHierarchy();
}

// What a rewarded ad at the place pays of the currency, as the shipped ads config names it.
inline int ShippedReward(Tintora::PLACE place, std::string_view currency) {
    int paid = 0;
    for (const auto& entry : ShippedConfig<Tintora::Ads::AdsServiceConfig>("AdsService")._adsPlacesRewarded) {
        if (!entry.Enabled || !entry.Matches(place)) continue;
        for (const auto& line : entry.RewardCurrency) {
            if (line.currencyId == currency) paid += line.count;
        }
    }
    return paid;
}

}  // namespace AppTests
