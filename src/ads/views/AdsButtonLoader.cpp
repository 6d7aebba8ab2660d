/*
 * Start turns the scene's place name into a PLACE, then checks the service and the check setup in
 * that order; a failed step leaves the loader up and starts no routine. Otherwise
 * CheckAdsWithDelay polls through CheckAds, which both asks the service and redraws, so the loop
 * needs no view step of its own.
 */
#include "ads/views/AdsButtonLoader.h"

#include <optional>

#include "ads/views/AdsViewServices.h"
#include "core/constants/EnumNames.h"
#include "core/contracts/IAdsManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"

namespace Tintora::Ads {
namespace {

// The member of exactly that name (letter case included).
std::optional<PLACE> PlaceNamed(const std::string& name) {
    for (const EnumMember& member : EnumNamesOf<PLACE>.members) {
        if (member.name == name) return static_cast<PLACE>(member.value);
    }
    return std::nullopt;
}

}  // namespace

void AdsButtonLoader::Start() {
    _adsManager = Views::Ads();
    const std::optional<PLACE> place = PlaceNamed(_adsPlace);
    // A name that resolves to the default PLACE value is refused like an unknown one.
    if (!place || *place == PLACE{}) {
        Engine::Log::Warning("AdsButtonLoader: Can't Find PLACE: " + _adsPlace, this);
        BlockByLoader();
        return;
    }
    _ads = *place;
    if (!_adsManager) {
        Engine::Log::Warning("AdsButtonLoader: Ads Service is null", this);
        BlockByLoader();
        return;
    }
    if (_checkDelay > 0.0f && _maxCheckCount > 0) {
        StartRoutine(CheckAdsWithDelay());
        return;
    }
    Engine::Log::Warning("AdsButtonLoader: Setup checkDelay & maxCheckCount", this);
    BlockByLoader();
}

// Button and loader get opposite states in one call, so the two are not shown together when both
// are set.
void AdsButtonLoader::ShowButton(bool shown) {
    if (Engine::SceneObject* button = _button.Get()) button->SetActive(shown);
    if (Engine::SceneObject* loader = _loader.Get()) loader->SetActive(!shown);
}

void AdsButtonLoader::BlockByLoader() { ShowButton(false); }

bool AdsButtonLoader::CheckAds() {
    IAdsManager* ads = _adsManager.Get();
    const bool ready = ads && (_rewarded ? ads->IsAnyRewardedReady(_ads) : ads->IsAnyInterstitialReady(_ads, false));
    ShowButton(ready);
    return ready;
}

Engine::Routine AdsButtonLoader::CheckAdsWithDelay() {
    checkCount = 0;
    // CheckAds stands first so that the last wait is still followed by a check. With a delay of 3
    // and a maximum of 10, the first check runs at once and ten more follow, the last after 30
    // seconds of waiting.
    while (!CheckAds() && checkCount < _maxCheckCount) {
        ++checkCount;
        Engine::Log::Info(Engine::Format("AdsButtonLoader: Button {0} check PLACE {1} count: {2}", GameObject().Name(),
                                         _adsPlace, checkCount),
                          this);
        co_await Engine::WaitForGameSeconds{_checkDelay};
    }
}

}  // namespace Tintora::Ads
