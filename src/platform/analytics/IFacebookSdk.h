#pragma once
// What the game calls of the Facebook SDK: its start-up, its app events and its login. Its
// desktop stand-in starts at once, writes the app events it would log to its event file and
// signs the player in on a dialog the game draws.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tintora::Core::Platform {

// How a login ended; the error text is the SDK's own and stays in the SDK's log.
enum class FacebookLoginOutcome { Success, Cancelled, Error };

struct FacebookLoginResult {
    FacebookLoginOutcome outcome = FacebookLoginOutcome::Cancelled;
    std::string error;
};

class IFacebookSdk {
public:
    using Parameters = std::map<std::string, std::string>;
    using LoginCallback = std::function<void(const FacebookLoginResult&)>;
    virtual ~IFacebookSdk() = default;

    virtual bool IsInitialized() const = 0;
    // Starts the SDK; onInitComplete runs on the main thread once it is up.
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Parameters& parameters) = 0;
    // Whether the SDK logs the install and activation app events by itself.
    virtual bool AutoLogAppEventsEnabled() const = 0;

    // Whether the SDK holds a signed-in session (kept by the SDK between runs).
    virtual bool IsLoggedIn() const = 0;
    // Asks the player to sign in with these read permissions; onResult runs once, on the main thread.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback onResult) = 0;
    virtual void LogOut() = 0;
    // Renews the session's access token, reporting nothing back.
    virtual void RefreshCurrentAccessToken() = 0;
};

// Where the desktop SDK asks the player to sign in: the game draws the dialog and reports the one
// answer (true: signed in), or that the dialog could not be shown or went without an answer.
// Exactly one of the callbacks runs, once.
class IFacebookLoginStage {
public:
    using AnswerCallback = std::function<void(bool signedIn)>;
    using UnavailableCallback = std::function<void()>;
    virtual ~IFacebookLoginStage() = default;
    virtual void ShowLogin(AnswerCallback onAnswer, UnavailableCallback onUnavailable) = 0;
};

}  // namespace Tintora::Core::Platform
