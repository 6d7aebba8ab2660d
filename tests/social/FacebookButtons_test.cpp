// The settings' Facebook buttons: each shows only in its state, follows every login and logout,
// acts only with a network, and a web build offers no logout.

#include <gtest/gtest.h>

#include "SocialTestSupport.h"
#include "engine/SceneObject.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "social/FacebookButtons.h"

namespace Tintora::SocialTests {
namespace {

class FacebookButtonsTest : public SocialTest {
protected:
    // The network is there before the manager and the buttons, and starts out connected: the tests
    // that need it gone switch it off themselves.
    FacebookButtonsTest() {
        network = &world.Create("NetworkManager").AddComponent<ScriptedNetwork>();
    }

    // Both buttons of a settings row, made once the manager is there, as the row is; started.
    void MakeButtons() {
        Engine::SceneObject& row = world.Create("Row");
        loginButton = &row.CreateChild("Login").AddComponent<Engine::UI::Button>();
        loginButton->GameObject().AddComponent<FacebookButtonLogin>();
        logoutButton = &row.CreateChild("Logout").AddComponent<Engine::UI::Button>();
        logoutButton->GameObject().AddComponent<FacebookButtonLogout>();
        // The first frame starts both buttons, and only then does each one match the login state;
        // before it, their visibility means nothing.
        world.Step();
    }
    // Reads the object's own switch, which is what the buttons set, so a hidden parent wouldn't
    // change the answer.
    bool LoginShown() const { return loginButton->GameObject().ActiveSelf(); }
    bool LogoutShown() const { return logoutButton->GameObject().ActiveSelf(); }

    ScriptedNetwork* network = nullptr;
    Engine::UI::Button* loginButton = nullptr;
    Engine::UI::Button* logoutButton = nullptr;
};

TEST_F(FacebookButtonsTest, EachButtonShowsInItsStateThroughALoginAndALogout) {
    StartManager();
    MakeButtons();
    EXPECT_TRUE(LoginShown());
    EXPECT_FALSE(LogoutShown());

    // The login stays open until the test calls sdk->Answer, which makes the waiting state
    // visible.
    loginButton->OnClick().Invoke();
    EXPECT_TRUE(log.Contains("FacebookButtonLogin: Click"));
    EXPECT_FALSE(LoginShown()) << "hidden while the login waits for its answer";
    // The buttons change within the answer itself: no frame is stepped before the checks, so they
    // follow the manager's events and don't poll.
    sdk->Answer(FacebookLoginOutcome::Success);
    EXPECT_FALSE(LoginShown());
    EXPECT_TRUE(LogoutShown());

    // Logging out needs no answer from the SDK; both buttons have switched when the press returns.
    logoutButton->OnClick().Invoke();
    EXPECT_TRUE(log.Contains("FacebookButtonLogout: Click"));
    EXPECT_TRUE(LoginShown());
    EXPECT_FALSE(LogoutShown());
}

TEST_F(FacebookButtonsTest, AfterACancelledLoginTheLoginButtonIsOfferedAgain) {
    StartManager();
    MakeButtons();
    loginButton->OnClick().Invoke();
    sdk->Answer(FacebookLoginOutcome::Cancelled);
    EXPECT_TRUE(LoginShown());
    EXPECT_FALSE(LogoutShown());
    loginButton->OnClick().Invoke();
    // The second press reaches the SDK, so a cancelled login leaves nothing behind that would
    // block the next one.
    EXPECT_EQ(sdk->logins, 2);
}

TEST_F(FacebookButtonsTest, WithoutANetworkAPressOnlyTellsThePlayer) {
    StartManager();
    MakeButtons();
    network->connected = false;
    loginButton->OnClick().Invoke();
    EXPECT_EQ(sdk->logins, 0);
    // Each refused press tells the player once, so the count is 1 here and 2 after the refused
    // logout.
    EXPECT_EQ(network->toldPlayer, 1);

    network->connected = true;
    // The login has to go through while connected, or there would be no logout button to try
    // without a network.
    loginButton->OnClick().Invoke();
    sdk->Answer(FacebookLoginOutcome::Success);
    network->connected = false;
    logoutButton->OnClick().Invoke();
    EXPECT_EQ(sdk->logouts, 0);
    EXPECT_TRUE(manager->LoginCompleted);
    EXPECT_EQ(network->toldPlayer, 2);
}

TEST_F(FacebookButtonsTest, AWebBuildNeverShowsTheLogoutButton) {
    // The profile must say WebGL before the buttons are made, since they decide by it whether to
    // show.
    world.loop.Render().GetScreen().SetProfile({"Browser", "WebGL", false, 96.0f, 0});
    // The saved flag and the SDK's own state together let the manager come up already logged in,
    // with no press.
    Engine::Preferences::SetInt(FacebookManager::KEY_LOGINED, 1);
    sdk->loggedIn = true;
    StartManager();
    // Without a completed login the logout button would be hidden anyway, and the check below
    // would prove nothing about the web.
    ASSERT_TRUE(manager->LoginCompleted);
    MakeButtons();
    EXPECT_FALSE(LogoutShown());
    // The player is logged in, so the login button is hidden as well: on the web the row then
    // shows neither.
    EXPECT_FALSE(LoginShown());
    EXPECT_TRUE(IsWebBuild(world.loop.Render().GetScreen().Profile()));
    EXPECT_FALSE(IsWebBuild(Engine::DeviceProfile::AndroidPhone()));
    // The same logged-in manager with only the web flag changed, so the flag alone makes the
    // difference.
    EXPECT_TRUE(LogoutButtonShown(*manager, false));
    EXPECT_FALSE(LogoutButtonShown(*manager, true));
}

}  // namespace
}  // namespace Tintora::SocialTests
