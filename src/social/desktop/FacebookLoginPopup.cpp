/*
 * Shows the sign-in dialog for the desktop SDK and carries the player's choice back to it. The
 * stage opens the popup through the popups manager and hands it the answer callback, which a
 * button or the popup's destruction then uses up. If the dialog never comes up, the stage calls
 * onUnavailable instead.
 */
#include "social/desktop/FacebookLoginPopup.h"

#include <exception>
#include <functional>
#include <utility>

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Social {

void FacebookLoginPopup::Init(Core::Platform::IFacebookLoginStage::AnswerCallback onAnswer) {
    _onAnswer = std::move(onAnswer);
    if (Engine::UI::Button* login = _loginButton.Get()) BindClick(*login, _loginListener, [this] { Answer(true); });
    if (Engine::UI::Button* cancel = _cancelButton.Get()) BindClick(*cancel, _cancelListener, [this] { Answer(false); });
}

void FacebookLoginPopup::Answer(bool signedIn) {
    if (!_onAnswer) return;
    auto onAnswer = std::move(_onAnswer);
    // The callback doubles as the mark of an open question, and moving alone does not promise to
    // empty it. Cleared before closing, it makes a second press do nothing and keeps OnDestroy
    // from sending false after a true.
    _onAnswer = nullptr;
    RunAndClose([&onAnswer, signedIn] { onAnswer(signedIn); });
}

// Closed without a button: a cancel, unless the run is ending.
void FacebookLoginPopup::OnDestroy() {
    if (_onAnswer && !OwnerLoop().QuitRequested()) {
        auto onAnswer = std::move(_onAnswer);
        _onAnswer = nullptr;
        onAnswer(false);
    }
    _onAnswer = nullptr;
    UI::ButtonsPopup::OnDestroy();
}

void FacebookLoginStage::Attach(const std::shared_ptr<Core::Platform::DesktopFacebookSdk>& sdk) {
    _sdk = sdk;
    if (sdk) sdk->SetLoginStage(this);
}

void FacebookLoginStage::OnDestroy() {
    // The SDK holds a plain pointer to this stage, so it must be cleared before the stage goes.
    // The weak reference allows the SDK to be destroyed first.
    if (const auto sdk = _sdk.lock()) sdk->SetLoginStage(nullptr);
    _sdk.reset();
}

void FacebookLoginStage::ShowLogin(AnswerCallback onAnswer, UnavailableCallback onUnavailable) {
    ShowPopup(std::move(onAnswer), std::move(onUnavailable)).Forget();
}

// Takes the callbacks by value, so the coroutine owns them after ShowLogin has returned. Being
// static, it touches no member and can outlast the stage.
Engine::Task<void> FacebookLoginStage::ShowPopup(AnswerCallback onAnswer, UnavailableCallback onUnavailable) {
    auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>();
    if (!popups) {
        if (onUnavailable) onUnavailable();
        co_return;
    }
    // Shared by the init function and this coroutine; it tells whether the popup has received the
    // callback.
    auto shown = std::make_shared<bool>(false);
    std::function<void(FacebookLoginPopup&)> init = [shown, onAnswer](FacebookLoginPopup& popup) {
        *shown = true;
        popup.Init(onAnswer);
    };
    const Engine::Task<void> showing =
        popups->ShowPopupAsync<FacebookLoginPopup>(POPUP::PopupFacebookLogin, UI::PopupShow::STACK, init);
    try {
        co_await showing;
    } catch (const std::exception& exception) {
        Engine::Log::Exception(exception);
    }
    // Once Init has run, the popup owes the answer, even if showing it threw afterwards; reporting
    // it unavailable as well would answer one request twice.
    if (!*shown && onUnavailable) onUnavailable();
}

}  // namespace Tintora::Social
