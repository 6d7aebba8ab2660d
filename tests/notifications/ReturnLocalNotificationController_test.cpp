// The reminder to come back: the last run's is cancelled on the first frame with the service
// loaded; going to the background or quitting schedules it once, coming back cancels it.

#include "notifications/ReturnLocalNotificationController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/ServiceLocator.h"
#include "engine/Loop.h"
#include "notifications/ILocalNotificationService.h"
#include "notifications/NotificationsTestSupport.h"

namespace Tintora::NotificationsTests {
namespace {

using Notifications::ReturnLocalNotificationController;

// Each call as "send <token> <seconds>" or "cancel <token>".
class JournalLocalNotifications final : public Core::Service, public Notifications::ILocalNotificationService {
    TINTORA_LOCATOR_CLASS(Tintora::NotificationsTests::JournalLocalNotifications)
    TINTORA_SERVICE_BIND(Tintora::Notifications::ILocalNotificationService)
public:
    // IsLoaded and Load both forward to Core::Service, so a caller holding only the interface sees
    // the same loaded state as the service itself.
    bool IsLoaded() const override { return Core::Service::IsLoaded(); }
    void Load() override { Core::Service::Load(); }
    void SendOneTimeNotification(const std::string& token, Engine::TimeSpan delay) override {
        // The division gives whole seconds, so a delay of 3600 seconds is written as "send return
        // 3600".
        calls.push_back("send " + token + " " + std::to_string(delay.Ticks() / Engine::TicksPerSecond));
    }
    void CancelNotification(const std::string& token) override { calls.push_back("cancel " + token); }
    void ClearAllNotifications() override { calls.emplace_back("clear"); }

    std::vector<std::string> calls;
};

class ReturnReminderTest : public NotificationsTest {
protected:
    ReturnReminderTest() {
        // The service exists from the start but is not loaded; each test decides whether and when
        // to call Load.
        service = &CreateService<JournalLocalNotifications>("LocalNotificationService");
        controller = &CreateObject("Reminder").AddComponent<ReturnLocalNotificationController>();
        // Name and delay are set after AddComponent but before a test runs a frame or sends a
        // notice.
        controller->NotificationName = "return";
        controller->DelayInSeconds = 3600;
    }

    JournalLocalNotifications* service = nullptr;
    ReturnLocalNotificationController* controller = nullptr;
};

TEST_F(ReturnReminderTest, TheLastRunsReminderIsCancelledOnceTheServiceIsLoaded) {
    // Three frames without a loaded service must neither cancel nor mark the cancel as done. Three
    // more after Load give one entry, so the cancel waits for the service and is not repeated on
    // each frame.
    World().Step(3);
    EXPECT_TRUE(service->calls.empty());
    EXPECT_FALSE(controller->CancelledOnStart());
    service->Load();
    World().Step(3);
    EXPECT_EQ(service->calls, std::vector<std::string>{"cancel return"});
    EXPECT_TRUE(controller->CancelledOnStart());
}

TEST_F(ReturnReminderTest, GoingAwayOnceSchedulesAndComingBackCancels) {
    service->Load();
    World().Step();
    // The frame after Load lets the start-up cancel happen, and clearing the journal drops it, so
    // the lists compared below hold only what the notices cause.
    service->calls.clear();
    // Minimising reports a pause and a focus loss; the reminder is scheduled once for both.
    RunLoop().NotifyPause(true);
    RunLoop().NotifyFocus(false);
    RunLoop().NotifyFocus(true);
    RunLoop().NotifyPause(false);
    // A focus loss without a pause is enough to schedule again. The six notices thus give four
    // calls: one send and one cancel for the paired notices, then one of each for the focus change
    // alone.
    RunLoop().NotifyFocus(false);
    RunLoop().NotifyFocus(true);
    EXPECT_EQ(service->calls, (std::vector<std::string>{"send return 3600", "cancel return", "send return 3600",
                                                        "cancel return"}));
}

TEST_F(ReturnReminderTest, QuittingSchedulesTheReminder) {
    service->Load();
    World().Step();
    service->calls.clear();
    // No pause or focus loss comes before this, so the send is due to quitting alone.
    RunLoop().Quit();
    EXPECT_EQ(service->calls, std::vector<std::string>{"send return 3600"});
}

TEST_F(ReturnReminderTest, NothingIsScheduledBeforeTheServiceIsLoaded) {
    RunLoop().NotifyPause(true);
    RunLoop().Quit();
    EXPECT_TRUE(service->calls.empty());
}

}  // namespace
}  // namespace Tintora::NotificationsTests
