#pragma once
// The ads policy of the game: every request names a PLACE, and the service decides by the
// configured rules whether an ad of the asked kind may show there, shows it through the one
// network adapter of the build, tracks whether a full-screen ad is up, grants a rewarded place's
// currencies once per completed ad, and reports the ad events. Interstitials pass the kind's
// switch, no-ads mode, the global rest (unscaled seconds after an interstitial closed or a
// rewarded ad completed), the place's click gates and its own rest; rewarded places pass the
// switch and a wall-clock cool-down kept in the preferences across restarts. A request that
// can't be shown always ends with its closing or failure callback. A completed rewarded ad's
// grant and its count of granted ads reach the save in one write, made at once, so a kill right
// after the reward neither loses it nor finds it half written. While a full-screen ad is up the
// engine's global audio pause is on. When the app comes back after more than the configured time
// away, an app-open ad is shown under the splash (loaded first when none is fresh), and the
// splash goes with the ad; the rest timers stand still while the app is away. Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/config/AdsServiceConfig.h"
#include "ads/platform/IAdsPlatform.h"
#include "core/contracts/IAdsManager.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/contracts/IConsentStatus.h"
#include "core/loading/SplashScreenService.h"
#include "core/save/ISaveService.h"
#include "core/services/ServiceWithConfig.h"
#include "core/user/IUserInfoService.h"
#include "engine/Routine.h"
#include "engine/records/Record.h"

namespace Tintora::Ads {

// What the ads service keeps in the save: how many completed rewarded ads it has granted.
struct AdsRewardedSave {
    int _rewardedGranted = 0;
    TINTORA_RECORD(AdsRewardedSave, _rewardedGranted)
};

class AdsService final : public Core::ServiceWithConfig<AdsServiceConfig>, public IAdsManager {
    TINTORA_LOCATOR_CLASS(Tintora::Ads::AdsService)
    TINTORA_SERVICE_BIND(IAdsManager)
    TINTORA_INJECT_SERVICES(AdsService, Core::ServiceWithConfig<AdsServiceConfig>,
                            TINTORA_INJECT_PRIVATE(_currencyManager), TINTORA_INJECT_PRIVATE(_analyticsManager),
                            TINTORA_INJECT_PRIVATE(_userInfoService), TINTORA_INJECT_PRIVATE(_saveService))
public:
    enum class PREF_KEYS { ADS_REWARD_DATE_KEY = 0 };
    static constexpr const char* RewardDateKeyPrefix = "ADS_REWARD_DATE_KEY";
    static constexpr const char* SaveKey = "AdsService";
    static constexpr const char* RewardedItemId = "rewarded";
    static constexpr const char* NoAdapterName = "undefined";
    static constexpr const char* PlacementParameter = "pr_placement";
    static constexpr const char* NetworkParameter = "pr_ad_network";
    // How long loading waits for the adapter to report itself initialised before it goes on.
    static constexpr double AdapterInitWaitSeconds = 10.0;
    // The return flow looks for the app-open ad it asked to load this often, in unscaled seconds.
    static constexpr double ReturnLoadCheckSeconds = 0.1;

    void Load() override;
    void Update() override;
    void OnDestroy() override;
    // Away: the time is kept and the rest timers stop; back: the return flow may run.
    void OnApplicationPause(bool paused) override;

    bool IsAdsAvailibleOnThisStore() const override { return _adsPlatform != nullptr; }
    void DisableAd() override;
    std::optional<BannerOffsets> GetBannerOffsets() const override;
    bool IsAdsShowedNow() const override { return _isAdsShowedNow; }
    bool IsAnyInterstitialReady(PLACE place, bool increaseCounter) override;
    void ShowInterstitial(PLACE place, std::function<void()> onShowed, std::function<void()> onClosed) override;
    std::string GetInterstitialCustomData(PLACE place) const override;
    void ProlongInterstitialIntervalDelayTime(PLACE place) override;
    bool IsAnyRewardedReady(PLACE place) const override;
    void ShowRewarded(PLACE place, const std::string& customReward, std::function<void()> onSuccess,
                      std::function<void()> onFailure) override;
    Engine::TimeSpan GetTimeForRewardedReady(PLACE place) const override;
    std::string GetAdsPlaceRewardString(PLACE place) const override;
    int GetAdsPlaceRewardInt(PLACE place) const override;
    std::vector<Economy::CurrencyReward> GetAdsPlaceRewardCurrency(PLACE place) const override;
    std::string GetRewardCustomData(PLACE place) const override;
    bool IsBannerReady(PLACE place) const override;
    void ShowBanner(PLACE place) override;
    void HideBanners() override;
    bool IsBannerShowed() const override { return _bannerShowed; }
    PLACE GetCurrentBannerAdsPlace() const override { return _currentBannerAdsPlace; }
    std::string AdsPlatformName() const override;

    // The preference key of a place's rewarded cool-down date.
    static std::string RewardDateKey(PLACE place);
    // Seconds left of the global interstitial rest.
    float InterstitialRestSeconds() const { return _timerInterstitial; }

private:
    void FindAdsPlatform();
    void SubscribeToPlatform();
    // The network starts once the player has answered the consent request (at once without a
    // consent gate in the run), and hears each later change of the answer.
    void StartPlatformAfterConsent();
    void OnConsentAnswer(Consent::ConsentAnswer answer);
    void StartPlatform();
    void CheckNoAds();
    void OnBalanceChanged(CURRENCY currency, int balance);
    bool IsInterstitialGlobalReady(PLACE place);
    bool IsGlobalRewardedReady(PLACE place) const;
    int GetAdsPlaceMinutesInterval(PLACE place) const;
    const AdsPlaceRewardedModel* LastRewarded(PLACE place) const;
    bool AskPermission(PLACE place);
    AdsPlaceInterstitialModel* FirstInterstitial(PLACE place);
    const AdsPlaceInterstitialModel* FirstInterstitial(PLACE place) const;
    void GiveCurrencyReward() const;
    void GrantCompletedReward();
    void SendEvent(const std::string& name, PLACE place) const;
    double UnscaledNow() const;

    void OnInterstitialShowed();
    void OnInterstitialClosed();
    void OnRewardStarted();
    void OnRewardCompleted();
    void OnRewardCanceled();
    void OnRewardErrorShowed();
    void OnAppOpenShowed();
    void OnAppOpenClosed();

    Engine::Routine LoadWithAppOpen();
    bool ShouldTryAppOpenOnStart() const;
    // True when the adapter was asked to show the ad.
    bool ShowAppOpen(PLACE place, std::function<void()> onShowed, std::function<void()> onClosed);
    bool ShouldTryAppOpenOnReturn() const;
    Engine::Routine TryShowAppOpenOnAppExpand();
    void ShowAppOpenUnderSplash(Loading::ISplashScreenService& splash);
    // The splash of the return flow goes and the ads may show again.
    void EndReturnFlow();
    void SetGameAudioPaused(bool paused);
    bool IsAppOpenFresh() const;
    void LoadCompleted();

    Engine::Ref<Economy::ICurrencyManager> _currencyManager;
    Engine::Ref<Analytics::IAnalyticsManager> _analyticsManager;
    Engine::Ref<Core::IUserInfoService> _userInfoService;
    Engine::Ref<Core::ISaveService> _saveService;

    IAdsPlatform* _adsPlatform = nullptr;
    bool _platformStarted = false;
    Consent::IConsentStatus* _consentStatus = nullptr;
    Engine::SubscriptionId _consentSubscription = 0;
    // The run's interstitial places, whose rests change while it runs.
    std::vector<AdsPlaceInterstitialModel> _adsPlacesInterstitial;
    bool _adDisabled = false;
    bool _isAdsShowedNow = false;
    // Set when a rewarded ad was asked of the network; the first completion grants and clears it.
    bool _rewardPending = false;
    AdsRewardedSave _rewardedSave;
    float _timerInterstitial = 0.0f;
    float _timerAppOpen = 0.0f;
    PLACE _currentAdsPlace{};
    std::string _currentRewardedCustomReward;
    std::function<void()> _currentRewardedOnSuccess;
    std::function<void()> _currentRewardedOnFailure;
    std::function<void()> _currentInterstitialShowedEvent;
    std::function<void()> _currentInterstitialClosedEvent;
    std::function<void()> _currentAppOpenShowedEvent;
    std::function<void()> _currentAppOpenClosedEvent;
    bool _bannerShowed = false;
    PLACE _currentBannerAdsPlace{};
    std::vector<int> _interstitialClickCountersFirstSession;
    std::vector<int> _interstitialClickCounters;
    bool _appOpenLoaded = false;
    Engine::DateTime _appOpenLoadedTime;
    // Local time of the last pause of the app.
    Engine::DateTime _expandTimeOut;
    bool _appPaused = false;
    // The splash the return flow showed, until it is hidden.
    Engine::Ref<Loading::ISplashScreenService> _returnSplash;
    Engine::SubscriptionId _balanceSubscription = 0;
    std::vector<std::pair<Engine::EventSource<>*, Engine::SubscriptionId>> _platformSubscriptions;
};

}  // namespace Tintora::Ads
