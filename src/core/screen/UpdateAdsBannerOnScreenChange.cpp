/*
 * Turns each screen size notification into a repeated ShowBanner() call for the banner's current
 * place.
 */
#include "core/screen/UpdateAdsBannerOnScreenChange.h"

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"

namespace Tintora::Core {

void UpdateAdsBannerOnScreenChange::OnEnable() {
    _subscription.Subscribe([this] { OnScreenChanged(); });
}

void UpdateAdsBannerOnScreenChange::OnDisable() { _subscription.Unsubscribe(); }

void UpdateAdsBannerOnScreenChange::OnScreenChanged() {
    // Looked up again on each change; the field becomes null when the locator has no ads manager,
    // hence the test below.
    ServiceLocator::ResolveServicesInComponent(*this, false);
    Engine::Log::Info("ScreenUtility: Ads Banner update", this);
    Ads::IAdsManager* ads = _adsManager.Get();
    if (ads && ads->IsBannerShowed()) ads->ShowBanner(ads->GetCurrentBannerAdsPlace());
}

}  // namespace Tintora::Core
