// The Facebook login's manager: the automatic login of a run that starts logged in, login and
// logout with their events and the stored state, and a completion after every outcome.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SocialTestSupport.h"

namespace Tintora::SocialTests {
namespace {

class FacebookManagerTest : public SocialTest {};

TEST_F(FacebookManagerTest, ARunStartingLoggedInWithTheSdkStillSignedInRefreshesTheTokenAndShowsNoLogin) {
    // Both marks are set before StartManager, because the manager starts in the frame that call
    // steps. The stored 1 asks for the automatic login, and loggedIn decides that it is a token
    // refresh rather than a new login.
    Engine::Preferences::SetInt(FacebookManager::KEY_LOGINED, 1);
    sdk->loggedIn = true;
    StartManager();
    EXPECT_EQ(sdk->inits, 1);
    EXPECT_EQ(sdk->refreshes, 1);
    EXPECT_EQ(sdk->logins, 0);
    EXPECT_TRUE(manager->LoginCompleted);
    // Refreshing the token marks the login as completed without passing through Login's flow, so
    // this mark stays down.
    EXPECT_FALSE(manager->LoginProcessed);
    EXPECT_EQ(initCompleted, 1);
    for (const char* line : {"FacebookManager: Start", "FacebookManager: OnSDKInit", "FacebookManager: AutoLogin",
                             "FacebookManager: update acesstoken"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
}

TEST_F(FacebookManagerTest, ARunStartingLoggedInWithoutTheSdksSessionLogsInAndCompletesWithItsOutcome) {
    Engine::Preferences::SetInt(FacebookManager::KEY_LOGINED, 1);
    StartManager();
    EXPECT_EQ(sdk->logins, 1);
    EXPECT_EQ(initCompleted, 0) << "the start completes with the login's outcome";
    // Answer runs the manager's callback inside the call, so the outcome can be checked without
    // another frame.
    sdk->Answer(FacebookLoginOutcome::Success);
    EXPECT_TRUE(manager->LoginCompleted);
    EXPECT_EQ(loginSucceeded, 1);
    EXPECT_EQ(initCompleted, 1);
}

TEST_F(FacebookManagerTest, ANewPlayerIsNotLoggedInAndTheStartCompletes) {
    StartManager();
    EXPECT_EQ(sdk->logins, 0);
    EXPECT_FALSE(manager->LoginCompleted);
    EXPECT_EQ(initCompleted, 1);
    EXPECT_TRUE(log.Contains("FacebookManager: User not loggined yet"));
}

TEST_F(FacebookManagerTest, ALoginAsksForTheReadPermissionsStoresTheStateAndASecondOnlyCompletesAgain) {
    StartManager();
    manager->Login();
    EXPECT_TRUE(manager->LoginProcessed);
    EXPECT_EQ(sdk->requestedPermissions, (std::vector<std::string>{"public_profile", "user_friends"}));
    sdk->Answer(FacebookLoginOutcome::Success);
    EXPECT_TRUE(manager->LoginCompleted);
    EXPECT_EQ(StoredLoginState(), 1);
    EXPECT_EQ(loginSucceeded, 1);
    // One completion came from the start, which found no stored login, and one from this login's
    // outcome; the repeated Login below adds the third without reaching the SDK.
    EXPECT_EQ(initCompleted, 2);

    manager->Login();
    EXPECT_TRUE(log.Contains("FacebookManager:Already logined!"));
    EXPECT_EQ(sdk->logins, 1);
    EXPECT_EQ(loginSucceeded, 1);
    EXPECT_EQ(initCompleted, 3);
}

TEST_F(FacebookManagerTest, AFailedOrCancelledLoginReportsTheFailureAndStillCompletes) {
    for (const FacebookLoginOutcome outcome : {FacebookLoginOutcome::Cancelled, FacebookLoginOutcome::Error}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        // The passes share the fixture, so stored state, log and counters go back to their first
        // values. The SDK needs no reset, as only a Success sets its loggedIn.
        Engine::Preferences::DeleteAll();
        log.Clear();
        initCompleted = loginFailed = loginSucceeded = 0;
        StartManager();
        manager->Login();
        sdk->Answer(outcome);
        EXPECT_EQ(loginFailed, 1);
        EXPECT_EQ(loginSucceeded, 0);
        EXPECT_EQ(initCompleted, 2);
        EXPECT_FALSE(manager->LoginCompleted);
        EXPECT_TRUE(manager->LoginProcessed);
        // -1 is StoredLoginState's fallback for an absent key: a failed login writes nothing,
        // while a logout stores 0.
        EXPECT_EQ(StoredLoginState(), -1);
        EXPECT_FALSE(log.ContainsSubstring(ScriptedFacebookSdk::RawResultText));
        // The next pass makes a new manager and overwrites the pointer, so the old one has to
        // leave the world first.
        Engine::DestroyImmediate(manager->GameObject());
    }
}

TEST_F(FacebookManagerTest, ALogoutSignsOutOfTheSdkClearsTheMarksAndStoresIt) {
    StartManager();
    manager->Logout();
    EXPECT_EQ(sdk->logouts, 0) << "not logged in: nothing happens";
    EXPECT_EQ(logoutSucceeded, 0);

    manager->Login();
    sdk->Answer(FacebookLoginOutcome::Success);
    manager->Logout();
    EXPECT_EQ(sdk->logouts, 1);
    EXPECT_FALSE(manager->LoginCompleted);
    EXPECT_FALSE(manager->LoginProcessed);
    // The key is kept with the value 0; a removed key would read as -1.
    EXPECT_EQ(StoredLoginState(), 0);
    EXPECT_EQ(logoutSucceeded, 1);
}

TEST_F(FacebookManagerTest, TheManagerIsFoundUnderItsOwnClassWhileItLives) {
    MakeManager();
    // MakeManager steps no frame, so the manager can be found before it has started.
    EXPECT_EQ(Core::ServiceLocator::Get<FacebookManager>(true), manager);
    // The pointer dangles after this, so the last check compares with nullptr.
    Engine::DestroyImmediate(manager->GameObject());
    EXPECT_EQ(Core::ServiceLocator::Get<FacebookManager>(true), nullptr);
}

}  // namespace
}  // namespace Tintora::SocialTests
