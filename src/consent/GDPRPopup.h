#pragma once
// The terms popup of the terms gate: a text, the optional age toggle and an accept button. The
// toggle's state is not consulted; the accept press reports "tn_gdpr_accept", runs the gate's
// callback and closes the popup.

#include <functional>

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "ui/popups/GenericPopups.h"

namespace Tintora::Consent {

class GDPRPopup : public UI::ButtonsPopup {
public:
    static constexpr const char* ShowEvent = "tn_gdpr_show";
    static constexpr const char* AcceptEvent = "tn_gdpr_accept";

    Engine::Ref<Engine::UI::Toggle> _eighteenToggle;
    Engine::Ref<Engine::UI::Button> _acceptButton;

    // 1 shows the age toggle / shows it checked. Reports "tn_gdpr_show" and binds the accept button.
    virtual void Init(std::function<void()> callbackAction, int eighteenToggleActive, int eighteenToggleChecked);
    void AcceptClicked();

private:
    std::function<void()> _callback;
    Engine::UI::ListenerId _acceptListener = 0;
};

}  // namespace Tintora::Consent
