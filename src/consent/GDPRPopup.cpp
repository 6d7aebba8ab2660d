/*
 * Sets the terms popup up through Init, which stores the callback and binds the accept button;
 * before that call a press has nothing to run.
 */
#include "consent/GDPRPopup.h"

#include <utility>

#include "consent/ConsentAnalytics.h"
#include "engine/SceneObject.h"

namespace Tintora::Consent {

void GDPRPopup::Init(std::function<void()> callbackAction, int eighteenToggleActive, int eighteenToggleChecked) {
    if (Engine::UI::Toggle* toggle = _eighteenToggle.Get()) {
        // Only 1 counts as yes: a 0 or a 2 hides the toggle.
        toggle->GameObject().SetActive(eighteenToggleActive == 1);
        // Set without notifying, so this preparation doesn't reach the toggle's change listeners.
        toggle->SetIsOnWithoutNotify(eighteenToggleChecked == 1);
    }
    SendConsentEvent(ShowEvent);
    _callback = std::move(callbackAction);
    if (Engine::UI::Button* accept = _acceptButton.Get()) BindClick(*accept, _acceptListener, [this] { AcceptClicked(); });
}

void GDPRPopup::AcceptClicked() {
    SendConsentEvent(AcceptEvent);
    RunAndClose(_callback);
}

}  // namespace Tintora::Consent
