#pragma once
// Desktop notifications over D-Bus: the org.freedesktop.Notifications service on the session
// bus (Notify, CloseNotification, GetServerInformation). Without a session bus the sender shows
// nothing: it logs that once, as information, since many desktops (and every headless run) have
// none. Calls wait for the server's answer, at most CallTimeoutMilliseconds.

#include <cstdint>
#include <string>

#include "platform/notifications/INotificationSender.h"

struct DBusConnection;

namespace Tintora::Core::Platform {

class DBusNotificationSender final : public INotificationSender {
public:
    static constexpr const char* DefaultAppName = "Tintora";
    static constexpr int CallTimeoutMilliseconds = 2000;
    static constexpr const char* NoBusLine =
        "DBusNotificationSender: no session bus; desktop notifications are only logged";

    // The session bus of this desktop ($DBUS_SESSION_BUS_ADDRESS, else $XDG_RUNTIME_DIR/bus);
    // empty when there is none.
    static std::string SessionBusAddress();

    // Connects to the bus at the address; an empty address means no bus.
    explicit DBusNotificationSender(const std::string& busAddress, std::string appName = DefaultAppName);
    ~DBusNotificationSender() override;
    DBusNotificationSender(const DBusNotificationSender&) = delete;
    DBusNotificationSender& operator=(const DBusNotificationSender&) = delete;

    bool Connected() const { return _connection != nullptr; }
    bool ServerAnswers() override;
    uint32_t Show(const std::string& title, const std::string& body) override;
    void Close(uint32_t id) override;

private:
    void Connect(const std::string& busAddress);

    DBusConnection* _connection = nullptr;
    std::string _appName;
};

}  // namespace Tintora::Core::Platform
