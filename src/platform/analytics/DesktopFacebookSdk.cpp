/*
 * Keeps a local login and writes app events. Init restores the signed-in state from the session
 * file; a login passes from the stage's dialog to Answer, which stores the session, sets the flag
 * and reports to the caller; LogOut undoes both flag and file. App events go straight to the event
 * file and depend on neither Init nor a login.
 */
#include "platform/analytics/DesktopFacebookSdk.h"

#include <utility>

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/text/NumberText.h"

namespace Tintora::Core::Platform {
namespace {

constexpr const char* LogPrefix = "DesktopFacebookSdk: ";

// Calling an empty std::function throws, so a login without a callback is let through quietly
// here.
void Report(const FacebookLoginResult& result, const IFacebookSdk::LoginCallback& onResult) {
    if (onResult) onResult(result);
}

}  // namespace

void DesktopFacebookSdk::Init(std::function<void()> onInitComplete) {
    // A repeated Init doesn't read the file again, which leaves the current login state alone, but
    // its callback still runs.
    if (!_initialized) ReadSession();
    _initialized = true;
    if (onInitComplete) onInitComplete();
}

void DesktopFacebookSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                     const Parameters& parameters) {
    Parameters params = parameters;
    // Without a value the key is not added; a value of 0 is still written. The SDK's entry
    // replaces a parameter of the same name.
    if (valueToSum) params.insert_or_assign("_valueToSum", Engine::NumberText::FromFloat(*valueToSum));
    _events.Write(name, params);
}

void DesktopFacebookSdk::ReadSession() {
    const std::filesystem::path file = Engine::PersistentFolder::At(SessionFile);
    // Signed out is the starting point, so each early return below leaves it that way; only a
    // session that parses sets the flag.
    _loggedIn = false;
    if (!Engine::Files::Exists(file)) return;
    const Engine::FileRead<std::string> text = Engine::Files::ReadText(file);
    // A file that can't be read stays where it is; only one whose content doesn't parse is moved
    // aside.
    if (!text) {
        Engine::Log::Error(std::string(LogPrefix) + "the kept session can't be read: " + text.error);
        return;
    }
    FacebookSession session;
    if (const Engine::RecordResult read = Engine::Records::OverlayFromText(session, text.value); !read) {
        if (const Engine::FileResult moved = Engine::Files::MoveAsideCorrupt(file, read.error); !moved) {
            Engine::Log::Error(std::string(LogPrefix) + "the damaged session can't be set aside: " + moved.error);
        }
        return;
    }
    _loggedIn = true;
}

void DesktopFacebookSdk::KeepSession(const std::vector<std::string>& permissions) {
    const std::filesystem::path file = Engine::PersistentFolder::At(SessionFile);
    Engine::FileResult written = Engine::Files::CreateDirectories(file.parent_path());
    // Runs only if the folder is there, so the error logged below is that of the first step that
    // failed.
    if (written) written = Engine::Files::WriteTextAtomic(file, Engine::Records::WriteJsonText(FacebookSession{permissions}, 2));
    if (!written) {
        Engine::Log::Error(std::string(LogPrefix) + "the session can't be kept; the next start is signed out: " +
                           written.error);
    }
}

void DesktopFacebookSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback onResult) {
    if (!_stage) {
        Report({FacebookLoginOutcome::Error, "no stage to show the login dialog on"}, onResult);
        return;
    }
    // Both callbacks given to the stage need onResult, so they share one copy.
    auto shared = std::make_shared<LoginCallback>(std::move(onResult));
    // A weak reference lets a dialog stay open without keeping the SDK alive.
    const std::weak_ptr<DesktopFacebookSdk> self = weak_from_this();
    _stage->ShowLogin([self, permissions, shared](bool signedIn) { Answer(self, permissions, signedIn, *shared); },
                      [shared] { Report({FacebookLoginOutcome::Error, "the login dialog could not be shown"}, *shared); });
}

void DesktopFacebookSdk::Answer(const std::weak_ptr<DesktopFacebookSdk>& sdk, const std::vector<std::string>& permissions,
                                bool signedIn, const LoginCallback& onResult) {
    if (!signedIn) {
        Report({FacebookLoginOutcome::Cancelled, {}}, onResult);
        return;
    }
    KeepSession(permissions);
    // Set before the report, so a callback that asks IsLoggedIn already gets true. If the session
    // could not be stored, the login still counts for this run.
    if (const std::shared_ptr<DesktopFacebookSdk> alive = sdk.lock()) alive->_loggedIn = true;
    Report({FacebookLoginOutcome::Success, {}}, onResult);
}

void DesktopFacebookSdk::LogOut() {
    // Cleared before the file is touched, so this run is signed out even when the deletion fails.
    _loggedIn = false;
    const std::filesystem::path file = Engine::PersistentFolder::At(SessionFile);
    if (!Engine::Files::Exists(file)) return;
    if (const Engine::FileResult deleted = Engine::Files::DeleteFile(file); !deleted) {
        Engine::Log::Error(std::string(LogPrefix) + "the kept session can't be deleted: " + deleted.error);
    }
}

void DesktopFacebookSdk::RefreshCurrentAccessToken() {
    Engine::Log::Info(std::string(LogPrefix) + "the local session's access token needs no refresh");
}

}  // namespace Tintora::Core::Platform
