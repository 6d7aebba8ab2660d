#pragma once
// What the framework asks of the ads service. Callers look it up under this interface and cope
// with its absence; the ads subsystem implements it.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/constants/Constants.h"
#include "core/contracts/CurrencyReward.h"
#include "core/services/ServiceType.h"
#include "engine/EventSource.h"
#include "engine/time/TimeSpan.h"

namespace Tintora::Ads {

// Where a banner sits on the screen.
enum class BANNER_POS { TOP = 0, BOTTOM = 1, NONE = 2 };
// The height in screen pixels that the banner at each position takes.
using BannerOffsets = std::map<BANNER_POS, int>;

class IAdsManager {
    TINTORA_BINDABLE(Tintora::Ads::IAdsManager)
public:
    virtual ~IAdsManager() = default;
    // True while a full-screen ad is showing; a flag, read without side effects.
    virtual bool IsAdsShowedNow() const = 0;
    // Whether a banner is shown now; a flag.
    virtual bool IsBannerShowed() const = 0;
    // The place of the banner shown last.
    virtual PLACE GetCurrentBannerAdsPlace() const = 0;
    // Shows the banner of the place with its configured position and type, when banners are
    // enabled and one is ready; called while a banner shows, it lays it out again for the
    // current screen.
    virtual void ShowBanner(PLACE adsPlaceName) = 0;
    // Raised when the screen space that banners take changes.
    virtual Engine::EventSource<>& RectChanged() { return _rectChanged; }
    // Raised when a rewarded ad has earned its reward, with its place and the custom reward text.
    virtual Engine::EventSource<PLACE, std::string>& RewardCompleted() { return _rewardCompleted; }
    // Raised when an interstitial ad has been shown.
    virtual Engine::EventSource<>& InterstitialShowed() { return _interstitialShowed; }
    // Raised when a rewarded ad has loaded.
    Engine::EventSource<>& RewardReady() { return _rewardReady; }
    // Raised when a rewarded ad starts on screen.
    Engine::EventSource<PLACE>& RewardStarted() { return _rewardStarted; }
    // Raised when a rewarded ad fails on screen or none was there to show.
    Engine::EventSource<PLACE>& RewardErrorShowed() { return _rewardErrorShowed; }
    // Raised when a rewarded ad on screen is closed without earning its reward.
    Engine::EventSource<PLACE>& RewardCanceled() { return _rewardCanceled; }
    // Raised after a banner was shown.
    Engine::EventSource<>& BannerShowed() { return _bannerShowed; }
    // Raised when an interstitial has loaded.
    Engine::EventSource<>& InterstitialReady() { return _interstitialReady; }
    // Raised when an interstitial closes.
    Engine::EventSource<>& InterstitialClosed() { return _interstitialClosed; }
    // Raised when an app-open ad is shown and when it closes.
    Engine::EventSource<>& AppOpenShowed() { return _appOpenShowed; }
    Engine::EventSource<>& AppOpenClosed() { return _appOpenClosed; }

    // An ads network adapter runs in this build.
    virtual bool IsAdsAvailibleOnThisStore() const { return false; }
    // No-ads mode: interstitials, banners and app-open ads stop for the rest of the run.
    virtual void DisableAd() {}
    // True when interstitials are on, the place passes its click gates and rests, and the network
    // has an interstitial. Every call counts a click of the place.
    virtual bool IsAnyInterstitialReady(PLACE /*place*/, bool /*increaseCounter*/) { return false; }
    // Shows an interstitial at the place when it is ready; onClosed runs when it closes or when
    // none can be shown.
    virtual void ShowInterstitial(PLACE /*place*/, std::function<void()> /*onShowed*/, std::function<void()> onClosed) {
        if (onClosed) onClosed();
    }
    virtual std::string GetInterstitialCustomData(PLACE /*place*/) const { return {}; }
    // Starts the place's own interstitial rest again.
    virtual void ProlongInterstitialIntervalDelayTime(PLACE /*place*/) {}
    // Time until the place's rewarded cool-down ends; zero or negative once it has.
    virtual Engine::TimeSpan GetTimeForRewardedReady(PLACE /*place*/) const { return Engine::TimeSpan(0); }
    virtual std::string GetAdsPlaceRewardString(PLACE /*place*/) const { return {}; }
    virtual int GetAdsPlaceRewardInt(PLACE /*place*/) const { return 0; }
    virtual std::string GetRewardCustomData(PLACE /*place*/) const { return {}; }
    virtual bool IsBannerReady(PLACE /*place*/) const { return false; }
    virtual void HideBanners() {}
    // The network's name for analytics; "undefined" without one.
    virtual std::string AdsPlatformName() const { return "undefined"; }
    // Nothing when there is no ads network adapter or it has no offsets.
    virtual std::optional<BannerOffsets> GetBannerOffsets() const { return std::nullopt; }
    // True when rewarded ads are on, the place is configured, enabled and out of its cool-down,
    // and the network has a rewarded ad.
    virtual bool IsAnyRewardedReady(PLACE place) const = 0;
    // When the place is ready: keeps the callbacks and shows the ad; onSuccess runs when the
    // reward is earned. onFailure (may be empty) runs when the place is not ready.
    virtual void ShowRewarded(PLACE place, const std::string& customReward, std::function<void()> onSuccess,
                              std::function<void()> onFailure) = 0;
    // The reward lines configured for a rewarded ad at the place; empty when it pays none.
    virtual std::vector<Economy::CurrencyReward> GetAdsPlaceRewardCurrency(PLACE /*place*/) const { return {}; }

private:
    Engine::EventSource<> _rectChanged;
    Engine::EventSource<PLACE, std::string> _rewardCompleted;
    Engine::EventSource<> _interstitialShowed;
    Engine::EventSource<> _rewardReady;
    Engine::EventSource<PLACE> _rewardStarted;
    Engine::EventSource<PLACE> _rewardErrorShowed;
    Engine::EventSource<PLACE> _rewardCanceled;
    Engine::EventSource<> _bannerShowed;
    Engine::EventSource<> _interstitialReady;
    Engine::EventSource<> _interstitialClosed;
    Engine::EventSource<> _appOpenShowed;
    Engine::EventSource<> _appOpenClosed;
};

}  // namespace Tintora::Ads
