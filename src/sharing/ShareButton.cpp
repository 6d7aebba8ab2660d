/*
 * Shares a preset text on a press and then reports the checkout event.
 */
#include "sharing/ShareButton.h"

#include "core/services/ServiceLocator.h"
#include "platform/ShareSheet.h"

namespace Tintora::Sharing {

void ShareButton::OnButtonClick() {
    // Resolved at the press, before the analytics reference is read below.
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    UI::ButtonClickListener::OnButtonClick();
    Core::Platform::CurrentShareSheet().ShareText(ShareLink);
    if (Analytics::IAnalyticsManager* analytics = _analyticsManager.Get()) analytics->CustomEvent(ShareCheckoutEvent, 0, {});
}

}  // namespace Tintora::Sharing
