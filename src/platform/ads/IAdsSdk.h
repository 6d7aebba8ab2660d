#pragma once
// The face of the ad mediation SDK: what the ads network adapter calls, and the notices the SDK
// sends back. The SDK may send its notices from any thread, at any time after SetListener; the
// listener must only record them. Unit ids and the SDK key are secrets of the build: callers
// never write them to the log.

#include <functional>
#include <string>

#include "engine/Color.h"

namespace Tintora::Core::Platform {

enum class AdsSdkNoticeKind {
    Initialized,
    InterstitialLoaded,
    InterstitialLoadFailed,
    InterstitialDisplayFailed,
    InterstitialHidden,
    RewardedLoaded,
    RewardedLoadFailed,
    RewardedDisplayFailed,
    RewardedDisplayed,
    RewardedClicked,
    RewardedHidden,
    RewardedReceivedReward,
    RevenuePaid,
};

// What the SDK tells about a shown ad.
struct AdsSdkAdInfo {
    double revenue = 0.0;
    std::string networkName;
    std::string adFormat;
    std::string placement;
};

struct AdsSdkNotice {
    AdsSdkNoticeKind kind = AdsSdkNoticeKind::Initialized;
    // The ad unit the notice is about; empty for Initialized.
    std::string unit;
    AdsSdkAdInfo info;
};

class IAdsSdk {
public:
    using Listener = std::function<void(const AdsSdkNotice&)>;

    virtual ~IAdsSdk() = default;

    // The one receiver of every notice; called from the SDK's threads.
    virtual void SetListener(Listener listener) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // Initialized follows when the SDK is ready.
    virtual void InitializeSdk() = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;

    virtual void CreateBanner(const std::string& unit, bool atTop) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, Engine::Color color) = 0;
    virtual void SetBannerPlacement(const std::string& unit, const std::string& placement) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    // The height of an adaptive banner across the full screen width, in density-independent points.
    virtual float AdaptiveBannerHeight() const = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit, const std::string& placement) = 0;

    virtual void LoadRewardedAd(const std::string& unit) = 0;
    virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
    virtual void ShowRewardedAd(const std::string& unit, const std::string& placement) = 0;
    // The SDK's own screen of its mediated networks and ad units, for testers.
    virtual void ShowMediationDebugger() = 0;
};

}  // namespace Tintora::Core::Platform
