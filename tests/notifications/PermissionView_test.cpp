// The notification settings popup: it shows its promo, and remembers that the settings opened
// only when they did.

#include "notifications/PermissionView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/io/Preferences.h"
#include "notifications/NotificationsTestSupport.h"
#include "platform/notifications/NotificationSettings.h"

namespace Tintora::NotificationsTests {
namespace {

using Notifications::PermissionView;

// Open counts the call first and then answers from failure: an empty string means success, and
// other text is returned as the error.
class ScriptedSettings final : public Core::Platform::INotificationSettings {
public:
    Engine::OperationResult Open() override {
        ++opens;
        return failure.empty() ? Engine::OperationResult::Success() : Engine::OperationResult::Failure(failure);
    }
    int opens = 0;
    std::string failure;
};

class PermissionViewTest : public NotificationsTest {
protected:
    PermissionViewTest() {
        // The scripted settings are put in place before the view is created, and the fixture keeps
        // its own shared pointer, so a test can change failure between two calls.
        Core::Platform::UseRunNotificationSettings(settings);
        view = &CreateObject("PermissionView").AddComponent<PermissionView>();
    }

    std::shared_ptr<ScriptedSettings> settings = std::make_shared<ScriptedSettings>();
    PermissionView* view = nullptr;
};

TEST_F(PermissionViewTest, OpenedSettingsAreRememberedAndFailedOnesAreNot) {
    // The failure has to come first: once a success has stored the key, its absence could no
    // longer be checked.
    settings->failure = "no notification settings on this desktop";
    view->OpenNativeAppSettings();
    EXPECT_FALSE(Engine::Preferences::HasKey("NotificationPermission"));
    EXPECT_TRUE(log.Contains("PermissionView: the notification settings did not open: no notification settings on this desktop"));

    settings->failure.clear();
    view->OpenNativeAppSettings();
    EXPECT_EQ(Engine::Preferences::GetInt("NotificationPermission"), 1);
    // The failed attempt counts too, 1 + 1 = 2, so a failure does not keep the view from trying
    // again.
    EXPECT_EQ(settings->opens, 2);
}

TEST_F(PermissionViewTest, InitKeepsThePromoAndSaysSo) {
    Ads::PromoConfig promo;
    promo.PromoID = "notifications_on";
    view->Init(promo);
    EXPECT_EQ(view->Promo().PromoID, "notifications_on");
    EXPECT_TRUE(log.Contains("<color=olive> new promo config notifications_on </color>"));
}

}  // namespace
}  // namespace Tintora::NotificationsTests
