#pragma once
// What a player does about the ads that come unasked in a played game's way: the popup before an
// ad break is answered with Watch, and an interstitial or app-open ad is closed with its button
// once its countdown is over. Rewarded ads are the ones a script asks for itself, and left to it.
// Each ad closed is kept as "interstitial at PatternCompleted".

#include <functional>
#include <string>
#include <vector>

#include "ads/desktop/HouseAdView.h"
#include "ads/views/PermitInterstitialPopup.h"
#include "engine/Find.h"
#include "engine/Math.h"
#include "engine/ui/RectMath.h"

namespace AppTests {

class AdBreaks final {
public:
    // Frames left between two taps, for a tap (down, then up a frame later) to be taken.
    static constexpr int FramesBetweenTaps = 10;

    // True while an ad break or an ad is in the way (a tap may have been made).
    bool Step(const std::function<void(Engine::Vector2)>& tap) {
        if (_wait > 0) {
            --_wait;
            return true;
        }
        if (const auto* popup = Engine::FindObjectOfType<Tintora::Ads::PermitInterstitialPopup>()) {
            if (TapShown(popup->_yesButton.Get(), tap)) ++breaksAgreed;
            return true;
        }
        const auto* ad = Engine::FindObjectOfType<Tintora::Ads::HouseAdView>(true);
        if (!ad || !ad->IsPlaying() || ad->Format() == Tintora::Core::Platform::HouseAdFormat::Rewarded) return false;
        if (ad->CanClose() && TapShown(ad->CloseButton(), tap)) {
            const bool appOpen = ad->Format() == Tintora::Core::Platform::HouseAdFormat::AppOpen;
            closed.push_back(std::string(appOpen ? "app-open" : "interstitial") + " at " + ad->Placement());
        }
        return true;
    }

    std::vector<std::string> closed;
    int breaksAgreed = 0;

private:
    bool TapShown(const Engine::UI::Button* button, const std::function<void(Engine::Vector2)>& tap) {
        if (!button || !button->GameObject().ActiveInHierarchy() || !button->IsInteractable()) return false;
        tap(Engine::UI::WorldRect(button->GameObject()).Center());
        _wait = FramesBetweenTaps;
        return true;
    }

    int _wait = 0;
};

}  // namespace AppTests
