#pragma once
// The ad network adapter over the mediation SDK. Init hands the SDK the consent state (false
// until the player's answer is known), the key and the player's generated id, and starts it;
// when the SDK reports itself initialised, the enabled kinds are set up: the banner view, the
// interstitial and rewarded callbacks, then the app-open unit (waited for up to 10 s of game
// time), then the interstitial and rewarded units. The SDK's notices arrive on its own threads;
// they are only recorded, under one lock, and the per-frame step carries them out on the main
// loop 0.2 s of real time after the first of a burst. Hidden or failed-to-display ads are reloaded
// at once, failed loads every 3 s. The key and the unit ids never reach the log.

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ads/platform/IAdsPlatform.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "platform/ads/IAdsSdk.h"

namespace Tintora::Ads {

struct AdsPlatformApplovinSettings {
    std::string SDKKey;
    std::string _interstitialUnitID;
    std::string _rewardedUnitID;
    std::string _bannerUnitID;
    std::string _appOpenUnitID;
    Engine::Color _bannerBackgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
};

class AdsPlatformApplovin final : public Engine::Component, public IAdsPlatform {
public:
    static constexpr const char* AdapterName = "Applovin";
    static constexpr double FlushDelayRealSeconds = 0.2;
    static constexpr double RetryLoadGameSeconds = 3.0;
    static constexpr double AppOpenLoadTimeoutGameSeconds = 10.0;
    static constexpr float BannerReferenceDpi = 160.0f;
    static constexpr int BannerExtraPoints = 5;

    void Configure(AdsPlatformApplovinSettings settings, std::shared_ptr<Core::Platform::IAdsSdk> sdk);
    // The player's consent to personalised ads, once known; passed on to the SDK at once.
    void SetUserConsent(bool consent) override;
    // Opens the mediation SDK's debugger (nothing before Configure).
    void ShowMediationDebugger();

    void Init(bool rewardedEnabled, bool interstitialEnabled, bool bannerEnabled, BANNER_POS bannerPos,
              bool appOpenEnabled) override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial(PLACE place) override;
    bool IsRewardedReady() const override;
    void ShowRewarded(PLACE place) override;
    bool IsBannerReady() const override { return true; }
    void ShowBanner(BANNER_TYPE type, BANNER_POS position, PLACE place) override;
    void HideBanners() override;
    std::optional<BannerOffsets> GetBannerOffset() const override;
    bool isInitialized() const override { return _isInitialized; }
    bool IsSupportAppOpen() const override { return true; }
    bool IsAppOpenAdAvailable() const override;
    void ShowAppOpen(PLACE place) override;
    void LoadAppOpen() override;
    std::string PlatformName() const override { return AdapterName; }

    void Update() override;
    void OnDestroy() override;

    // Notices recorded and not yet carried out.
    size_t RecordedCount() const;

private:
    enum class Unit { None, Interstitial, AppOpen, Rewarded, Banner };
    // One SDK notice as recorded, with the unit kind it is about.
    struct Recorded {
        Core::Platform::AdsSdkNotice notice;
        Unit unit = Unit::None;
        // A change of the banner space from the main loop, not a notice.
        bool rectChanged = false;
    };
    // What the SDK's threads share with the main loop; it outlives the adapter while the SDK
    // still holds the listener.
    struct Mailbox {
        std::string interstitialUnit;
        std::string appOpenUnit;
        std::string rewardedUnit;
        std::string bannerUnit;
        mutable std::mutex lock;
        std::vector<Recorded> recorded;
        std::atomic<bool> hasRecorded{false};

        // Any thread: appends the notice under the lock.
        void Record(const Core::Platform::AdsSdkNotice& notice);
        void RecordRectChanged();
        void Append(Recorded entry);
        Unit UnitOf(const Core::Platform::AdsSdkNotice& notice) const;
    };
    struct Kinds {
        bool rewarded = false;
        bool interstitial = false;
        bool banner = false;
        BANNER_POS bannerPos = BANNER_POS::BOTTOM;
        bool appOpen = false;
    };

    Engine::Routine Flush();
    void CarryOut(const Recorded& recorded);
    void OnInterstitialNotice(const Core::Platform::AdsSdkNotice& notice);
    void OnAppOpenNotice(const Core::Platform::AdsSdkNotice& notice);
    void OnRewardedNotice(const Core::Platform::AdsSdkNotice& notice);
    void RetryLater(void (AdsPlatformApplovin::*load)());
    void SetUp();
    Engine::Routine LoadUnitsAfterAppOpen();
    void WarnMissingUnit(const std::string& what) const;
    void LoadInterstitial();
    void LoadRewardedAd();
    void ReportRevenue(const Core::Platform::AdsSdkAdInfo& info) const;
    // The paid impression of a rewarded, interstitial or banner unit, to the run's revenue events.
    void PassOnRevenue(Unit unit, const Core::Platform::AdsSdkNotice& notice) const;
    std::string RunningPlatform() const;

    AdsPlatformApplovinSettings _settings;
    std::shared_ptr<Core::Platform::IAdsSdk> _sdk;
    std::shared_ptr<Mailbox> _mailbox = std::make_shared<Mailbox>();
    std::optional<bool> _userConsent;
    Kinds _kinds;
    bool _isInitialized = false;
    bool _setUpDone = false;
    bool _bannerShowed = false;
    BANNER_POS _bannerShowedPosition = BANNER_POS::NONE;
    bool _invokig = false;
    std::vector<Recorded> _flushing;  // reused from flush to flush
};

}  // namespace Tintora::Ads
