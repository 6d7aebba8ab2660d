/*
 * Logs the missing-SDK warning first and then gives a constant answer or raises the matching
 * event. Events are raised synchronously, so subscribers run before the show call returns and must
 * cope with being called back inside their own request. Nothing is stored between calls, so no
 * call changes the answer of a later one.
 */
#include "ads/platform/AdsPlatformStub.h"

#include "engine/Log.h"

namespace Tintora::Ads {

void AdsPlatformStub::DebugMessage() const { Engine::Log::Warning(_missingSdkWarning, this); }

void AdsPlatformStub::Init(bool, bool, bool, BANNER_POS, bool) { DebugMessage(); }

bool AdsPlatformStub::IsInterstitialReady() const {
    DebugMessage();
    return true;
}

void AdsPlatformStub::ShowInterstitial(PLACE) {
    DebugMessage();
    // Nothing is on screen: the interstitial ends at once, so whoever waits for its close goes on.
    InterstitialShowed().Raise();
    InterstitialClosed().Raise();
}

bool AdsPlatformStub::IsRewardedReady() const {
    DebugMessage();
    return true;
}

void AdsPlatformStub::ShowRewarded(PLACE) {
    DebugMessage();
    RewardCompleted().Raise();
}

bool AdsPlatformStub::IsBannerReady() const {
    DebugMessage();
    return false;
}

void AdsPlatformStub::ShowBanner(BANNER_TYPE, BANNER_POS, PLACE) { DebugMessage(); }

void AdsPlatformStub::HideBanners() { DebugMessage(); }

std::optional<BannerOffsets> AdsPlatformStub::GetBannerOffset() const {
    DebugMessage();
    return std::nullopt;
}

// Stays false even after Init, which only logs; code that waits for true here would not go on.
bool AdsPlatformStub::isInitialized() const {
    DebugMessage();
    return false;
}

bool AdsPlatformStub::IsSupportAppOpen() const {
    DebugMessage();
    return false;
}

bool AdsPlatformStub::IsAppOpenAdAvailable() const {
    DebugMessage();
    return false;
}

void AdsPlatformStub::ShowAppOpen(PLACE) { DebugMessage(); }

void AdsPlatformStub::LoadAppOpen() { DebugMessage(); }

}  // namespace Tintora::Ads
