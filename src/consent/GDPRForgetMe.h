#pragma once
// The forget-me button and its confirmation popup. The button reports "tn_gdpr_forget_click" and
// opens the popup (GDPRForget) with the erasure as its callback. The popup's accept asks for a
// network first (the network manager tells the player when there is none, and the popup stays
// as it was); with one it locks itself (no buttons, no back key, no background close), shows its
// loader, runs the erasure and closes.

#include <functional>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"
#include "ui/ButtonClickListener.h"
#include "ui/popups/Popup.h"

namespace Tintora::Consent {

struct GDPRForgetMePopupData {
    std::function<Engine::Task<void>()> Callback;
};

class GDPRForgetMeButton : public UI::ButtonClickListener {
public:
    static constexpr const char* ClickEvent = "tn_gdpr_forget_click";

    void OnButtonClick() override;
    // The erasure: the consent gate's forget-me.
    virtual Engine::Task<void> AcceptClicked();
};

class GDPRForgetMePopup : public UI::Popup {
public:
    Engine::Ref<Engine::UI::Button> _acceptButton;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::SceneObject> _loader;

    // Takes the callback from the first element of the data and binds the accept button.
    void Show(const std::any& data) override;
    void AcceptClicked();
    void OnDestroy() override;

    bool IsRunning() const { return _running; }

private:
    Engine::Task<void> RunCallback();
    void Lock();

    std::function<Engine::Task<void>()> _callback;
    Engine::UI::ListenerId _acceptListener = 0;
    bool _running = false;
};

}  // namespace Tintora::Consent
