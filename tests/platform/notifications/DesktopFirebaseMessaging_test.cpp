// The desktop's Firebase Cloud Messaging stand-in: one token per machine, kept across runs and
// handed to subscribers while registration is on; a message that came before any subscriber
// waits for the first one.

#include "platform/notifications/DesktopFirebaseMessaging.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/RunContext.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Preferences.h"
#include "support/TestPaths.h"

namespace PlatformTests {
namespace {

using Tintora::Core::Platform::DesktopFirebaseMessaging;
using Tintora::Core::Platform::PushMessage;

// Two run contexts over one folder play two runs of the game; the inner block ends the first
// before the second begins.
TEST(DesktopFirebaseMessaging, TheTokenIsMadeOnceAndKeptForTheNextRun) {
    TestSupport::TempDir temp;
    std::string first;
    {
        Engine::RunContext run;
        Engine::PersistentFolder::Set(temp.Path());
        DesktopFirebaseMessaging messaging;
        messaging.SubscribeTokenReceived([&first](const std::string& token) { first = token; });
        // Writes the preferences to the folder while the first run still exists, so the second can
        // find the token there.
        ASSERT_TRUE(Engine::Preferences::Save().ok);
    }
    EXPECT_EQ(first.size(), 64u);
    Engine::RunContext run;
    Engine::PersistentFolder::Set(temp.Path());
    // Asked without an instance or a subscriber: the stored token is available through the class
    // itself.
    EXPECT_EQ(DesktopFirebaseMessaging::Token(), first);
}

TEST(DesktopFirebaseMessaging, TokensFollowTheRegistrationSwitch) {
    TestSupport::TempDir temp;
    Engine::RunContext run;
    Engine::PersistentFolder::Set(temp.Path());
    DesktopFirebaseMessaging messaging;
    // Has to come before subscribing, since with registration on, the subscriber would get the
    // token at once, as in the test above.
    messaging.SetTokenRegistrationOnInitEnabled(false);
    int tokens = 0;
    messaging.SubscribeTokenReceived([&tokens](const std::string&) { ++tokens; });
    EXPECT_EQ(tokens, 0);
    messaging.SetTokenRegistrationOnInitEnabled(true);
    // Switching on hands the token to the subscriber that is there already, during the call and
    // just once.
    EXPECT_EQ(tokens, 1);
}

TEST(DesktopFirebaseMessaging, AMessageBeforeAnySubscriberReachesTheFirstOne) {
    TestSupport::TempDir temp;
    Engine::RunContext run;
    Engine::PersistentFolder::Set(temp.Path());
    DesktopFirebaseMessaging messaging;
    // Nobody listens yet, so the message must be held; it is the first entry expected in links.
    messaging.Deliver({"launch", {{"deeplink", "daily"}}});
    std::vector<std::string> links;
    const auto id = messaging.SubscribeMessageReceived(
        [&links](const PushMessage& message) { links.push_back(message.from + ":" + message.data.at("deeplink")); });
    messaging.Deliver({"later", {{"deeplink", "x"}}});
    messaging.Unsubscribe(id);
    // Sent after the only subscriber has left, so it must not show up in links.
    messaging.Deliver({"unheard", {{"deeplink", "y"}}});
    EXPECT_EQ(links, (std::vector<std::string>{"launch:daily", "later:x"}));
}

}  // namespace
}  // namespace PlatformTests
