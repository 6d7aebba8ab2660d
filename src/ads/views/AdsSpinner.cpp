/*
 * Four reward events of the ads service switch one object on or off. The place is ignored and
 * nothing is counted, so a single end event hides the spinner.
 */
#include "ads/views/AdsSpinner.h"

#include "ads/views/AdsViewServices.h"
#include "core/contracts/IAdsManager.h"
#include "engine/SceneObject.h"

namespace Tintora::Ads {

void AdsSpinner::Start() {
    if (!SpinnerHideObject) SpinnerHideObject = &GameObject();
    ShowSpinner(false);
    IAdsManager* ads = Views::Ads();
    // Kept so that OnDestroy unsubscribes from the same service that gave the ids.
    _adsManager = ads;
    if (!ads) return;
    _started = ads->RewardStarted().Subscribe([this](PLACE) { ShowSpinner(true); });
    _canceled = ads->RewardCanceled().Subscribe([this](PLACE) { ShowSpinner(false); });
    _errorShowed = ads->RewardErrorShowed().Subscribe([this](PLACE) { ShowSpinner(false); });
    _completed = ads->RewardCompleted().Subscribe([this](PLACE, const std::string&) { ShowSpinner(false); });
}

void AdsSpinner::OnDestroy() {
    IAdsManager* ads = _adsManager.Get();
    // Without a service there is nothing to unsubscribe from, whether Start found none or it has
    // gone since.
    if (!ads) return;
    ads->RewardStarted().Unsubscribe(_started);
    ads->RewardCanceled().Unsubscribe(_canceled);
    ads->RewardErrorShowed().Unsubscribe(_errorShowed);
    ads->RewardCompleted().Unsubscribe(_completed);
    _adsManager = nullptr;
}

void AdsSpinner::ShowSpinner(bool shown) {
    if (Engine::SceneObject* spinner = SpinnerHideObject.Get()) spinner->SetActive(shown);
}

}  // namespace Tintora::Ads
