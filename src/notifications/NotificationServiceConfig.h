#pragma once
// The push notification service's configuration: whether to ask for the permission to post
// notifications at start, whether the push token waits for an explicit request, and per store
// the prefab address of the push platform to start.

#include <string>
#include <vector>

#include "core/constants/Constants.h"
#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Notifications {

struct NotificationServiceConfig : Core::ServiceConfig {
    struct NotificationPlatformStoreConfig {
        STORE Store = STORE::Unknown;
        // The address of a template whose root carries an INotificationPlatform.
        std::string NotificationPlatformConfigTemplate;
        TINTORA_RECORD(NotificationPlatformStoreConfig, Store, NotificationPlatformConfigTemplate)
    };

    bool AskPostNotificationsAtStart = true;
    // Set: the push platform is not asked for a token at start.
    bool _manualUserToken = false;
    std::vector<NotificationPlatformStoreConfig> Stores;
    TINTORA_RECORD(NotificationServiceConfig, RemoteVarID, AskPostNotificationsAtStart, _manualUserToken, Stores)
};

}  // namespace Tintora::Notifications
