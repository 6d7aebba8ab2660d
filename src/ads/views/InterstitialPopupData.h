#pragma once
// The show data of the popup the ads service opens before an interstitial: an array of three
// objects, the place, the action that shows the interstitial and the caller's close callback
// (either action may be absent).

#include <any>
#include <functional>
#include <optional>

#include "core/constants/Constants.h"
#include "ui/popups/PopupShow.h"

namespace Tintora::Ads {

struct InterstitialPopupData {
    PLACE place{};
    std::function<void()> showInterstitial;
    std::function<void()> onClose;
};

// The array the ads service hands the popup (through the popups manager's show with parameters).
UI::PopupArgs MakeInterstitialPopupArgs(PLACE place, std::function<void()> showInterstitial, std::function<void()> onClose);
// The three values; none, with an error log, when the data is no such array.
std::optional<InterstitialPopupData> ReadInterstitialPopupData(const std::any& data, const char* popupName);

}  // namespace Tintora::Ads
