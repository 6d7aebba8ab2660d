/*
 * Stands in for a mediation SDK by keeping a small state per ad unit: a load starts a countdown,
 * Advance runs it down and marks the unit ready, and a show uses that readiness up and hands the
 * ad to the stage. Notices go straight to the listener inside the call that causes them, so the
 * listener has to be set before InitializeSdk or the first load, or those notices are lost. How a
 * full-screen ad ended comes back through the callback given to the stage, which sends the closing
 * notices.
 */
#include "platform/ads/DesktopAdsSdk.h"

#include "engine/Log.h"

namespace Tintora::Core::Platform {
namespace {

constexpr const char* Prefix = "DesktopAdsSdk: ";
// These go into AdsSdkAdInfo::adFormat. They are string literals, so a callback may keep the bare
// pointer until its ad ends.
constexpr const char* RewardedFormat = "REWARDED";
constexpr const char* InterstitialFormat = "INTER";
constexpr const char* AppOpenFormat = "APPOPEN";

}  // namespace

void DesktopAdsSdk::InitializeSdk() {
    // An empty key is only warned about; initialisation still goes through.
    if (_key.empty()) Engine::Log::Warning(std::string(Prefix) + "initialising without an SDK key");
    _initialized = true;
    Engine::Log::Info(std::string(Prefix) + "initialised, user consent " + (_consent ? "given" : "not given") +
                      (_userId.empty() ? ", no user id" : ", with the player's id"));
    // Sent after _initialized is set, so a listener that asks IsInitialized gets true.
    Send(AdsSdkNoticeKind::Initialized, {});
}

void DesktopAdsSdk::Advance(double seconds) {
    for (auto& [name, unit] : _units) {
        if (!unit.loading) continue;
        unit.loadLeft -= seconds;
        // With a delay of 1.0, two calls of Advance(0.5) leave 0.5 and then 0.0, and the second
        // one makes the unit ready.
        if (unit.loadLeft > 0.0) continue;
        unit.loading = false;
        unit.ready = true;
        // The state is updated before the notice, so the listener can show the ad at once. It may
        // also load another unit from here: inserting into a std::map leaves this loop's iterator
        // valid.
        Send(unit.loaded, name);
    }
}

bool DesktopAdsSdk::IsReady(const std::string& unit) const {
    const auto found = _units.find(unit);
    return found != _units.end() && found->second.ready;
}

void DesktopAdsSdk::Load(const std::string& unit, AdsSdkNoticeKind loaded) {
    Unit& entry = _units[unit];
    entry.loaded = loaded;
    // A repeated load neither restarts the countdown nor sends a second loaded notice.
    if (entry.ready || entry.loading) return;
    entry.loading = true;
    entry.loadLeft = LoadDelaySeconds;
}

bool DesktopAdsSdk::Take(const std::string& unit) {
    const auto found = _units.find(unit);
    // A refused show changes nothing: without a stage, a ready unit stays ready for a later show.
    if (found == _units.end() || !found->second.ready || !_stage) return false;
    found->second.ready = false;
    return true;
}

void DesktopAdsSdk::LoadInterstitial(const std::string& unit) { Load(unit, AdsSdkNoticeKind::InterstitialLoaded); }

void DesktopAdsSdk::LoadRewardedAd(const std::string& unit) { Load(unit, AdsSdkNoticeKind::RewardedLoaded); }

void DesktopAdsSdk::ShowInterstitial(const std::string& unit, const std::string& placement) {
    const bool appOpen = !_appOpenUnit.empty() && unit == _appOpenUnit;
    const char* format = appOpen ? AppOpenFormat : InterstitialFormat;
    if (!Take(unit)) {
        Send(AdsSdkNoticeKind::InterstitialDisplayFailed, unit, placement, format);
        return;
    }
    // The strings are captured by value because the ad ends after this call's references may be
    // gone. The callback also holds this, so the SDK must outlive the ad. Both ways of ending send
    // the same two notices.
    _stage->PlayFullScreen(appOpen ? HouseAdFormat::AppOpen : HouseAdFormat::Interstitial, placement,
                           [this, unit, placement, format](HouseAdEnd) {
                               Send(AdsSdkNoticeKind::RevenuePaid, unit, placement, format);
                               Send(AdsSdkNoticeKind::InterstitialHidden, unit, placement, format);
                           });
}

void DesktopAdsSdk::ShowRewardedAd(const std::string& unit, const std::string& placement) {
    if (!Take(unit)) {
        Send(AdsSdkNoticeKind::RewardedDisplayFailed, unit, placement, RewardedFormat);
        return;
    }
    // Sent before the stage is asked, so it precedes the closing notices even if the stage ends
    // the ad at once.
    Send(AdsSdkNoticeKind::RewardedDisplayed, unit, placement, RewardedFormat);
    _stage->PlayFullScreen(HouseAdFormat::Rewarded, placement, [this, unit, placement](HouseAdEnd end) {
        Send(AdsSdkNoticeKind::RevenuePaid, unit, placement, RewardedFormat);
        // The reward comes before Hidden, so a listener that settles the show on Hidden already
        // knows of it. An ad left early sends only RevenuePaid and Hidden.
        if (end == HouseAdEnd::Watched) Send(AdsSdkNoticeKind::RewardedReceivedReward, unit, placement, RewardedFormat);
        Send(AdsSdkNoticeKind::RewardedHidden, unit, placement, RewardedFormat);
    });
}

void DesktopAdsSdk::CreateBanner(const std::string& unit, bool atTop) {
    // Only remembers the unit and its edge; nothing is drawn until ShowBanner is called with the
    // same unit.
    _bannerUnit = unit;
    _bannerAtTop = atTop;
}

void DesktopAdsSdk::ShowBanner(const std::string& unit) {
    if (unit != _bannerUnit || !_stage) {
        Engine::Log::Warning(std::string(Prefix) + "a banner that was not created can't show");
        return;
    }
    _bannerShown = true;
    _stage->ShowBanner(_bannerAtTop, BannerHeightPoints);
}

void DesktopAdsSdk::HideBanner(const std::string& unit) {
    if (unit != _bannerUnit || !_stage || !_bannerShown) return;
    _bannerShown = false;
    _stage->HideBanner();
}

void DesktopAdsSdk::Send(AdsSdkNoticeKind kind, const std::string& unit, const std::string& placement,
                         const char* format) const {
    if (!_listener) return;
    // House ads earn nothing: their revenue notice says 0, which the adapter does not report.
    _listener({kind, unit, {0.0, NetworkName, format, placement}});
}

}  // namespace Tintora::Core::Platform

namespace Tintora::Core::Platform {

void DesktopAdsSdk::ShowMediationDebugger() {
    std::string units;
    for (const auto& [name, unit] : _units) {
        // Each entry brings its own leading space, giving for example "units: a (ready) b
        // (loading)". A unit that was shown and not loaded again reads "(not loaded)".
        units += " " + name + (unit.ready ? " (ready)" : unit.loading ? " (loading)" : " (not loaded)");
    }
    Engine::Log::Info(std::string("DesktopAdsSdk: mediation debugger: ") + NetworkName +
                      (_initialized ? ", initialized" : ", not initialized") + ", units:" + (units.empty() ? " none" : units));
}

}  // namespace Tintora::Core::Platform
