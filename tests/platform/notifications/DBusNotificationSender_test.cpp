// The desktop sender over a real session bus of the test's own: what a notification server is
// told, closing, and what happens without a server or without a bus.

#include "platform/notifications/DBusNotificationSender.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/Log.h"
#include "platform/notifications/DBusNotificationServer.h"
#include "support/TestPaths.h"

namespace PlatformTests {
namespace {

using Tintora::Core::Platform::DBusNotificationSender;

// Starts a private bus for each test, so that neither a desktop's real notification server nor its
// absence can change the result. When SetUp skips or fails, the test body doesn't run, so the
// tests may use the bus without checking it.
class DBusSenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!PrivateSessionBus::DaemonInstalled()) GTEST_SKIP() << "dbus-daemon is not installed (scripts/setup installs it)";
        bus.emplace(temp.Path());
        ASSERT_FALSE(bus->Address().empty()) << bus->Error();
    }

    // The bus keeps its socket in this folder, so the folder is declared first and destroyed last.
    TestSupport::TempDir temp;
    std::optional<PrivateSessionBus> bus;
    Engine::LogCapture log;
};

TEST_F(DBusSenderTest, TheServerIsToldTheAppTitleAndBodyAndAClosedNotificationGoes) {
    // Has to own the service name before the sender asks whether a server answers.
    RecordingNotificationServer server(bus->Address());
    ASSERT_TRUE(server.Ready()) << server.Error();
    DBusNotificationSender sender(bus->Address(), "TintoraTest");
    ASSERT_TRUE(sender.Connected());
    EXPECT_TRUE(sender.ServerAnswers());

    // The recording server counts ids from 1, so these two get 1 and 2; 0 is what Show returns
    // when nothing was shown.
    const uint32_t first = sender.Show("Your picture is waiting", "Come back and fill in a few more colours.");
    const uint32_t second = sender.Show("Second", "Another");
    ASSERT_NE(first, 0u);
    EXPECT_NE(second, first);
    sender.Close(first);

    // Nothing waits between Close and these checks, so they hold only if the server has handled
    // the call by the time Close returns.
    const auto shown = server.Notifications();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].appName, "TintoraTest");
    EXPECT_EQ(shown[0].summary, "Your picture is waiting");
    EXPECT_EQ(shown[0].body, "Come back and fill in a few more colours.");
    EXPECT_EQ(shown[0].id, first);
    EXPECT_EQ(server.Closed(), std::vector<uint32_t>{first});
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

// The bus runs but nobody owns the notification name: the sender is connected, yet Show gives 0.
TEST_F(DBusSenderTest, WithoutANotificationServerNothingIsShownAndItIsNotAnError) {
    DBusNotificationSender sender(bus->Address());
    ASSERT_TRUE(sender.Connected());
    EXPECT_FALSE(sender.ServerAnswers());
    EXPECT_EQ(sender.Show("Title", "Body"), 0u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST(DBusSender, WithoutASessionBusItOnlyLogsOneInfoLine) {
    Engine::LogCapture log;
    DBusNotificationSender sender("");
    EXPECT_FALSE(sender.Connected());
    EXPECT_FALSE(sender.ServerAnswers());
    EXPECT_EQ(sender.Show("Title", "Body"), 0u);
    // Closing without a connection must do nothing, even for an id that was never given out.
    sender.Close(3);
    EXPECT_TRUE(log.Contains(DBusNotificationSender::NoBusLine));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);

    // An address that leads nowhere fails at connecting. Here just errors are ruled out; the check
    // for warnings came before.
    DBusNotificationSender unreachable("unix:path=/nonexistent/tintora-bus");
    EXPECT_FALSE(unreachable.Connected());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace PlatformTests
