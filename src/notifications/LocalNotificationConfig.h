#pragma once
// The local notifications the game can schedule, each addressed by its token. An entry's place
// in the list fixes its notification id: place + 1. Each has title and text pairs (translation
// keys), used one after the other (or at random) until all were used, then over again.

#include <string>
#include <vector>

#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Notifications {

struct LocalNotificationConfig : Core::ServiceConfig {
    struct NotificationColor {
        float r = 1.0f;
        float g = 1.0f;
        float b = 1.0f;
        float a = 1.0f;
        TINTORA_RECORD(NotificationColor, r, g, b, a)
    };

    struct NotificationTextData {
        std::string Title;
        std::string Text;
        NotificationTextData() = default;
        NotificationTextData(std::string title, std::string text) : Title(std::move(title)), Text(std::move(text)) {}
        TINTORA_RECORD(NotificationTextData, Title, Text)
    };

    struct LocalNotificationObject {
        std::string Token;
        NotificationColor BGColor;
        bool Vibrate = true;
        bool Lights = true;
        bool Sound = true;
        std::string BigIcon;
        std::string SoundName;
        // The title's key for a pair without one.
        std::string DefaultTitle;
        bool UseRandomText = false;
        std::vector<NotificationTextData> TextList;
        TINTORA_RECORD(LocalNotificationObject, Token, BGColor, Vibrate, Lights, Sound, BigIcon, SoundName, DefaultTitle,
                       UseRandomText, TextList)
    };

    std::vector<LocalNotificationObject> Notifications;
    TINTORA_RECORD(LocalNotificationConfig, RemoteVarID, Notifications)
};

}  // namespace Tintora::Notifications
