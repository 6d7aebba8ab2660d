#pragma once
// An ad network adapter of a build without that network's SDK. Every operation logs the
// adapter's warning (the event subscriptions and the name do not) and gives a fixed answer:
// rewarded ads complete at once, inside the show request, without any ad; interstitials report
// ready and end at once, shown and closed inside the show request, so a caller waiting for the
// close goes on; banners and app-open ads are never there. Main thread only.

#include <optional>
#include <string>

#include "ads/platform/IAdsPlatform.h"
#include "engine/Component.h"

namespace Tintora::Ads {

class AdsPlatformStub : public Engine::Component, public IAdsPlatform {
public:
    // A network without its SDK has no one to tell.
    void SetUserConsent(bool) override {}
    void Init(bool rewardedEnabled, bool interstitialEnabled, bool bannerEnabled, BANNER_POS bannerPos,
              bool appOpenEnabled) override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial(PLACE place) override;
    bool IsRewardedReady() const override;
    void ShowRewarded(PLACE place) override;
    bool IsBannerReady() const override;
    void ShowBanner(BANNER_TYPE type, BANNER_POS position, PLACE place) override;
    void HideBanners() override;
    std::optional<BannerOffsets> GetBannerOffset() const override;
    bool isInitialized() const override;
    bool IsSupportAppOpen() const override;
    bool IsAppOpenAdAvailable() const override;
    void ShowAppOpen(PLACE place) override;
    void LoadAppOpen() override;
    std::string PlatformName() const override { return _platformName; }

protected:
    AdsPlatformStub(const char* platformName, const char* missingSdkWarning)
        : _platformName(platformName), _missingSdkWarning(missingSdkWarning) {}

private:
    void DebugMessage() const;

    const char* _platformName;
    const char* _missingSdkWarning;
};

}  // namespace Tintora::Ads
