#pragma once
// What the game calls of the device's local notifications: schedule one by its id after a delay,
// cancel one, clear them all.

#include <cstdint>
#include <string>

#include "engine/time/TimeSpan.h"

namespace Tintora::Core::Platform {

struct LocalNotificationRequest {
    int id = 0;
    Engine::TimeSpan delay;
    std::string title;
    std::string message;
    // Background colour, 8-bit channels.
    uint8_t red = 255;
    uint8_t green = 255;
    uint8_t blue = 255;
    uint8_t alpha = 255;
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string bigIcon;
    std::string soundName;
    std::string channel;
};

class ILocalNotificationsPlugin {
public:
    virtual ~ILocalNotificationsPlugin() = default;
    // The id of the scheduled notification; 0 when nothing was scheduled. May throw.
    virtual int Send(const LocalNotificationRequest& request) = 0;
    // Cancels the notification of that id, pending or shown. May throw.
    virtual void Cancel(int id) = 0;
    virtual void ClearAll() = 0;
};

}  // namespace Tintora::Core::Platform
