#pragma once
// One ad network as the ads service drives it. Its events are raised on the main thread.

#include <optional>
#include <string>

#include "core/constants/Constants.h"
#include "core/contracts/IAdsManager.h"
#include "ads/config/AdsPlaceModels.h"
#include "engine/EventSource.h"

namespace Tintora::Ads {

class IAdsPlatform {
public:
    virtual ~IAdsPlatform() = default;

    Engine::EventSource<>& RectChanged() { return _rectChanged; }
    Engine::EventSource<>& RewardReady() { return _rewardReady; }
    Engine::EventSource<>& RewardStarted() { return _rewardStarted; }
    Engine::EventSource<>& RewardCompleted() { return _rewardCompleted; }
    Engine::EventSource<>& RewardErrorShowed() { return _rewardErrorShowed; }
    Engine::EventSource<>& RewardCanceled() { return _rewardCanceled; }
    Engine::EventSource<>& InterstitialReady() { return _interstitialReady; }
    Engine::EventSource<>& InterstitialShowed() { return _interstitialShowed; }
    Engine::EventSource<>& InterstitialClosed() { return _interstitialClosed; }
    Engine::EventSource<>& AppOpenReady() { return _appOpenReady; }
    Engine::EventSource<>& AppOpenShowed() { return _appOpenShowed; }
    Engine::EventSource<>& AppOpenClosed() { return _appOpenClosed; }

    // The player's consent to personalised ads; given before Init, and again when it changes.
    virtual void SetUserConsent(bool consent) = 0;
    // Called once, after the service subscribed to the events.
    virtual void Init(bool rewardedEnabled, bool interstitialEnabled, bool bannerEnabled, BANNER_POS bannerPos,
                      bool appOpenEnabled) = 0;
    virtual bool IsInterstitialReady() const = 0;
    // InterstitialShowed when the ad starts and InterstitialClosed when it ends, or
    // InterstitialClosed at once when there is none.
    virtual void ShowInterstitial(PLACE place) = 0;
    virtual bool IsRewardedReady() const = 0;
    // RewardStarted, then RewardCompleted and / or RewardCanceled, or RewardErrorShowed.
    virtual void ShowRewarded(PLACE place) = 0;
    virtual bool IsBannerReady() const = 0;
    virtual void ShowBanner(BANNER_TYPE type, BANNER_POS position, PLACE place) = 0;
    virtual void HideBanners() = 0;
    // Nothing when the network has no banner offsets to give.
    virtual std::optional<BannerOffsets> GetBannerOffset() const = 0;
    virtual bool isInitialized() const = 0;
    virtual bool IsSupportAppOpen() const = 0;
    virtual bool IsAppOpenAdAvailable() const = 0;
    virtual void ShowAppOpen(PLACE place) = 0;
    virtual void LoadAppOpen() = 0;
    virtual std::string PlatformName() const = 0;

private:
    Engine::EventSource<> _rectChanged;
    Engine::EventSource<> _rewardReady;
    Engine::EventSource<> _rewardStarted;
    Engine::EventSource<> _rewardCompleted;
    Engine::EventSource<> _rewardErrorShowed;
    Engine::EventSource<> _rewardCanceled;
    Engine::EventSource<> _interstitialReady;
    Engine::EventSource<> _interstitialShowed;
    Engine::EventSource<> _interstitialClosed;
    Engine::EventSource<> _appOpenReady;
    Engine::EventSource<> _appOpenShowed;
    Engine::EventSource<> _appOpenClosed;
};

}  // namespace Tintora::Ads
