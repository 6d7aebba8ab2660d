#pragma once
// The push platform templates the notification service's config names by address. The app
// registers them once at start-up.

#include <string_view>

#include "engine/Prefabs.h"

namespace Tintora::Notifications {

inline constexpr std::string_view FirebasePlatformPrefab = "NotificationPlatforms/NotificationPlatformFirebase";
inline constexpr std::string_view OneSignalPlatformPrefab = "NotificationPlatforms/NotificationPlatformOneSignal";
inline constexpr std::string_view UWPPlatformPrefab = "NotificationPlatforms/NotificationPlatformUWP";

void RegisterNotificationPlatformPrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::Notifications
