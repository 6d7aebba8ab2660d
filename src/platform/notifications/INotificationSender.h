#pragma once
// Shows notifications on the desktop now, and takes them away again.

#include <cstdint>
#include <string>

namespace Tintora::Core::Platform {

class INotificationSender {
public:
    virtual ~INotificationSender() = default;
    // Whether a notification server answers.
    virtual bool ServerAnswers() = 0;
    // The server's id of the shown notification; 0 when none was shown.
    virtual uint32_t Show(const std::string& title, const std::string& body) = 0;
    virtual void Close(uint32_t id) = 0;
};

}  // namespace Tintora::Core::Platform
