/*
 * Both overrides share one reporting helper, which looks the gate up at each closing, so without a
 * bound gate the popup still closes and nothing is reported.
 */
#include "consent/ATTrackingHelpPopups.h"

#include "consent/IATTrackingConsentService.h"
#include "core/services/ServiceLocator.h"

namespace Tintora::Consent {
namespace {

void ReportHelpPopupClosed() {
    if (auto* tracking = Core::ServiceLocator::Get<IATTrackingConsentService>()) tracking->OnCloseATTrackingHelpPopup();
}

}  // namespace

void ButtonCloseATTrackingHelpPopup::OnButtonClick() {
    UI::ButtonCloseCurrent::OnButtonClick();
    ReportHelpPopupClosed();
}

void PopupATTrackingConsent::Close() {
    UI::Popup::Close();
    ReportHelpPopupClosed();
}

}  // namespace Tintora::Consent
