#pragma once
// The desktop Facebook SDK's sign-in dialog, drawn as a popup of the game (PopupFacebookLogin): a
// title, a line saying that this build signs the player in locally, and two buttons, "Cancel" and
// "Log in". Closing it any other way (the back key, a press beside it) cancels. A dialog still
// open when the run ends answers nothing.

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"
#include "platform/analytics/DesktopFacebookSdk.h"
#include "ui/popups/GenericPopups.h"

namespace Tintora::Social {

class FacebookLoginPopup : public UI::ButtonsPopup {
public:
    Engine::Ref<Engine::UI::Button> _loginButton;
    Engine::Ref<Engine::UI::Button> _cancelButton;

    void Init(Core::Platform::IFacebookLoginStage::AnswerCallback onAnswer);
    void Answer(bool signedIn);
    void OnDestroy() override;

private:
    Core::Platform::IFacebookLoginStage::AnswerCallback _onAnswer;
    Engine::UI::ListenerId _loginListener = 0;
    Engine::UI::ListenerId _cancelListener = 0;
};

// The stage of the desktop Facebook SDK: shows the dialog through the popups manager. Attached
// to its SDK, it detaches itself when destroyed.
class FacebookLoginStage final : public Engine::Component, public Core::Platform::IFacebookLoginStage {
public:
    void Attach(const std::shared_ptr<Core::Platform::DesktopFacebookSdk>& sdk);
    void ShowLogin(AnswerCallback onAnswer, UnavailableCallback onUnavailable) override;
    void OnDestroy() override;

private:
    static Engine::Task<void> ShowPopup(AnswerCallback onAnswer, UnavailableCallback onUnavailable);

    std::weak_ptr<Core::Platform::DesktopFacebookSdk> _sdk;
};

}  // namespace Tintora::Social
