#pragma once
// The close button and the popup class of the tracking help popups: both tell the tracking gate
// that the help popup is no longer open, after their own close.

#include "ui/popups/Popup.h"
#include "ui/popups/PopupButtons.h"

namespace Tintora::Consent {

class ButtonCloseATTrackingHelpPopup : public UI::ButtonCloseCurrent {
public:
    void OnButtonClick() override;
};

class PopupATTrackingConsent : public UI::Popup {
public:
    void Close() override;
};

}  // namespace Tintora::Consent
