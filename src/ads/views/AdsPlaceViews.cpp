/*
 * Readiness questions are tied to moments in a component's life, and the shop close may also play
 * an ad. The block flag is shared by every AdsPlaceCloseShop of a run: OnPressBlockAd sets it, and
 * the next OnPressClose or Start clears it.
 */
#include "ads/views/AdsPlaceViews.h"

#include "ads/views/AdsViewServices.h"
#include "core/constants/ConstantsConvert.h"
#include "core/contracts/IAdsManager.h"
#include "engine/Log.h"
#include "engine/RunContext.h"

namespace Tintora::Ads {
namespace {

struct ShopCloseRunState {
    bool doNotShowAds = false;
};

ShopCloseRunState& ShopCloseState() { return Engine::RunContext::Current().State<ShopCloseRunState>(); }

}  // namespace

// ---- AdsPlaceCloseShop ----

bool AdsPlaceCloseShop::DoNotShowAds() { return ShopCloseState().doNotShowAds; }

void AdsPlaceCloseShop::SetDoNotShowAds(bool value) { ShopCloseState().doNotShowAds = value; }

void AdsPlaceCloseShop::Start() {
    SetDoNotShowAds(false);
    _place = ConstantsConvert::StringToPlace(_adsPlace);
    IAdsManager* ads = Views::Ads();
    // Asked once as the ads service expects: the question counts a click of the place.
    if (_place != PLACE{} && ads) ads->IsAnyInterstitialReady(_place, false);
}

void AdsPlaceCloseShop::OnPressClose() {
    // The block is used up by one close: that close neither asks the service nor plays an ad, and
    // the following one may do both.
    if (DoNotShowAds()) {
        SetDoNotShowAds(false);
        return;
    }
    IAdsManager* ads = Views::Ads();
    if (_place != PLACE{} && ads && ads->IsAnyInterstitialReady(_place, false)) ads->ShowInterstitial(_place, {}, {});
}

void AdsPlaceCloseShop::OnPressBlockAd() { SetDoNotShowAds(true); }

// ---- AdsPlaceCheckOnEnable ----

void AdsPlaceCheckOnEnable::OnEnable() {
    // _checkOnlyOnStart picks exactly one of the two hooks, so a check is not made twice when the
    // object first appears.
    if (!_checkOnlyOnStart) CheckPlace();
}

void AdsPlaceCheckOnEnable::Start() {
    if (_checkOnlyOnStart) CheckPlace();
}

void AdsPlaceCheckOnEnable::CheckPlace() {
    // A service once found is kept; while there is none, each check looks again.
    if (!_adsManager) _adsManager = Views::Ads();
    IAdsManager* ads = _adsManager.Get();
    if (!ads) {
        Engine::Log::Warning(NoAdsWarning, this);
        return;
    }
    if (_checkInterstitial) ads->IsAnyInterstitialReady(_adsPlace, false);
    if (_checkRewarded) ads->IsAnyRewardedReady(_adsPlace);
}

}  // namespace Tintora::Ads
