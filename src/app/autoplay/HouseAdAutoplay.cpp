#include "app/autoplay/HouseAdAutoplay.h"

#include "ads/desktop/HouseAdView.h"
#include "app/autoplay/ScreenReach.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/Loop.h"

namespace Tintora::App {

bool HouseAdAutoplay::Step(Engine::Loop& loop) {
    const Ads::HouseAdView* ad = Engine::FindObjectOfType<Ads::HouseAdView>(true);
    if (!ad || !ad->IsPlaying()) return false;
    if (_input.Playing() || !ad->CanClose()) return true;
    if (TapShownButton(_input, loop.Ui().Events(), ad->CloseButton())) {
        ++_adsClosed;
        Engine::Log::Info("Autoplay: closing the ad after its countdown");
    }
    return true;
}

}  // namespace Tintora::App
