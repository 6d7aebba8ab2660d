#pragma once
// A session bus of the test's own (a dbus-daemon on a socket in a temporary folder, with a
// configuration that activates nothing) and a notification server on it that records the
// org.freedesktop.Notifications calls it answers, on a thread of its own.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

struct DBusConnection;
struct DBusMessage;

namespace PlatformTests {

class PrivateSessionBus final {
public:
    // Whether dbus-daemon is on the PATH.
    static bool DaemonInstalled();

    explicit PrivateSessionBus(const std::filesystem::path& folder);
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // Empty when the daemon did not come up; Error() says why.
    const std::string& Address() const { return _address; }
    const std::string& Error() const { return _error; }

private:
    pid_t _pid = -1;
    std::string _address;
    std::string _error;
};

class RecordingNotificationServer final {
public:
    struct Notification {
        std::string appName;
        std::string summary;
        std::string body;
        uint32_t id = 0;
    };

    explicit RecordingNotificationServer(const std::string& busAddress);
    ~RecordingNotificationServer();
    RecordingNotificationServer(const RecordingNotificationServer&) = delete;
    RecordingNotificationServer& operator=(const RecordingNotificationServer&) = delete;

    // The server owns the service name and answers.
    bool Ready() const { return _ready; }
    const std::string& Error() const { return _error; }
    std::vector<Notification> Notifications() const;
    std::vector<uint32_t> Closed() const;

    // Called by the bus for every message.
    bool Handle(DBusConnection* connection, DBusMessage* message);

private:
    void Serve();

    DBusConnection* _connection = nullptr;
    bool _ready = false;
    std::string _error;
    std::atomic<bool> _stop{false};
    mutable std::mutex _mutex;
    std::vector<Notification> _notifications;
    std::vector<uint32_t> _closed;
    uint32_t _nextId = 1;
    std::thread _thread;
};

}  // namespace PlatformTests
