// The desktop's notification system: it keeps the channels, and grants the permission exactly
// when a notification server answers.

#include "platform/notifications/DesktopNotificationPlatformSdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/notifications/INotificationSender.h"

namespace PlatformTests {
namespace {

using namespace Tintora::Core::Platform;

// Stands in for a notification server: ServerAnswers gives back the flag from the constructor,
// while Show and Close do nothing, so the test puts no real notification on the desktop.
class AnsweringSender final : public INotificationSender {
public:
    explicit AnsweringSender(bool answers) : _answers(answers) {}
    bool ServerAnswers() override { return _answers; }
    uint32_t Show(const std::string&, const std::string&) override { return 0; }
    void Close(uint32_t) override {}

private:
    bool _answers;
};

TEST(DesktopNotificationPlatformSdk, ThePermissionIsGrantedAtOnceExactlyWhenAServerAnswers) {
    for (const bool answers : {true, false}) {
        SCOPED_TRACE(answers);
        // A new sdk for each answer, so that neither the channel nor the permission of the first
        // pass can carry over into the second.
        DesktopNotificationPlatformSdk sdk(std::make_shared<AnsweringSender>(answers));
        sdk.RegisterChannel({"default", "Notifications", "Main notifications"});
        EXPECT_EQ(sdk.Channels().size(), 1u);
        // The status is read from the returned request with no wait or loop step in between, so a
        // permission that was settled later would fail here.
        const auto request = sdk.RequestPostNotificationPermission();
        EXPECT_EQ(request->Status(), answers ? NotificationPermissionStatus::Granted : NotificationPermissionStatus::Denied);
    }
    EXPECT_STREQ(NotificationPermissionStatusName(NotificationPermissionStatus::RequestPending), "RequestPending");
}

}  // namespace
}  // namespace PlatformTests
