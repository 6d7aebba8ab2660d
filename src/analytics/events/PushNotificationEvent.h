#pragma once
// The "notificationOpened" event of a push notification the player opened, read from the
// notification's payload: a JSON object whose "_dl..." keys name the notification, its campaign
// and cohort. Each parameter is added only when its key exists; "communicationState" is always
// "OPEN". A value that can't be read ends the reading with an error line, and the event goes on
// with the parameters read before it.

#include <string>

#include "analytics/events/GameEventTDL.h"

namespace Tintora::TintoraDL {

class PushNotificationEvent final {
public:
    static constexpr const char* EventName = "notificationOpened";
    static constexpr const char* OpenState = "OPEN";
    static constexpr const char* ParseErrorPrefix = "Error parsing push notification payload. ";

    static GameEventTDL FromPayload(const std::string& payloadText);
};

}  // namespace Tintora::TintoraDL
