/*
 * On a click, resolves its services, runs the base handler, sends the analytics event if a manager
 * was found, and opens the link either way.
 */
#include "ui/OpenLinkButton.h"

#include "core/links/UrlUtils.h"
#include "core/services/ServiceLocator.h"
#include "engine/SceneObject.h"

namespace Tintora::UI {

void OpenLinkButton::OnButtonClick() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    ButtonClickListener::OnButtonClick();
    if (Analytics::IAnalyticsManager* analytics = _analyticsManager.Get()) {
        analytics->CustomEvent(ClickEvent, 0, {{ContentIdParameter, GameObject().Name()}});
    }
    Core::UrlUtils::OpenURL(url, LinkTarget);
}

}  // namespace Tintora::UI
