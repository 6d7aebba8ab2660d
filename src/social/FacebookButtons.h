#pragma once
// The settings' Facebook buttons. Each resolves the Facebook manager and the network manager when
// created, shows its own object only in its state (again at every login and logout), and acts on a
// press only when the network manager reports a connection (its own no-network handling tells
// the player otherwise).
//
// The login button shows while the player is logged out and no login waits for its answer, so
// that after a cancelled or failed login the player can try again.

#include <optional>

#include "core/network/INetworkManager.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "social/FacebookManager.h"
#include "ui/ButtonClickListener.h"

namespace Engine {
struct DeviceProfile;
}

namespace Tintora::Social {

// A web build keeps its session with the page: it offers no logout.
bool IsWebBuild(const Engine::DeviceProfile& device);
bool LoginButtonShown(const FacebookManager& manager);
bool LogoutButtonShown(const FacebookManager& manager, bool webBuild);

// The shared part: the services, the subscriptions and the visibility update.
class FacebookButton : public UI::ButtonClickListener {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    virtual bool Shown(const FacebookManager& manager) const = 0;
    // Whether a login's failure changes what this button shows.
    virtual bool FollowsLoginFailure() const { return false; }
    // Whether the network manager reports a connection (without one bound: an error log, and on).
    bool HasConnection() const;
    void UpdateVisibility();

    Engine::Ref<FacebookManager> _facebookManager;
    Engine::Ref<Core::INetworkManager> _networkManager;

private:
    void Unsubscribe();

    std::optional<Engine::SubscriptionId> _successSubscription;
    std::optional<Engine::SubscriptionId> _failureSubscription;
    std::optional<Engine::SubscriptionId> _logoutSubscription;
};

class FacebookButtonLogin : public FacebookButton {
public:
    void OnButtonClick() override;

protected:
    bool Shown(const FacebookManager& manager) const override { return LoginButtonShown(manager); }
    bool FollowsLoginFailure() const override { return true; }
};

class FacebookButtonLogout : public FacebookButton {
public:
    void OnButtonClick() override;

protected:
    bool Shown(const FacebookManager& manager) const override;
};

}  // namespace Tintora::Social
