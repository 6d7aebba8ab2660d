/*
 * Keeps the login and logout buttons in step with FacebookManager's state. Start decides the first
 * visibility and subscribes to the manager's events, and each event runs UpdateVisibility, which
 * asks the subclass through Shown. A press goes through HasConnection to the manager, whose events
 * then bring the result back to the buttons. OnDestroy lets the subscriptions go.
 */
#include "social/FacebookButtons.h"

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"

namespace Tintora::Social {
namespace {

constexpr const char* WebPlatform = "WebGL";

}  // namespace

bool IsWebBuild(const Engine::DeviceProfile& device) { return device.platform == WebPlatform; }

bool LoginButtonShown(const FacebookManager& manager) { return !manager.LoginCompleted && !manager.IsLoginWaiting(); }

bool LogoutButtonShown(const FacebookManager& manager, bool webBuild) { return manager.LoginCompleted && !webBuild; }

void FacebookButton::Awake() {
    _facebookManager = Core::ServiceLocator::Get<FacebookManager>();
    _networkManager = Core::ServiceLocator::Get<Core::INetworkManager>();
}

void FacebookButton::Start() {
    UI::ButtonClickListener::Start();
    UpdateVisibility();
    FacebookManager* manager = _facebookManager.Get();
    if (!manager) return;
    const Engine::Ref<FacebookButton> self = this;
    // The subscriptions have to work while the button's object is inactive: the button hides
    // itself, and only these events bring it back.
    const auto update = [self] {
        if (FacebookButton* button = self.Get()) button->UpdateVisibility();
    };
    _successSubscription = manager->LoginSuccessed.Subscribe(update);
    _logoutSubscription = manager->LogoutSuccessed.Subscribe(update);
    // A failed login leaves LoginCompleted as it was, so a button that depends on that flag alone
    // has nothing to update.
    if (FollowsLoginFailure()) _failureSubscription = manager->LoginFailed.Subscribe(update);
}

void FacebookButton::UpdateVisibility() {
    const FacebookManager* manager = _facebookManager.Get();
    // Without a manager there is nothing to log in to, so the button is hidden.
    GameObject().SetActive(manager && Shown(*manager));
}

bool FacebookButton::HasConnection() const {
    Core::INetworkManager* network = _networkManager.Get();
    if (!network) {
        Engine::Log::Error("For correct operation, you need to add INetworkManager to the loader", this);
        return true;
    }
    return network->CheckNetworkConnection(true);
}

// The manager may be destroyed before the button; then the ids are just dropped. Resetting them
// makes a second call do nothing.
void FacebookButton::Unsubscribe() {
    FacebookManager* manager = _facebookManager.Get();
    if (manager && _successSubscription) manager->LoginSuccessed.Unsubscribe(*_successSubscription);
    if (manager && _failureSubscription) manager->LoginFailed.Unsubscribe(*_failureSubscription);
    if (manager && _logoutSubscription) manager->LogoutSuccessed.Unsubscribe(*_logoutSubscription);
    _successSubscription.reset();
    _failureSubscription.reset();
    _logoutSubscription.reset();
}

void FacebookButton::OnDestroy() {
    Unsubscribe();
    UI::ButtonClickListener::OnDestroy();
}

void FacebookButtonLogin::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    Engine::Log::Info("FacebookButtonLogin: Click", this);
    FacebookManager* manager = _facebookManager.Get();
    if (!manager || !HasConnection()) return;
    manager->Login();
    // Login has set the waiting flag by now, so this hides the button until the answer comes;
    // LoginFailed shows it again.
    UpdateVisibility();
}

bool FacebookButtonLogout::Shown(const FacebookManager& manager) const {
    return LogoutButtonShown(manager, IsWebBuild(OwnerLoop().Render().GetScreen().Profile()));
}

void FacebookButtonLogout::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    Engine::Log::Info("FacebookButtonLogout: Click", this);
    FacebookManager* manager = _facebookManager.Get();
    // No visibility update is needed here: a logout that takes place raises LogoutSuccessed, which
    // Start has subscribed to.
    if (manager && HasConnection()) manager->Logout();
}

}  // namespace Tintora::Social
