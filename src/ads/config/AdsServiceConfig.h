#pragma once
// The ads service's configuration: the switches of the four ad kinds, the interstitial rests,
// the place lists, the app-open settings and, per store, the prefab address of the network
// adapter. The field names are also the keys of the remote overwrite.

#include <optional>
#include <string>
#include <vector>

#include "ads/config/AdsPlaceModels.h"
#include "core/constants/Constants.h"
#include "core/contracts/CurrencyReward.h"
#include "core/contracts/IAdsManager.h"
#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Economy {
class ICurrencyManager;
}

namespace Tintora::Ads {

struct AdsServiceConfig : Core::ServiceConfig {
    struct AdsServiceStoreConfig {
        STORE Store = STORE::Unknown;
        // Prefab address of an object carrying an IAdsPlatform component.
        std::string AdsPlatformConfigTemplate;
        TINTORA_RECORD(AdsServiceStoreConfig, Store, AdsPlatformConfigTemplate)
    };
    // A currency gate: every MinCurrency balance at least its count, every MaxCurrency balance
    // at most its count.
    struct AppOpenSettings {
        std::vector<Economy::CurrencyReward> MinCurrency;
        std::vector<Economy::CurrencyReward> MaxCurrency;
        TINTORA_RECORD(AppOpenSettings, MinCurrency, MaxCurrency)

        bool Passes(const Economy::ICurrencyManager& currencies) const;
    };

    bool RewardedEnabled = true;
    std::vector<AdsPlaceRewardedModel> _adsPlacesRewarded;
    bool _interstitialEnabled = true;
    int _interstitialInterval = 0;
    int _interstitialIntervalAfterRewarded = 2;
    std::string _permitInterstitialPopup;
    std::vector<AdsPlaceInterstitialModel> _adsPlacesInterstitial;
    bool _bannerEnabled = true;
    BANNER_POS BannerPosition = BANNER_POS::BOTTOM;
    std::vector<AdsPlaceBannerModel> _adsPlacesBanner;
    int _appOpenLoadWaitSeconds = 5;
    int _appOpenAfterAnotherAdMinSeconds = 60;
    bool _appOpenEnabledOnStart = false;
    int _appOpenStartSession = 1;
    // None imposes nothing.
    std::optional<AppOpenSettings> _appOpenOnStartSettings;
    bool _appOpenEnabledAfterAppPause = false;
    std::optional<AppOpenSettings> _appOpenAfterAppPauseSettings;
    int _appOpenAfterAppPauseSeconds = 120;
    int HOURS_BEFORE_AD_EXPIRE = 4;
    std::vector<AdsServiceStoreConfig> Stores;
    TINTORA_RECORD(AdsServiceConfig, RemoteVarID, RewardedEnabled, _adsPlacesRewarded, _interstitialEnabled,
                   _interstitialInterval, _interstitialIntervalAfterRewarded, _permitInterstitialPopup,
                   _adsPlacesInterstitial, _bannerEnabled, BannerPosition, _adsPlacesBanner, _appOpenLoadWaitSeconds,
                   _appOpenAfterAnotherAdMinSeconds, _appOpenEnabledOnStart, _appOpenStartSession,
                   _appOpenOnStartSettings, _appOpenEnabledAfterAppPause, _appOpenAfterAppPauseSettings,
                   _appOpenAfterAppPauseSeconds, HOURS_BEFORE_AD_EXPIRE, Stores)

    // Drops the place entries that can't work (no name, a negative count, interval or rest),
    // each with an error line naming it, and answers how many were dropped.
    int DropInvalidPlaces(const std::string& owner);
};

// True when there is no settings object or it passes.
bool AppOpenGatePasses(const std::optional<AdsServiceConfig::AppOpenSettings>& settings,
                       const Economy::ICurrencyManager& currencies);

}  // namespace Tintora::Ads
