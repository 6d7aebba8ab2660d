/*
 * Popup arguments travel by position, 0 for the place, 1 for the show action and 2 for the close
 * action, so writer and reader must change together.
 */
#include "ads/views/InterstitialPopupData.h"

#include <string>

#include "engine/Log.h"
#include "ui/popups/PopupShow.h"

namespace Tintora::Ads {

using Action = std::function<void()>;

UI::PopupArgs MakeInterstitialPopupArgs(PLACE place, Action showInterstitial, Action onClose) {
    return UI::PopupArgs{place, std::move(showInterstitial), std::move(onClose)};
}

std::optional<InterstitialPopupData> ReadInterstitialPopupData(const std::any& data, const char* popupName) {
    const auto* place = UI::PopupArgAs<PLACE>(data, 0);
    if (!place) {
        Engine::Log::Error(std::string(popupName) + ": shown without the place of its interstitial");
        return std::nullopt;
    }
    const auto* show = UI::PopupArgAs<Action>(data, 1);
    const auto* close = UI::PopupArgAs<Action>(data, 2);
    // Only the place is required. A missing action becomes an empty function, which must be tested
    // before it is called.
    return InterstitialPopupData{*place, show ? *show : Action{}, close ? *close : Action{}};
}

}  // namespace Tintora::Ads
