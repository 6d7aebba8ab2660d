#pragma once
// The ads service of development runs, without any ad network: interstitial and rewarded ads are
// always ready and show as a fake full-screen ad naming the kind and the place, which the player
// closes once its close button appears; banners and app-open ads never exist, and places carry
// no rewards, so a completed fake rewarded ad only calls back and raises RewardCompleted. A
// switch makes rewarded ads fail instead. One fake ad is up at a time: a request made meanwhile
// ends at once with its closing or failure callback, and a fake ad that fails still ends, so no
// caller waits for an ad that never comes. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "core/contracts/IAdsManager.h"
#include "core/services/Service.h"

namespace Tintora::Ads {

class MockAdsUI;

class MockAdsService final : public Core::Service, public IAdsManager {
    TINTORA_LOCATOR_CLASS(Tintora::Ads::MockAdsService)
    TINTORA_SERVICE_BIND(IAdsManager)
public:
    static constexpr const char* AdapterName = "Mock";
    static constexpr const char* InterstitialLabel = "Interstitial ads, place:{0}";
    static constexpr const char* RewardedLabel = "Rewards ads, place:{0}";
    // The banner place it reports.
    static constexpr PLACE BannerPlace = PLACE::Project;

    // ---- scene values ----
    // Rewarded fake ads fail instead of completing.
    bool _simulateFailureAds = false;
    // The prefab address of the fake ad screen.
    std::string _mockAdsUITemplate;

    void Load() override;

    bool IsAdsAvailibleOnThisStore() const override { return true; }
    void DisableAd() override {}
    std::optional<BannerOffsets> GetBannerOffsets() const override { return BannerOffsets{}; }
    bool IsAdsShowedNow() const override { return _isAdsShowed; }
    bool IsAnyInterstitialReady(PLACE, bool) override { return true; }
    void ShowInterstitial(PLACE place, std::function<void()> onShowed, std::function<void()> onClosed) override;
    std::string GetInterstitialCustomData(PLACE) const override { return {}; }
    void ProlongInterstitialIntervalDelayTime(PLACE) override {}
    bool IsAnyRewardedReady(PLACE) const override { return true; }
    void ShowRewarded(PLACE place, const std::string& customReward, std::function<void()> onSuccess,
                      std::function<void()> onFailure) override;
    Engine::TimeSpan GetTimeForRewardedReady(PLACE) const override { return Engine::TimeSpan(0); }
    std::string GetAdsPlaceRewardString(PLACE) const override { return {}; }
    int GetAdsPlaceRewardInt(PLACE) const override { return 0; }
    std::vector<Economy::CurrencyReward> GetAdsPlaceRewardCurrency(PLACE) const override { return {}; }
    std::string GetRewardCustomData(PLACE) const override { return {}; }
    bool IsBannerReady(PLACE) const override { return false; }
    void ShowBanner(PLACE) override {}
    void HideBanners() override {}
    bool IsBannerShowed() const override { return false; }
    PLACE GetCurrentBannerAdsPlace() const override { return BannerPlace; }
    std::string AdsPlatformName() const override { return AdapterName; }
    bool IsAnyAppOpenReady(PLACE) const { return false; }

private:
    // A new fake ad screen, or null (logged) when the template can't be made.
    MockAdsUI* MakeScreen();

    bool _isAdsShowed = false;
};

}  // namespace Tintora::Ads
