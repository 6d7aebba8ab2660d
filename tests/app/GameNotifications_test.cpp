// Notifications in the started game, on a machine without a session bus: a push message with
// the daily link opens the lobby on its daily page, the push token reaches the attribution SDK,
// the return reminder follows the game to the background and back, and nothing of it is an error.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "PackedPictures.h"
#include "PlayedGame.h"
#include "SentAnalytics.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/io/Preferences.h"
#include "lobby/pages/PagesList.h"
#include "platform/notifications/DBusNotificationSender.h"

namespace AppTests {
namespace {

// An environment variable unset while it lives, and as it was afterwards.
class UnsetVariable final {
public:
    explicit UnsetVariable(const char* name) : _name(name) {
        if (const char* value = std::getenv(name)) _value = value;
        unsetenv(name);
    }
    ~UnsetVariable() {
        if (_value) setenv(_name, _value->c_str(), 1);
    }
    UnsetVariable(const UnsetVariable&) = delete;
    UnsetVariable& operator=(const UnsetVariable&) = delete;

private:
    const char* _name;
    std::optional<std::string> _value;
};

std::string FocusedLobbyPage() {
    const Tintora::Lobby::PagesList* lobby = Tintora::Lobby::UsePagesList::Registered();
    const Tintora::Lobby::Page* page = lobby && lobby->_pagesScrollList ? lobby->_pagesScrollList->FocusedPage() : nullptr;
    return page ? page->UniqueID() : std::string();
}

class GameNotifications : public HeadlessGameTest {
protected:
    UnsetVariable noBus{"DBUS_SESSION_BUS_ADDRESS"};
    UnsetVariable noRuntimeFolder{"XDG_RUNTIME_DIR"};
};

TEST_F(GameNotifications, ADailyPushMessageOpensTheDailyPageAndTheReminderFollowsTheGame) {
    Engine::LogCapture log;
    PlayedGame game;
    game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing(); }, 3000);
    game.Then("the daily page is in front", [] { return FocusedLobbyPage() == "Daily"; });
    game.Then("the game goes to the background", [&game] {
        game.Loop().NotifyPause(true);
        return true;
    });
    game.Then("the reminder is scheduled", [] { return Engine::Preferences::HasKey("NTFC_EXPIRY_TIME_return"); });
    game.Then("the game comes back", [&game] {
        game.Loop().NotifyPause(false);
        return true;
    });
    game.Then("the reminder is cancelled", [] { return !Engine::Preferences::HasKey("NTFC_EXPIRY_TIME_return"); });
    Tintora::App::AppOptions options = Headless(4000);
    options.cdnDir = PackedPictures().string();
    options.pushMessage = R"({"deeplink":"daily"})";

    game.Run(options);
    EXPECT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    EXPECT_TRUE(log.Contains(Tintora::Core::Platform::DBusNotificationSender::NoBusLine));
    EXPECT_TRUE(log.Contains("NotificationService: Platform is NotificationPlatformFirebase"));
    EXPECT_TRUE(log.Contains("NotificationPlatformFirebase : OnMessageReceived : deeplink : daily "));
    EXPECT_TRUE(WasSent(SentAnalyticsEvents(dir.Path()), "uninstall_token"));
    // The quit scheduled the reminder again, which nothing on a desktop shows once the game ended.
    EXPECT_TRUE(log.ContainsSubstring("DesktopLocalNotifications: 1 notification(s) not due yet are dropped"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << "no error on the way";
}

}  // namespace
}  // namespace AppTests
