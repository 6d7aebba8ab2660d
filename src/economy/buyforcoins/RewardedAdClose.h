#pragma once
// The watch-ad step of the buy-for-coins and not-enough-coins popups: a rewarded ad at
// PLACE::CoinsMulty, whose reward the ads service grants; on success the current popup closes a
// moment later. Nothing happens without a ready ad or without network.

namespace Tintora::UI {
class Popup;
}

namespace Tintora::Economy::RewardedAdClose {

inline constexpr const char* NoAdWarning =
    "RewardAdButton: The reward button was clicked but there is no ad loaded to show.";
// Seconds between the ad's success and the popup's close.
inline constexpr double CloseDelaySeconds = 0.1;

// Shows the ad for the popup; the delayed close goes with the popup.
void Show(UI::Popup& popup);
// Closes the popups manager's current popup.
void CloseCurrent();

}  // namespace Tintora::Economy::RewardedAdClose
