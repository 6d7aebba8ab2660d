/*
 * Drives the ad SDK and turns its notices into the adapter's own events. The SDK's listener only
 * records each notice in a locked mailbox; Update sees that something is waiting and starts Flush,
 * which takes the whole batch and passes each entry to CarryOut. From there the Initialized notice
 * leads to SetUp and the first loads, revenue goes to analytics and listeners, and the rest goes
 * to the handler of its ad unit. Configure has to come before Init, since Init needs the SDK and
 * the mailbox needs the unit ids to sort notices.
 */
#include "ads/platform/AdsPlatformApplovin.h"

#include <cmath>
#include <optional>
#include <utility>

#include "core/contracts/AdRevenueEvents.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/constants/EnumNames.h"
#include "core/services/ServiceLocator.h"
#include "core/user/IUserInfoService.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/TimedCalls.h"
#include "engine/render/RenderService.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"

namespace Tintora::Ads {

using Core::Platform::AdsSdkNotice;
using Kind = Core::Platform::AdsSdkNoticeKind;

namespace {

constexpr const char* Prefix = "ApplovinAdsPlatform ";
constexpr const char* ReturnAudioFocusKey = "return_audio_focus";

// These kinds belong to the rewarded unit whatever unit id they carry. RevenuePaid is not among
// them, because it can come from several units and has to be sorted by its id.
bool IsRewardedKind(Kind kind) {
    switch (kind) {
        case Kind::RewardedLoaded:
        case Kind::RewardedLoadFailed:
        case Kind::RewardedDisplayFailed:
        case Kind::RewardedDisplayed:
        case Kind::RewardedClicked:
        case Kind::RewardedHidden:
        case Kind::RewardedReceivedReward:
            return true;
        default:
            return false;
    }
}

void Info(const std::string& text) { Engine::Log::Info(Prefix + text); }
void Warn(const std::string& text) { Engine::Log::Warning(Prefix + text); }

}  // namespace

// The unit is worked out at recording time, on the thread that delivers the notice and before the
// lock is taken. The mailbox's unit ids must therefore not change once the listener is set.
void AdsPlatformApplovin::Mailbox::Record(const AdsSdkNotice& notice) { Append({notice, UnitOf(notice), false}); }

// A change of the banner area takes the same queue as the SDK's notices, so it is raised in order
// with them and not inside the call that caused it.
void AdsPlatformApplovin::Mailbox::RecordRectChanged() { Append({{}, Unit::None, true}); }

void AdsPlatformApplovin::Mailbox::Append(Recorded entry) {
    std::lock_guard guard(lock);
    recorded.push_back(std::move(entry));
    // The flag is set while the lock is held, as Flush clears it under the same lock; a new entry
    // therefore can't end up in the list with the flag left false.
    hasRecorded.store(true);
}

AdsPlatformApplovin::Unit AdsPlatformApplovin::Mailbox::UnitOf(const AdsSdkNotice& notice) const {
    if (notice.kind == Kind::Initialized) return Unit::None;
    if (IsRewardedKind(notice.kind)) return Unit::Rewarded;
    // An unconfigured unit has an empty id, so without the empty check a notice that names no unit
    // would match it. The order matters when two settings hold the same id: if the interstitial
    // and app open ids are equal, the notice counts as Interstitial.
    if (!notice.unit.empty() && notice.unit == interstitialUnit) return Unit::Interstitial;
    if (!notice.unit.empty() && notice.unit == appOpenUnit) return Unit::AppOpen;
    if (!notice.unit.empty() && notice.unit == rewardedUnit) return Unit::Rewarded;
    if (!notice.unit.empty() && notice.unit == bannerUnit) return Unit::Banner;
    return Unit::None;
}

void AdsPlatformApplovin::ShowMediationDebugger() {
    if (_sdk) _sdk->ShowMediationDebugger();
}

void AdsPlatformApplovin::Configure(AdsPlatformApplovinSettings settings, std::shared_ptr<Core::Platform::IAdsSdk> sdk) {
    _settings = std::move(settings);
    _sdk = std::move(sdk);
    // The mailbox gets its own copies of the ids, because it sorts notices on the SDK's side
    // without touching the adapter.
    _mailbox->interstitialUnit = _settings._interstitialUnitID;
    _mailbox->appOpenUnit = _settings._appOpenUnitID;
    _mailbox->rewardedUnit = _settings._rewardedUnitID;
    _mailbox->bannerUnit = _settings._bannerUnitID;
}

void AdsPlatformApplovin::SetUserConsent(bool consent) {
    // The answer is kept even when there is no SDK yet; Init hands it over before the SDK starts.
    _userConsent = consent;
    if (_sdk) _sdk->SetHasUserConsent(consent);
}

void AdsPlatformApplovin::Init(bool rewardedEnabled, bool interstitialEnabled, bool bannerEnabled, BANNER_POS bannerPos,
                               bool appOpenEnabled) {
    // The enabled kinds are stored before the early return, so a repeated call still updates them;
    // SetUp and the load routine read them later.
    _kinds = {rewardedEnabled, interstitialEnabled, bannerEnabled, bannerPos, appOpenEnabled};
    if (_isInitialized) return;
    if (!_sdk) {
        Engine::Log::Error(std::string(Prefix) + "has no SDK to drive");
        return;
    }
    // The listener holds the mailbox weakly and never the adapter itself: a notice that arrives
    // after the adapter is gone finds no mailbox and is dropped. It is set before InitializeSdk,
    // so that the Initialized notice, which starts all further work, is not missed.
    std::weak_ptr<Mailbox> mailbox = _mailbox;
    _sdk->SetListener([mailbox](const AdsSdkNotice& notice) {
        if (const auto box = mailbox.lock()) box->Record(notice);
    });
    if (_settings.SDKKey.empty()) {
        Engine::Log::Error(std::string(Prefix) + "SDKKey must be setup!");
        return;
    }
    // Consent, key and user id are all passed on before InitializeSdk. Consent that was never
    // given or refused counts as refused.
    _sdk->SetHasUserConsent(_userConsent.value_or(false));
    _sdk->SetSdkKey(_settings.SDKKey);
    auto* userInfo = Core::ServiceLocator::Get<Core::IUserInfoService>(true);
    const std::string userId = userInfo ? userInfo->UserID() : std::string();
    if (!userInfo) Engine::Log::Warning("ApplovinAdsPlatform - can't use IUserInfoService.UserID");
    // The generated player id only: a device identifier never goes to the network.
    if (userId.empty()) {
        Warn("has no user id; the network gets none");
    } else {
        _sdk->SetUserId(userId);
    }
    _sdk->InitializeSdk();
    Engine::Log::Info("ApplovinAdsPlatform Initialized");
}

bool AdsPlatformApplovin::IsInterstitialReady() const {
    return _sdk && !_settings._interstitialUnitID.empty() && _sdk->IsInterstitialReady(_settings._interstitialUnitID);
}

bool AdsPlatformApplovin::IsRewardedReady() const {
    return _sdk && !_settings._rewardedUnitID.empty() && _sdk->IsRewardedAdReady(_settings._rewardedUnitID);
}

// App open ads run through the SDK's interstitial calls under their own unit id; only that id
// tells the two apart.
bool AdsPlatformApplovin::IsAppOpenAdAvailable() const {
    return _sdk && !_settings._appOpenUnitID.empty() && _sdk->IsInterstitialReady(_settings._appOpenUnitID);
}

void AdsPlatformApplovin::ShowInterstitial(PLACE place) {
    Info("try ShowInterstetial");
    if (!IsInterstitialReady()) {
        Warn("Interstitial is not Ready but called ShowInterstetial!");
        // Nothing was opened, but the close is still raised, so a listener waiting for the end of
        // the ad can go on.
        InterstitialClosed().Raise();
        return;
    }
    // Raised before the SDK is asked to show, so listeners can react before the ad covers the
    // game. The matching close comes later, from a Hidden or DisplayFailed notice.
    InterstitialShowed().Raise();
    _sdk->ShowInterstitial(_settings._interstitialUnitID, EnumToString(place));
}

void AdsPlatformApplovin::ShowAppOpen(PLACE place) {
    Info("try ShowAppOpen");
    if (!IsAppOpenAdAvailable()) {
        Warn("AppOpen is not Ready but called ShowAppOpen!");
        AppOpenClosed().Raise();
        return;
    }
    AppOpenShowed().Raise();
    _sdk->ShowInterstitial(_settings._appOpenUnitID, EnumToString(place));
}

void AdsPlatformApplovin::ShowRewarded(PLACE place) {
    Info("ShowRewardedAd");
    if (!IsRewardedReady()) return;
    RewardStarted().Raise();
    _sdk->ShowRewardedAd(_settings._rewardedUnitID, EnumToString(place));
}

void AdsPlatformApplovin::ShowBanner(BANNER_TYPE, BANNER_POS position, PLACE place) {
    Info("ShowBanner ");
    if (_settings._bannerUnitID.empty() || !_sdk) {
        Warn("ShowBanner _bannerUnitID is null");
        return;
    }
    Info("MaxSdk.SetBannerPlacement - adsPlaceName:" + EnumToString(place));
    _sdk->SetBannerPlacement(_settings._bannerUnitID, EnumToString(place));
    _sdk->ShowBanner(_settings._bannerUnitID);
    // Position and flag are set before the change is recorded, because listeners of RectChanged
    // may ask GetBannerOffset, which reads both.
    _bannerShowedPosition = position;
    _bannerShowed = true;
    Info("_bannerShowed true");
    _mailbox->RecordRectChanged();
}

void AdsPlatformApplovin::HideBanners() {
    Info("HideBanners ");
    if (_settings._bannerUnitID.empty() || !_sdk) return;
    _sdk->HideBanner(_settings._bannerUnitID);
    // With the position at NONE neither edge matches in GetBannerOffset, so both offsets become 0
    // although _bannerShowed stays true.
    _bannerShowedPosition = BANNER_POS::NONE;
    _mailbox->RecordRectChanged();
}

std::optional<BannerOffsets> AdsPlatformApplovin::GetBannerOffset() const {
    int offset = 0;
    if (_sdk) {
        const float dpi = OwnerLoop().Render().GetScreen().Dpi();
        // The banner height loses its fraction before the extra points are added, and the scaled
        // result is rounded down again. At twice the reference dpi, for example, each point
        // becomes two pixels.
        const int points = static_cast<int>(_sdk->AdaptiveBannerHeight()) + BannerExtraPoints;
        offset = static_cast<int>(std::floor(dpi / BannerReferenceDpi * static_cast<float>(points)));
    }
    const bool top = _bannerShowed && _bannerShowedPosition == BANNER_POS::TOP;
    const bool bottom = _bannerShowed && _bannerShowedPosition == BANNER_POS::BOTTOM;
    // Both edges are reported each time, and at most one is nonzero. With a banner at the bottom,
    // TOP gets 0 and BOTTOM the computed offset; before the first ShowBanner both are 0.
    return BannerOffsets{{BANNER_POS::TOP, top ? offset : 0}, {BANNER_POS::BOTTOM, bottom ? offset : 0}};
}

void AdsPlatformApplovin::LoadAppOpen() {
    Info("LoadAppOpen(Interstitial, actually)");
    if (_sdk && !_settings._appOpenUnitID.empty()) _sdk->LoadInterstitial(_settings._appOpenUnitID);
}

void AdsPlatformApplovin::LoadInterstitial() {
    Info("LoadInterstitial");
    if (_sdk && !_settings._interstitialUnitID.empty()) _sdk->LoadInterstitial(_settings._interstitialUnitID);
}

void AdsPlatformApplovin::LoadRewardedAd() {
    Info("LoadRewardedAd");
    if (_sdk && !_settings._rewardedUnitID.empty()) _sdk->LoadRewardedAd(_settings._rewardedUnitID);
}

size_t AdsPlatformApplovin::RecordedCount() const {
    std::lock_guard guard(_mailbox->lock);
    return _mailbox->recorded.size();
}

void AdsPlatformApplovin::Update() {
    // Only one flush runs at a time. Entries that arrive after its swap leave the flag set, and a
    // later Update starts the next flush for them.
    if (_invokig || !_mailbox->hasRecorded.load()) return;
    _invokig = true;
    StartRoutine(Flush());
}

void AdsPlatformApplovin::OnDestroy() {
    // The SDK is shared and may outlive this object, so the listener is taken off it here.
    if (_sdk) _sdk->SetListener(nullptr);
}

Engine::Routine AdsPlatformApplovin::Flush() {
    // Entries recorded during this wait join the same batch. The wait counts real time, so a game
    // whose time scale is 0 still gets its notices.
    co_await Engine::WaitForRealSeconds{FlushDelayRealSeconds};
    {
        std::lock_guard guard(_mailbox->lock);
        // The swap keeps the lock short and leaves the mailbox with the empty list from the last
        // flush. The entries are carried out after the lock is released: a handler may call
        // ShowBanner or HideBanners, which record into the mailbox and need that lock themselves.
        _flushing.swap(_mailbox->recorded);
        _mailbox->hasRecorded.store(false);
    }
    for (const Recorded& recorded : _flushing) CarryOut(recorded);
    _flushing.clear();
    // Cleared last, after the batch is emptied, since a flush started earlier would swap the list
    // still being read.
    _invokig = false;
}

void AdsPlatformApplovin::CarryOut(const Recorded& recorded) {
    if (recorded.rectChanged) {
        RectChanged().Raise();
        return;
    }
    const AdsSdkNotice& notice = recorded.notice;
    if (notice.kind == Kind::Initialized) {
        SetUp();
        return;
    }
    // Revenue is handled ahead of the switch because it is treated alike for all units. A notice
    // whose unit is not recognised reaches neither analytics nor the listeners.
    if (notice.kind == Kind::RevenuePaid) {
        if (recorded.unit != Unit::None) {
            ReportRevenue(notice.info);
            PassOnRevenue(recorded.unit, notice);
        }
        return;
    }
    switch (recorded.unit) {
        case Unit::Interstitial:
            OnInterstitialNotice(notice);
            break;
        case Unit::AppOpen:
            OnAppOpenNotice(notice);
            break;
        case Unit::Rewarded:
            OnRewardedNotice(notice);
            break;
        // Banner notices other than revenue need no action, and notices of an unknown unit are
        // dropped.
        case Unit::Banner:
        case Unit::None:
            break;
    }
}

void AdsPlatformApplovin::OnInterstitialNotice(const AdsSdkNotice& notice) {
    switch (notice.kind) {
        case Kind::InterstitialLoaded:
            Info("OnInterstitialLoadedEvent");
            InterstitialReady().Raise();
            break;
        case Kind::InterstitialLoadFailed:
            Info("OnInterstitialFailedEvent");
            // A failed load is tried again after a pause, and a further failure comes back here,
            // so the attempts go on until one succeeds.
            RetryLater(&AdsPlatformApplovin::LoadInterstitial);
            break;
        case Kind::InterstitialDisplayFailed:
            Info("InterstitialFailedToDisplayEvent");
            // The next ad is requested before the close is raised, so loading is already under way
            // when listeners react. A failed display ends like a normal close for them.
            LoadInterstitial();
            InterstitialClosed().Raise();
            break;
        case Kind::InterstitialHidden:
            Info("OnInterstitialDismissedEvent");
            LoadInterstitial();
            InterstitialClosed().Raise();
            RectChanged().Raise();
            break;
        default:
            break;
    }
}

void AdsPlatformApplovin::OnAppOpenNotice(const AdsSdkNotice& notice) {
    switch (notice.kind) {
        case Kind::InterstitialLoaded:
            Info("OnAppOpenLoadedEvent");
            AppOpenReady().Raise();
            break;
        case Kind::InterstitialLoadFailed:
            Info("OnAppOpenFailedEvent");
            RetryLater(&AdsPlatformApplovin::LoadAppOpen);
            break;
        case Kind::InterstitialDisplayFailed:
            Info("AppOpenFailedToDisplayEvent");
            // Reloads the app open unit, not the interstitial one, though both arrive as the same
            // notice kinds.
            LoadAppOpen();
            AppOpenClosed().Raise();
            break;
        case Kind::InterstitialHidden:
            Info("OnAppOpenDismissedEvent");
            LoadAppOpen();
            AppOpenClosed().Raise();
            RectChanged().Raise();
            break;
        default:
            break;
    }
}

void AdsPlatformApplovin::OnRewardedNotice(const AdsSdkNotice& notice) {
    switch (notice.kind) {
        case Kind::RewardedLoaded:
            Info("OnRewardedAdLoadedEvent");
            RewardReady().Raise();
            break;
        case Kind::RewardedLoadFailed:
            Info("OnRewardedAdFailedEvent");
            RetryLater(&AdsPlatformApplovin::LoadRewardedAd);
            break;
        case Kind::RewardedDisplayFailed:
            Info("OnRewardedAdFailedToDisplayEvent");
            LoadRewardedAd();
            // A rewarded ad that can't be displayed has its own event, unlike the other two kinds,
            // which report a close.
            RewardErrorShowed().Raise();
            break;
        case Kind::RewardedHidden:
            Info("OnRewardedAdDismissedEvent");
            LoadRewardedAd();
            // Raised for every hidden rewarded ad, whether or not a reward notice came before; no
            // record of the reward is kept here.
            RewardCanceled().Raise();
            RectChanged().Raise();
            break;
        case Kind::RewardedReceivedReward:
            Info("OnRewardedAdReceivedRewardEvent");
            RewardCompleted().Raise();
            RectChanged().Raise();
            break;
        default:
            break;
    }
}

void AdsPlatformApplovin::RetryLater(void (AdsPlatformApplovin::*load)()) {
    // The delay runs in scaled game time, so it stretches when the game slows down and stands
    // still while the time scale is 0. The member pointer lets the three load methods share this
    // one path.
    OwnerLoop().Timers().Schedule(*this, RetryLoadGameSeconds, Engine::TimeMode::Scaled, [this, load] { (this->*load)(); });
}

void AdsPlatformApplovin::SetUp() {
    // A repeated Initialized notice must not create a second banner or start the load routine
    // again.
    if (_setUpDone) return;
    _setUpDone = true;
    const std::string platform = RunningPlatform();
    if (_settings._interstitialUnitID.empty() && _settings._rewardedUnitID.empty() && _settings._bannerUnitID.empty()) {
        Warn("No any UnitID setup for this platform - " + platform);
    }
    _sdk->SetExtraParameter(ReturnAudioFocusKey, "true");
    if (!_settings._bannerUnitID.empty() && _kinds.banner) {
        // Every position except BOTTOM passes true here, so NONE is treated like TOP.
        _sdk->CreateBanner(_settings._bannerUnitID, _kinds.bannerPos != BANNER_POS::BOTTOM);
        _sdk->SetBannerBackgroundColor(_settings._bannerUnitID, _settings._bannerBackgroundColor);
        Info("InitializeBannerAds success");
    } else {
        // The warning also appears when the id is set but the banner kind was not enabled in Init;
        // the same holds for the warnings in the load routine.
        WarnMissingUnit("bannerUnitID");
    }
    if ((!_settings._interstitialUnitID.empty() && _kinds.interstitial) ||
        (!_settings._appOpenUnitID.empty() && _kinds.appOpen)) {
        Info("AttachInterstitialCallback");
    }
    if (!_settings._rewardedUnitID.empty() && _kinds.rewarded) Info("AttachRewardedCallback");
    // From here on Init only updates the enabled kinds and returns. It is set on the SDK's own
    // notice, not when Init finishes.
    _isInitialized = true;
    StartRoutine(LoadUnitsAfterAppOpen());
}

// Gives the app open ad a head start: the interstitial and rewarded loads begin only once it is
// ready or its time has run out. Without an app open unit there is nothing to wait for, and both
// are requested at once.
Engine::Routine AdsPlatformApplovin::LoadUnitsAfterAppOpen() {
    if (!_settings._appOpenUnitID.empty() && _kinds.appOpen) {
        Info("InitializeAppOpenAds");
        LoadAppOpen();
        double waited = 0.0;
        // Only readiness or the timeout ends the loop. A failed load does not cut it short, since
        // RetryLater may still bring an ad in time. Each pass waits one frame and adds that
        // frame's game time, so at 0.02 seconds a frame, fifty passes make one second.
        while (!IsAppOpenAdAvailable() && waited < AppOpenLoadTimeoutGameSeconds) {
            co_await Engine::WaitForNextFrame{};
            waited += OwnerLoop().FrameTime().DeltaTime();
        }
        if (!IsAppOpenAdAvailable()) Engine::Log::Info("AppOpen load Timeout");
    } else {
        WarnMissingUnit("appOpenUnitID");
    }
    if (!_settings._interstitialUnitID.empty() && _kinds.interstitial) {
        Info("InitializeInterstitialAds");
        LoadInterstitial();
    } else {
        WarnMissingUnit("interstitialUnitID");
    }
    if (!_settings._rewardedUnitID.empty() && _kinds.rewarded) {
        Info("InitializeRewardedAds");
        LoadRewardedAd();
    } else {
        WarnMissingUnit("rewardedUnitID");
    }
}

void AdsPlatformApplovin::WarnMissingUnit(const std::string& what) const {
    Warn("No " + what + " setup for this platform - " + RunningPlatform());
}

void AdsPlatformApplovin::ReportRevenue(const Core::Platform::AdsSdkAdInfo& info) const {
    Engine::Log::Info(Engine::Format("Applovin: OnAdRevenuePaidEvent : revenue:{0} NetworkName:{1} AdFormat:{2} Placement:{3}",
                                     info.revenue, info.networkName, info.adFormat, info.placement));
    // Zero or negative revenue is logged but kept out of analytics. PassOnRevenue has no such
    // check, so listeners of the revenue event still get it.
    if (info.revenue <= 0.0) return;
    if (auto* analytics = Core::ServiceLocator::Get<Analytics::IAnalyticsManager>(true)) {
        analytics->AdRevenue("USD", info.revenue, info.networkName, info.adFormat, info.placement);
    }
}

void AdsPlatformApplovin::PassOnRevenue(Unit unit, const Core::Platform::AdsSdkNotice& notice) const {
    std::optional<AdRevenueFormat> format;
    if (unit == Unit::Rewarded) format = AdRevenueFormat::Rewarded;
    if (unit == Unit::Interstitial) format = AdRevenueFormat::Interstitial;
    if (unit == Unit::Banner) format = AdRevenueFormat::Banner;
    // App open has no format here, so its revenue ends at this point, after ReportRevenue has
    // already sent it to analytics.
    if (!format) return;
    const Core::Platform::AdsSdkAdInfo& info = notice.info;
    AdRevenuePaidEvent(*format).Raise({notice.unit, info.networkName, info.revenue, info.adFormat, info.placement});
}

std::string AdsPlatformApplovin::RunningPlatform() const { return OwnerLoop().Render().GetScreen().Profile().platform; }

}  // namespace Tintora::Ads
