/*
 * Keeps the notification services in the state of the current run: a getter makes its service on
 * the first call and hands out the same one afterwards, and a setter replaces what the slot holds.
 * The platform SDK and the local notifications receive the sender when they are made, so another
 * sender has to be set before either is first asked for.
 */
#include "platform/notifications/RunNotificationSdks.h"

#include <utility>

#include "engine/RunContext.h"
#include "platform/notifications/DBusNotificationSender.h"
#include "platform/notifications/DesktopFirebaseMessaging.h"
#include "platform/notifications/DesktopLocalNotifications.h"
#include "platform/notifications/DesktopNotificationPlatformSdk.h"

namespace Tintora::Core::Platform {
namespace {

// A null member means "not made yet"; the getters rely on that.
struct NotificationSdksRunState {
    std::shared_ptr<INotificationSender> sender;
    std::shared_ptr<INotificationPlatformSdk> platform;
    std::shared_ptr<IFirebaseMessagingSdk> messaging;
    std::shared_ptr<ILocalNotificationsPlugin> localNotifications;
    std::shared_ptr<INotificationSettings> settings;
};

// Looked up on every call and not cached, so the services follow the current run context.
NotificationSdksRunState& RunState() { return Engine::RunContext::Current().State<NotificationSdksRunState>(); }

}  // namespace

std::shared_ptr<INotificationSender> RunNotificationSender() {
    NotificationSdksRunState& state = RunState();
    // The bus address is asked for only when the desktop sender is really made, not when one was
    // given.
    if (!state.sender) state.sender = std::make_shared<DBusNotificationSender>(DBusNotificationSender::SessionBusAddress());
    return state.sender;
}

std::shared_ptr<INotificationPlatformSdk> RunNotificationPlatformSdk() {
    NotificationSdksRunState& state = RunState();
    // RunNotificationSender fills the sender slot on the way, so asking for the platform SDK can
    // create the sender too.
    if (!state.platform) state.platform = std::make_shared<DesktopNotificationPlatformSdk>(RunNotificationSender());
    return state.platform;
}

std::shared_ptr<IFirebaseMessagingSdk> RunFirebaseMessagingSdk() {
    NotificationSdksRunState& state = RunState();
    if (!state.messaging) state.messaging = std::make_shared<DesktopFirebaseMessaging>();
    return state.messaging;
}

std::shared_ptr<ILocalNotificationsPlugin> RunLocalNotificationsPlugin() {
    NotificationSdksRunState& state = RunState();
    if (!state.localNotifications) state.localNotifications = std::make_shared<DesktopLocalNotifications>(RunNotificationSender());
    return state.localNotifications;
}

std::shared_ptr<INotificationSettings> RunNotificationSettings() {
    NotificationSdksRunState& state = RunState();
    if (!state.settings) state.settings = std::make_shared<DesktopNotificationSettings>();
    return state.settings;
}

// Changes the slot only: a desktop platform SDK made earlier keeps its own pointer to the former
// sender.
void UseRunNotificationSender(std::shared_ptr<INotificationSender> sender) { RunState().sender = std::move(sender); }
void UseRunNotificationPlatformSdk(std::shared_ptr<INotificationPlatformSdk> sdk) { RunState().platform = std::move(sdk); }
void UseRunFirebaseMessagingSdk(std::shared_ptr<IFirebaseMessagingSdk> sdk) { RunState().messaging = std::move(sdk); }
void UseRunLocalNotificationsPlugin(std::shared_ptr<ILocalNotificationsPlugin> plugin) {
    RunState().localNotifications = std::move(plugin);
}

// As with the other setters, null empties the slot, and the next getter call makes the desktop one
// again.
void UseRunNotificationSettings(std::shared_ptr<INotificationSettings> settings) { RunState().settings = std::move(settings); }

}  // namespace Tintora::Core::Platform
