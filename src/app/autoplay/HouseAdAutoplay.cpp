/*
 * Looks each frame for the popup that asks before an ad break, then for a playing ad, and presses
 * the button that moves it on. Step returns true as long as either is up, even when no tap could
 * be made, so the caller can hold its other gestures back. Taps that were made are kept for the
 * summary.
 */
#include "app/autoplay/HouseAdAutoplay.h"

#include "ads/desktop/HouseAdView.h"
#include "ads/views/PermitInterstitialPopup.h"
#include "app/autoplay/ScreenReach.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/text/Format.h"

namespace Tintora::App {
namespace {

const char* KindName(Core::Platform::HouseAdFormat format) {
    switch (format) {
        case Core::Platform::HouseAdFormat::Rewarded: return "rewarded";
        case Core::Platform::HouseAdFormat::Interstitial: return "interstitial";
        case Core::Platform::HouseAdFormat::AppOpen: return "app-open";
    }
    // Reached only by a value outside the cases above.
    return "full-screen";
}

}  // namespace

bool HouseAdAutoplay::Step(Engine::Loop& loop) {
    if (AnswerAdBreak(loop)) return true;
    const Ads::HouseAdView* ad = Engine::FindObjectOfType<Ads::HouseAdView>(true);
    if (!ad || !ad->IsPlaying()) return false;
    // An ad that cannot be closed yet still claims the frame.
    if (_input.Playing() || !ad->CanClose()) return true;
    if (TapShownButton(_input, loop.Ui().Events(), ad->CloseButton())) {
        // Noted only once the tap was made, so a button that is out of reach for some frames adds
        // no entries.
        _closed.push_back(std::string(KindName(ad->Format())) + " at " + ad->Placement());
        Engine::Log::Info("Autoplay: closing the " + _closed.back() + " after its countdown");
    }
    return true;
}

bool HouseAdAutoplay::AnswerAdBreak(Engine::Loop& loop) {
    const Ads::PermitInterstitialPopup* popup = Engine::FindObjectOfType<Ads::PermitInterstitialPopup>();
    if (!popup) return false;
    if (_input.Playing()) return true;
    if (TapShownButton(_input, loop.Ui().Events(), popup->_yesButton.Get())) {
        ++_breaksAgreed;
        Engine::Log::Info("Autoplay: agreeing to the ad break");
    }
    return true;
}

std::string HouseAdAutoplay::Summary() const {
    std::string closed;
    // The separator goes before each name but the first, so two ads read "a, b" and none leaves
    // the brackets out.
    for (const std::string& ad : _closed) closed += (closed.empty() ? "" : ", ") + ad;
    return Engine::Format("ads closed: {0}{1}, ad breaks agreed: {2}", static_cast<int>(_closed.size()),
                          closed.empty() ? std::string() : " (" + closed + ")", _breaksAgreed);
}

}  // namespace Tintora::App
