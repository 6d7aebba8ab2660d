// The desktop's local notifications: shown through the sender once due on the current clock,
// taken away when cancelled or cleared, pending or shown, and dropped with one line at the end.

#include "platform/notifications/DesktopLocalNotifications.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/notifications/INotificationSender.h"
#include "support/AllocationCounter.h"
#include "support/SteppedLoop.h"

namespace PlatformTests {
namespace {

using Tintora::Core::Platform::DesktopLocalNotifications;
using Tintora::Core::Platform::LocalNotificationRequest;

// Stands in for the desktop's sender and keeps what it was told to show and close, in order.
class RecordingSender final : public Tintora::Core::Platform::INotificationSender {
public:
    bool ServerAnswers() override { return true; }
    uint32_t Show(const std::string& title, const std::string& body) override {
        shown.push_back(title + "|" + body);
        // The first notification gets 101, the second 102. These differ from the request ids in
        // the tests, so closing by the wrong kind of id would be noticed.
        return static_cast<uint32_t>(shown.size()) + 100;
    }
    void Close(uint32_t id) override { closed.push_back(id); }

    std::vector<std::string> shown;
    std::vector<uint32_t> closed;
};

class DesktopLocalNotificationsTest : public ::testing::Test {
protected:
    // The world is declared before the scope, so its clock exists when it becomes the current one.
    DesktopLocalNotificationsTest() : clockScope(world.clock) {}

    static LocalNotificationRequest Request(int id, double seconds, std::string title) {
        LocalNotificationRequest request;
        request.id = id;
        request.delay = Engine::TimeSpan::FromSeconds(seconds);
        request.title = std::move(title);
        request.message = "body";
        return request;
    }

    TestSupport::SteppedLoop world;
    Engine::ScopedCurrentClock clockScope;
    // Shared, so the test can still read it after the notifications object is gone.
    std::shared_ptr<RecordingSender> sender = std::make_shared<RecordingSender>();
    Engine::LogCapture log;
};

TEST_F(DesktopLocalNotificationsTest, ANotificationShowsOnceItsDelayHasPassed) {
    DesktopLocalNotifications notifications(sender);
    // The later one is sent first, so the order shown must come from the delays and not from the
    // order of sending.
    EXPECT_EQ(notifications.Send(Request(2, 10.0, "later")), 2);
    EXPECT_EQ(notifications.Send(Request(1, 0.0, "now")), 1);
    world.Step();
    EXPECT_EQ(sender->shown, std::vector<std::string>{"now|body"});
    // Nine seconds leave the 10-second notification waiting; the tenth brings it due.
    world.Step(9, 1.0);
    EXPECT_EQ(sender->shown, std::vector<std::string>{"now|body"});
    world.Step(1, 1.0);
    EXPECT_EQ(sender->shown, (std::vector<std::string>{"now|body", "later|body"}));
    EXPECT_EQ(notifications.PendingCount(), 0u);
}

TEST_F(DesktopLocalNotificationsTest, CancelAndClearTakeAwayPendingAndShownOnes) {
    DesktopLocalNotifications notifications(sender);
    notifications.Send(Request(1, 0.0, "shown"));
    notifications.Send(Request(2, 60.0, "pending"));
    notifications.Send(Request(2, 30.0, "replaced"));  // the same id replaces the pending one
    world.Step();
    EXPECT_EQ(notifications.PendingCount(), 1u);
    notifications.Cancel(1);
    // Cancel takes the request id 1, but the sender must be given its own id for it, 101.
    EXPECT_EQ(sender->closed, std::vector<uint32_t>{101});
    notifications.Cancel(2);
    // Sixty more seconds pass both the 30-second delay and the 60-second one it replaced, so
    // neither version may show.
    world.Step(60, 1.0);
    EXPECT_EQ(sender->shown, std::vector<std::string>{"shown|body"});

    notifications.Send(Request(3, 0.0, "again"));
    notifications.Send(Request(4, 100.0, "never"));
    world.Step();
    notifications.ClearAll();
    world.Step(200, 1.0);
    EXPECT_EQ(sender->shown, (std::vector<std::string>{"shown|body", "again|body"}));
    // 101 appears once: ClearAll closes what is still shown, here 102, and not what Cancel took
    // away before.
    EXPECT_EQ(sender->closed, (std::vector<uint32_t>{101, 102}));
}

TEST_F(DesktopLocalNotificationsTest, WaitingAllocatesNothingAndWhatIsPendingAtTheEndIsDropped) {
    {
        DesktopLocalNotifications notifications(sender);
        notifications.Send(Request(1, 3600.0, "reminder"));
        // One step runs before the counter exists, so allocations made once at the start aren't
        // counted.
        world.Step();
        if (TestSupport::ScopedAllocationCounter::IsSupported()) {
            const TestSupport::ScopedAllocationCounter counter;
            world.Step(10);
            EXPECT_EQ(counter.Count(), 0u);
        }
    }
    // The line is written as the object leaves the block above, with its hour-long reminder still
    // pending.
    EXPECT_TRUE(log.Contains(
        "DesktopLocalNotifications: 1 notification(s) not due yet are dropped: nothing shows them once the game has ended"));
    world.Step();  // the hook went with the plug-in
    EXPECT_TRUE(sender->shown.empty());
}

}  // namespace
}  // namespace PlatformTests
