// The Firebase push platform: it waits for Firebase's dependencies without limit, hands tokens
// to the attribution SDK without logging them, and takes a known deep link from a message.

#include "notifications/NotificationPlatformFirebase.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/services/ServiceLocator.h"
#include "core/user/UserInfoServiceLocal.h"
#include "notifications/NotificationsTestSupport.h"

namespace Tintora::NotificationsTests {
namespace {

using Core::Platform::FirebaseDependencyStatus;
using Notifications::NotificationPlatformFirebase;

// The user service is loaded before the platform component is made, and the tests read from it the
// deep link that a message leaves behind.
class FirebasePlatformTest : public NotificationsTest {
protected:
    FirebasePlatformTest() {
        user = &LoadService<Core::UserInfoServiceLocal>("UserInfoServiceLocal");
        firebase = &CreateObject("NotificationPlatformFirebase").AddComponent<NotificationPlatformFirebase>();
    }

    Core::UserInfoServiceLocal* user = nullptr;
    NotificationPlatformFirebase* firebase = nullptr;
};

TEST_F(FirebasePlatformTest, ItRetriesOnceASecondUntilTheDependenciesAreThere) {
    messaging->status = FirebaseDependencyStatus::UnavailableUpdating;
    firebase->AskUserForRemoteToken();
    PassSeconds(30);
    // The count fits one failed attempt at once and one more in each of the thirty seconds, 1 + 30
    // = 31.
    EXPECT_EQ(firebase->RetryCount(), 31);
    // Nothing is subscribed while the dependencies are missing, so no token can arrive early.
    EXPECT_EQ(messaging->tokens.Count(), 0u);

    messaging->status = FirebaseDependencyStatus::Available;
    PassSeconds(1);
    EXPECT_EQ(messaging->tokens.Count(), 1u);
    EXPECT_EQ(messaging->messages.Count(), 1u);
    // Five more seconds with an unchanged count show that the retrying has stopped and that the
    // successful attempt was not counted.
    PassSeconds(5);
    EXPECT_EQ(firebase->RetryCount(), 31);
}

TEST_F(FirebasePlatformTest, ATokenGoesToTheAttributionSdkAndNeverToTheLog) {
    firebase->AskUserForRemoteToken();
    firebase->AskUserForRemoteToken();  // followed once
    messaging->tokens.Raise("secret-token-42");
    // The whole vector is compared, so a second subscription from the repeated request would show
    // as the same token delivered twice.
    EXPECT_EQ(attribution->uninstallTokens, (std::vector<std::string>{"secret-token-42"}));
    EXPECT_TRUE(log.Contains("Received Registration Token: "));
    EXPECT_FALSE(log.ContainsSubstring("secret-token-42"));
}

TEST_F(FirebasePlatformTest, OnlyAKnownDeepLinkOfAMessageBecomesTheRunsDeepLink) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> data;
        std::string deepLink;
    };
    // The second case carries a known link as well, so its empty result shows that the probe's
    // marker wins over the link.
    const Case cases[] = {
        {"the daily link", {{"deeplink", "daily"}}, "daily"},
        {"the uninstall probe", {{"af-uinstall-tracking", "true"}, {"deeplink", "daily"}}, ""},
        {"no link", {{"title", "hello"}}, ""},
        {"an empty link", {{"deeplink", ""}}, ""},
        {"an unknown link", {{"deeplink", "../../shop?free=1"}}, ""},
    };
    firebase->AskUserForRemoteToken();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared before each message, because the "daily" left by the first case would otherwise
        // make the later cases, which expect no link, fail.
        user->SetDeepLink("");
        messaging->messages.Raise({"sender-1", c.data});
        EXPECT_EQ(user->DeepLink(), c.deepLink);
    }
    // The log gathers the lines of all the cases, so it is read once after the loop.
    EXPECT_TRUE(log.Contains("Received a new message from: sender-1"));
    EXPECT_TRUE(log.Contains("NotificationPlatformFirebase : OnMessageReceived : deeplink : daily "));
    EXPECT_TRUE(log.Contains("NotificationPlatformFirebase : OnMessageReceived : unknown deeplink refused: ../../shop?free=1"));
}

}  // namespace
}  // namespace Tintora::NotificationsTests
