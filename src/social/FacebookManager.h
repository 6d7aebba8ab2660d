#pragma once
// FacebookManager: the player's Facebook login. When it starts it initialises the SDK (or waits
// for the start another part of the game began), logs the player in again when the last run
// ended logged in ("FB_logined" is 1), and from then on logs in with read permissions and out on
// request, reporting each outcome through its events. It is bound in the service locator under
// its own class while it lives; the settings' login and logout buttons find it there.
//
// Every initialisation or login outcome completes: InitCompleted is raised and InitCompletedActions
// invoked, after a failed or cancelled login too.

#include <array>
#include <memory>
#include <optional>

#include "core/services/ServiceType.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/ui/UiEvent.h"
#include "platform/analytics/IFacebookSdk.h"

namespace Tintora::Social {

class FacebookManager : public Engine::Component {
    TINTORA_BINDABLE(Tintora::Social::FacebookManager)
public:
    // Preference: 1 after a successful login, 0 after logout; absent counts as 0.
    static constexpr const char* KEY_LOGINED = "FB_logined";
    static constexpr std::array<const char*, 2> ReadPermissions{"public_profile", "user_friends"};

    // Scene-bound actions, invoked with InitCompleted.
    Engine::UI::UiEvent<> InitCompletedActions;
    Engine::EventSource<> InitCompleted;
    Engine::EventSource<> LoginSuccessed;
    Engine::EventSource<> LoginFailed;
    Engine::EventSource<> LogoutSuccessed;
    // The player is logged in.
    bool LoginCompleted = false;
    // A login has been started in this run.
    bool LoginProcessed = false;

    // Null: the run's SDK (FacebookUtils).
    void UseSdk(std::shared_ptr<Core::Platform::IFacebookSdk> sdk) { _sdk = std::move(sdk); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Login();
    void Logout();

    // A login was asked for and its answer has not come yet.
    bool IsLoginWaiting() const { return _loginWaiting; }

private:
    Core::Platform::IFacebookSdk& Sdk();
    void StartSdk();
    void OnSdkInit();
    void OnLoginResult(const Core::Platform::FacebookLoginResult& result);
    void Complete();

    std::shared_ptr<Core::Platform::IFacebookSdk> _sdk;
    std::optional<Engine::SubscriptionId> _initSubscription;
    bool _loginWaiting = false;
};

}  // namespace Tintora::Social
