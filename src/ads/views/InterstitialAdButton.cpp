/*
 * Ready and closed events, a new place and enabling all lead to UpdateView, while a press plays
 * the ad. The service found in OnEnable is the one that later calls use and that OnDisable
 * unsubscribes from.
 */
#include "ads/views/InterstitialAdButton.h"

#include "ads/views/AdsViewServices.h"
#include "core/contracts/IAdsManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Tintora::Ads {

void InterstitialAdButton::OnEnable() {
    IAdsManager* ads = Views::Ads();
    adsManager = ads;
    if (ads) {
        _loaded = ads->InterstitialReady().Subscribe([this] { UpdateView(); });
        _closed = ads->InterstitialClosed().Subscribe([this] { UpdateView(); });
    }
    UpdateView();
}

void InterstitialAdButton::OnDisable() {
    if (IAdsManager* ads = adsManager.Get()) {
        ads->InterstitialReady().Unsubscribe(_loaded);
        ads->InterstitialClosed().Unsubscribe(_closed);
    }
    _loaded = _closed = 0;
}

void InterstitialAdButton::SetPlace(PLACE newPlace) {
    place = newPlace;
    UpdateView();
}

void InterstitialAdButton::UpdateView() {
    // Leaves before the readiness question, so refreshing a button that is always shown counts no
    // clicks.
    if (!hideButtonWithoutAds) return;
    IAdsManager* ads = adsManager.Get();
    // An editor run shows the button without asking the service.
    GameObject().SetActive(Engine::Log::IsEditorRun() || (ads && ads->IsAnyInterstitialReady(place, false)));
}

void InterstitialAdButton::OnButtonClick() {
    if (!Views::NetworkReachable()) return;
    IAdsManager* ads = adsManager.Get();
    if (ads && ads->IsAnyInterstitialReady(place, false)) {
        ads->ShowInterstitial(place, {}, {});
        return;
    }
    // Reached with no service or no ready ad; the view is refreshed before listeners hear of it.
    UpdateView();
    onNoAds.Raise();
    Engine::Log::Warning(NoAdWarning, &GameObject());
}

}  // namespace Tintora::Ads
