#pragma once
// The notification SDKs of the run: the notification system, Firebase Cloud Messaging, the
// local notifications and the notification settings page. Each is its desktop stand-in, made on first use, unless another was given
// first (tests give scripted ones). The desktop ones share one desktop sender over the session bus.

#include <memory>

#include "platform/notifications/IFirebaseMessagingSdk.h"
#include "platform/notifications/ILocalNotificationsPlugin.h"
#include "platform/notifications/INotificationPlatformSdk.h"
#include "platform/notifications/INotificationSender.h"
#include "platform/notifications/NotificationSettings.h"

namespace Tintora::Core::Platform {

std::shared_ptr<INotificationSender> RunNotificationSender();
std::shared_ptr<INotificationPlatformSdk> RunNotificationPlatformSdk();
std::shared_ptr<IFirebaseMessagingSdk> RunFirebaseMessagingSdk();
std::shared_ptr<ILocalNotificationsPlugin> RunLocalNotificationsPlugin();
// Where the player switches notifications on: the desktop's settings.
std::shared_ptr<INotificationSettings> RunNotificationSettings();

void UseRunNotificationSender(std::shared_ptr<INotificationSender> sender);
void UseRunNotificationPlatformSdk(std::shared_ptr<INotificationPlatformSdk> sdk);
void UseRunFirebaseMessagingSdk(std::shared_ptr<IFirebaseMessagingSdk> sdk);
void UseRunLocalNotificationsPlugin(std::shared_ptr<ILocalNotificationsPlugin> plugin);
void UseRunNotificationSettings(std::shared_ptr<INotificationSettings> settings);

}  // namespace Tintora::Core::Platform
