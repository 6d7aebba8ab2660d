// The stand-alone token component: at most five retries for Firebase's dependencies, then the
// token registration is switched on once they are there, whether it followed the SDK or not.

#include "notifications/FirebaseCloudMessagingManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notifications/NotificationsTestSupport.h"

namespace Tintora::NotificationsTests {
namespace {

using Core::Platform::FirebaseDependencyStatus;
using Notifications::FirebaseCloudMessagingManager;

using FirebaseCloudMessagingManagerTest = NotificationsTest;

TEST_F(FirebaseCloudMessagingManagerTest, WithTheDependenciesThereItFollowsTheTokensAndSwitchesRegistrationOn) {
    // The scripted status is Available by default, so one step is enough to start the component
    // and switch registration on with no retry counted.
    auto& manager = CreateObject("FirebaseCloudMessagingManager").AddComponent<FirebaseCloudMessagingManager>();
    World().Step();
    EXPECT_EQ(manager.RetryCount(), 0);
    EXPECT_EQ(messaging->registrationSwitches, std::vector<bool>{true});
    // Tokens and messages are raised after the step because the component subscribes during it;
    // anything raised earlier would reach no handler.
    messaging->tokens.Raise("token-7");
    messaging->messages.Raise({"sender-2", {{"deeplink", "daily"}}});
    EXPECT_EQ(attribution->uninstallTokens, std::vector<std::string>{"token-7"});
    for (const char* line : {"FirebaseCloudMessagingManager Start", "FirebaseCloudMessagingManager Init receive listeners added",
                             "FirebaseCloudMessagingManager EnableTokenRegistration requested",
                             "FirebaseCloudMessagingManager EnableTokenRegistration settled to true",
                             "Received a new message from: sender-2"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
}

TEST_F(FirebaseCloudMessagingManagerTest, AfterFiveRetriesItGivesUpButStillSwitchesRegistrationOnLater) {
    messaging->status = FirebaseDependencyStatus::UnavailableMissing;
    auto& manager = CreateObject("FirebaseCloudMessagingManager").AddComponent<FirebaseCloudMessagingManager>();
    World().Step();
    // Ten seconds leave room for more than five retries, so a count that rests at 5 shows a limit
    // and not merely a lack of time.
    PassSeconds(10);
    EXPECT_EQ(manager.RetryCount(), 5);
    EXPECT_TRUE(log.Contains("FirebaseCloudMessagingManager Init reinvoked 5"));
    EXPECT_FALSE(log.Contains("FirebaseCloudMessagingManager Init reinvoked 6"));
    EXPECT_TRUE(log.Contains("FirebaseCloudMessagingManager Init NOT completed"));
    EXPECT_TRUE(messaging->registrationSwitches.empty());
    EXPECT_EQ(messaging->tokens.Count(), 0u);

    messaging->status = FirebaseDependencyStatus::Available;
    // The retries are over, yet registration is still waiting for the status and is switched on
    // within one step.
    World().Step();
    EXPECT_EQ(messaging->registrationSwitches, std::vector<bool>{true});
    // The token subscription belongs to the part that gave up, so it is not made up for later:
    // registration is on, but this component follows no tokens.
    EXPECT_EQ(messaging->tokens.Count(), 0u);
}

}  // namespace
}  // namespace Tintora::NotificationsTests
