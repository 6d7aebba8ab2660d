#pragma once
// The ad mediation SDK of the desktop game. It always initialises (with the consent, key and
// player id it is handed), makes a unit ready LoadDelaySeconds after it is asked to load, and
// shows its ads on a house-ad stage drawn by the game: a full-screen ad for the rewarded,
// interstitial and app-open units and a strip for the banner. It sends the notices a real SDK
// sends, in the same order, to the same listener, from the main thread. Advance moves its clock.

#include <map>
#include <string>

#include "platform/ads/IAdsSdk.h"
#include "platform/ads/IHouseAdStage.h"

namespace Tintora::Core::Platform {

class DesktopAdsSdk final : public IAdsSdk {
public:
    static constexpr double LoadDelaySeconds = 1.0;
    static constexpr float BannerHeightPoints = 50.0f;
    static constexpr const char* NetworkName = "Tintora house ads";

    // The stage is not owned; null shows nothing (every show fails to display).
    void SetStage(IHouseAdStage* stage) { _stage = stage; }
    // The interstitial unit that serves app-open ads, shown as such.
    void SetAppOpenUnit(std::string unit) { _appOpenUnit = std::move(unit); }
    // Seconds passed: finishes the loads whose delay is over.
    void Advance(double seconds);

    bool HasUserConsent() const { return _consent; }
    const std::string& UserId() const { return _userId; }
    bool IsInitialized() const { return _initialized; }
    bool IsBannerShown() const { return _bannerShown; }

    void SetListener(Listener listener) override { _listener = std::move(listener); }
    void SetHasUserConsent(bool consent) override { _consent = consent; }
    void SetSdkKey(const std::string& key) override { _key = key; }
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void InitializeSdk() override;
    void SetExtraParameter(const std::string&, const std::string&) override {}

    void CreateBanner(const std::string& unit, bool atTop) override;
    void SetBannerBackgroundColor(const std::string&, Engine::Color) override {}
    void SetBannerPlacement(const std::string&, const std::string&) override {}
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;
    float AdaptiveBannerHeight() const override { return BannerHeightPoints; }

    void LoadInterstitial(const std::string& unit) override;
    bool IsInterstitialReady(const std::string& unit) const override { return IsReady(unit); }
    void ShowInterstitial(const std::string& unit, const std::string& placement) override;

    void LoadRewardedAd(const std::string& unit) override;
    bool IsRewardedAdReady(const std::string& unit) const override { return IsReady(unit); }
    void ShowRewardedAd(const std::string& unit, const std::string& placement) override;
    // Has no networks to list: it logs its state and each unit with its readiness.
    void ShowMediationDebugger() override;

private:
    // A unit asked to load: ready once its delay has run out.
    struct Unit {
        double loadLeft = 0.0;
        bool loading = false;
        bool ready = false;
        AdsSdkNoticeKind loaded = AdsSdkNoticeKind::InterstitialLoaded;
    };

    bool IsReady(const std::string& unit) const;
    void Load(const std::string& unit, AdsSdkNoticeKind loaded);
    // Takes the ready unit for a show; false when it is not ready.
    bool Take(const std::string& unit);
    void Send(AdsSdkNoticeKind kind, const std::string& unit, const std::string& placement = {},
              const char* format = "") const;

    Listener _listener;
    IHouseAdStage* _stage = nullptr;
    std::map<std::string, Unit> _units;
    std::string _appOpenUnit;
    std::string _key;
    std::string _userId;
    std::string _bannerUnit;
    bool _bannerAtTop = false;
    bool _bannerShown = false;
    bool _consent = false;
    bool _initialized = false;
};

}  // namespace Tintora::Core::Platform
