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
};

}  // namespace Tintora::Ads
