#pragma once
// The Facebook SDK of the desktop game. It starts at once, as the SDK would on a device with its
// app id, and writes the app events it would log to its event file. Its login is local: the game
// draws the sign-in dialog on a stage, and a signed-in session is kept in the persistent folder
// ("Facebook/session.json", written atomically) until the player logs out, so that the next run
// starts signed in. A session file that can't be read is logged, kept aside as a corrupt copy and
// counts as signed out. Refreshing the access token has nothing to renew here: it only logs.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/PersistentFolder.h"
#include "engine/records/Record.h"
#include "platform/analytics/AnalyticsEventFile.h"
#include "platform/analytics/IFacebookSdk.h"

namespace Tintora::Core::Platform {

// What the session file holds.
struct FacebookSession {
    std::vector<std::string> permissions;
    TINTORA_RECORD(FacebookSession, permissions)
};

// Made as a shared object: a dialog answered after the SDK is gone still keeps the session.
class DesktopFacebookSdk final : public IFacebookSdk, public std::enable_shared_from_this<DesktopFacebookSdk> {
public:
    static constexpr const char* SdkName = "Facebook";
    static constexpr Engine::FixedName SessionFile = "Facebook/session.json";

    DesktopFacebookSdk() : _events(SdkName) {}

    // The stage is not owned; without one the dialog can't be shown (see LogInWithReadPermissions).
    void SetLoginStage(IFacebookLoginStage* stage) { _stage = stage; }

    bool IsInitialized() const override { return _initialized; }
    // Reads the kept session, then completes at once.
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override {}
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Parameters& parameters) override;
    bool AutoLogAppEventsEnabled() const override { return false; }

    bool IsLoggedIn() const override { return _loggedIn; }
    // Without a stage, or when the stage can't show the dialog, the login ends in an error.
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback onResult) override;
    // Forgets the kept session.
    void LogOut() override;
    void RefreshCurrentAccessToken() override;

    // How many bytes of event lines the stand-in wrote.
    uintmax_t BytesWritten() const { return _events.BytesWritten(); }

private:
    void ReadSession();
    static void KeepSession(const std::vector<std::string>& permissions);
    static void Answer(const std::weak_ptr<DesktopFacebookSdk>& sdk, const std::vector<std::string>& permissions,
                       bool signedIn, const LoginCallback& onResult);

    AnalyticsEventFile _events;
    IFacebookLoginStage* _stage = nullptr;
    bool _initialized = false;
    bool _loggedIn = false;
};

}  // namespace Tintora::Core::Platform
