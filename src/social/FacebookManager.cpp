/*
 * Runs the Facebook session from the SDK's start to logout. Start waits for the SDK if necessary,
 * then OnSdkInit reads the stored preference and either completes at once or goes through Login.
 * Every login answer arrives in OnLoginResult, which updates the flags and the preference before
 * it raises events. Listeners can therefore read the new state from inside their handlers.
 */
#include "social/FacebookManager.h"

#include <string>
#include <vector>

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/io/Preferences.h"
#include "platform/FacebookUtils.h"

namespace Tintora::Social {
namespace {

using Core::Platform::FacebookLoginOutcome;
using Core::Platform::FacebookUtils;

// A failed save is only logged; the login or logout that asked for it carries on.
void StoreLoggedIn(int value) {
    Engine::Preferences::SetInt(FacebookManager::KEY_LOGINED, value);
    if (const Engine::FileResult saved = Engine::Preferences::Save(); !saved) {
        Engine::Log::Error("FacebookManager: the login state can't be saved: " + saved.error);
    }
}

const char* OutcomeText(FacebookLoginOutcome outcome) {
    switch (outcome) {
        case FacebookLoginOutcome::Success: return "success";
        case FacebookLoginOutcome::Cancelled: return "cancelled";
        case FacebookLoginOutcome::Error: return "error";
    }
    return "error";
}

}  // namespace

// Resolved on first use, so an SDK given through UseSdk before that is taken instead of the shared
// one.
Core::Platform::IFacebookSdk& FacebookManager::Sdk() {
    if (!_sdk) _sdk = FacebookUtils::Sdk();
    return *_sdk;
}

void FacebookManager::Awake() { Core::ServiceLocator::Bind<FacebookManager>(this); }

void FacebookManager::Start() {
    Engine::Log::Info("FacebookManager: Start", this);
    if (Sdk().IsInitialized()) {
        OnSdkInit();
        return;
    }
    StartSdk();
}

// The SDK's start is shared with the analytics adapter: whoever begins it, both go on at its notice.
void FacebookManager::StartSdk() {
    const Engine::Ref<FacebookManager> self = this;
    // Subscribed before Init is called, so a notice raised during that call is not missed. The
    // handler drops its own subscription first, and the emptied id makes it ignore a repeated
    // notice.
    _initSubscription = FacebookUtils::FacebookInitializedEvent().Subscribe([self] {
        FacebookManager* manager = self.Get();
        if (!manager || !manager->_initSubscription) return;
        FacebookUtils::FacebookInitializedEvent().Unsubscribe(*manager->_initSubscription);
        manager->_initSubscription.reset();
        manager->OnSdkInit();
    });
    if (FacebookUtils::IsFacebookInitializingStarted()) return;
    // Set before Init, so that another part of the game checking the flag waits for the notice
    // instead of starting the SDK again.
    FacebookUtils::SetFacebookInitializingStarted(true);
    // The game has nothing to do while the SDK hides it, so no hide callback is given.
    Sdk().Init([] { FacebookUtils::OnFacebookInitialized(); });
}

void FacebookManager::OnSdkInit() {
    Engine::Log::Info("FacebookManager: OnSDKInit", this);
    if (Engine::Preferences::GetInt(KEY_LOGINED, 0) == 1) {
        Engine::Log::Info("FacebookManager: AutoLogin", this);
        if (!Sdk().IsLoggedIn()) {
            Login();
            // Login completes later, from OnLoginResult; falling through would raise InitCompleted
            // before the answer is known.
            return;
        }
        Engine::Log::Info("FacebookManager: update acesstoken", this);
        Sdk().RefreshCurrentAccessToken();
        LoginCompleted = true;
    } else {
        Engine::Log::Info("FacebookManager: User not loggined yet", this);
    }
    Complete();
}

// Can run several times in a run, for example once after the SDK's start and again after a login
// from the settings, so listeners must cope with repeats.
void FacebookManager::Complete() {
    InitCompleted.Raise();
    InitCompletedActions.Invoke();
}

void FacebookManager::Login() {
    Engine::Log::Info("FacebookManager: Login", this);
    if (LoginCompleted) {
        Engine::Log::Info("FacebookManager:Already logined!", this);
        Complete();
        return;
    }
    Engine::Log::Info("FacebookManager:StartLogin", this);
    LoginProcessed = true;
    // Set before the request, because an answer given within the call clears it again; setting it
    // afterwards would leave the login waiting for good.
    _loginWaiting = true;
    const std::vector<std::string> permissions(ReadPermissions.begin(), ReadPermissions.end());
    const Engine::Ref<FacebookManager> self = this;
    Sdk().LogInWithReadPermissions(permissions, [self](const Core::Platform::FacebookLoginResult& result) {
        if (FacebookManager* manager = self.Get()) manager->OnLoginResult(result);
    });
}

void FacebookManager::OnLoginResult(const Core::Platform::FacebookLoginResult& result) {
    // Cleared before any event, since the login button reads it in its LoginFailed handler and
    // would otherwise stay hidden.
    _loginWaiting = false;
    Engine::Log::Info(std::string("FacebookManager: Login ") + OutcomeText(result.outcome), this);
    if (result.outcome == FacebookLoginOutcome::Success) {
        StoreLoggedIn(1);
        LoginCompleted = true;
        LoginSuccessed.Raise();
    } else {
        // The preference is left alone: if an automatic login fails while it is 1, the next run
        // tries again.
        LoginFailed.Raise();
    }
    Complete();
}

void FacebookManager::Logout() {
    // Without an SDK session nothing changes: the flags and the preference stay, and no event is
    // raised.
    if (!Sdk().IsLoggedIn()) return;
    Sdk().LogOut();
    StoreLoggedIn(0);
    LoginCompleted = false;
    LoginProcessed = false;
    LogoutSuccessed.Raise();
}

void FacebookManager::OnDestroy() {
    // Still set only if the SDK's notice has not come yet.
    if (_initSubscription) FacebookUtils::FacebookInitializedEvent().Unsubscribe(*_initSubscription);
    _initSubscription.reset();
    InitCompletedActions.RemoveAllListeners();
}

}  // namespace Tintora::Social
