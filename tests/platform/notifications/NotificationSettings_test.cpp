// Opening the app's notification settings: the Android steps through the bridge, and a failing
// step failing the whole.

#include "platform/notifications/NotificationSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/PlatformBridge.h"

namespace PlatformTests {
namespace {

using namespace Tintora::Core::Platform;

// Every call as "<who>.<method>(<text and int arguments>)"; the call named in failAt fails.
class RecordingBridge final : public IPlatformBridge {
public:
    // One type plays both the object and the class role, so instance and static calls end in the
    // same Record and land in one ordered list. It keeps a plain reference to the bridge, so a
    // handle must not outlive the RecordingBridge that made it.
    class Handle final : public IPlatformObject, public IPlatformClass {
    public:
        Handle(RecordingBridge& bridge, std::string name) : _bridge(bridge), _name(std::move(name)) {}
        PlatformReply Call(std::string_view method, const PlatformArguments& arguments) override {
            return _bridge.Record(_name, method, arguments);
        }
        PlatformReply CallStatic(std::string_view method, const PlatformArguments& arguments) override {
            return _bridge.Record(_name, method, arguments);
        }

    private:
        RecordingBridge& _bridge;
        std::string _name;
    };

    std::unique_ptr<IPlatformClass> FindClass(std::string_view className) override {
        return std::make_unique<Handle>(*this, std::string(className));
    }
    // Logged as if "new" were the caller and the class name the method, which gives
    // "new.android.content.Intent(...)". The reply of Record is dropped, so failAt can't make a
    // construction fail.
    std::unique_ptr<IPlatformObject> NewObject(std::string_view className, const PlatformArguments& arguments) override {
        Record("new", className, arguments);
        return std::make_unique<Handle>(*this, std::string(className));
    }
    std::shared_ptr<IPlatformObject> CurrentActivity() override { return std::make_shared<Handle>(*this, "activity"); }

    // Each argument adds its text and a comma, so a comma also stands before the closing bracket,
    // as in "setFlags(268435456,)". An argument of a type not tested for here would add nothing,
    // not even a comma.
    PlatformReply Record(const std::string& who, std::string_view method, const PlatformArguments& arguments) {
        std::string call = who + "." + std::string(method) + "(";
        for (const PlatformValue& argument : arguments) {
            if (const auto* text = std::get_if<std::string>(&argument)) call += *text + ",";
            if (const auto* number = std::get_if<int>(&argument)) call += std::to_string(*number) + ",";
            if (std::holds_alternative<std::shared_ptr<IPlatformObject>>(argument)) call += "object,";
            if (std::holds_alternative<std::monostate>(argument)) call += "null,";
        }
        calls.push_back(call + ")");
        // The call is already in the list at this point, so a failing step is recorded too. An
        // empty failAt matches no method that has a name.
        if (method == failAt) return PlatformReply::Failure("java.lang.SecurityException");
        // Two methods need a real answer because later steps pass it on: the package name turns up
        // again in fromParts, and the uri in the Intent, where it is logged as "object".
        if (method == "getPackageName") return {std::string("com.tintora.game"), ""};
        if (method == "fromParts") return {std::shared_ptr<IPlatformObject>(std::make_shared<Handle>(*this, "uri")), ""};
        return {};
    }

    std::vector<std::string> calls;
    std::string failAt;
};

TEST(AndroidAppNotificationSettings, TheAppsDetailsPageIsStartedInANewTask) {
    RecordingBridge bridge;
    // Declared after the bridge, so it is destroyed first and the bridge is still alive when its
    // scope ends.
    ScopedPlatformBridge scoped(bridge);
    const Engine::OperationResult opened = AndroidAppNotificationSettings().Open();
    EXPECT_TRUE(opened.ok) << opened.error;
    // The whole list is compared, so an extra, missing or swapped call fails the test, not just a
    // wrong argument.
    EXPECT_EQ(bridge.calls, (std::vector<std::string>{
                                "activity.getPackageName()",
                                "android.net.Uri.fromParts(package,com.tintora.game,null,)",
                                "new.android.content.Intent(android.settings.APPLICATION_DETAILS_SETTINGS,object,)",
                                "android.content.Intent.addCategory(android.intent.category.DEFAULT,)",
                                "android.content.Intent.setFlags(268435456,)",
                                "activity.startActivity(object,)",
                            }));
}

TEST(AndroidAppNotificationSettings, AFailingStepFailsTheWhole) {
    // Each step fails on a bridge of its own, early ones and the last one alike. The Java
    // exception's name must reach the error of the result, so a step can't replace the bridge's
    // message with a text that leaves it out.
    for (const char* step : {"getPackageName", "fromParts", "setFlags", "startActivity"}) {
        SCOPED_TRACE(step);
        RecordingBridge bridge;
        bridge.failAt = step;
        ScopedPlatformBridge scoped(bridge);
        const Engine::OperationResult opened = AndroidAppNotificationSettings().Open();
        EXPECT_FALSE(opened.ok);
        EXPECT_NE(opened.error.find("java.lang.SecurityException"), std::string::npos) << opened.error;
    }
}

}  // namespace
}  // namespace PlatformTests
