/*
 * Runs a private dbus-daemon and a small notification server on it, so that a sender can be tested
 * over real D-Bus calls. The bus starts the daemon as a child process and learns its address from
 * the first line on a pipe; the server connects to that address, takes the notification name and
 * answers calls on its own thread. Incoming messages go from the dispatch loop through a filter to
 * one handler, which records them under a mutex that the reading methods share. The bus must
 * outlive the server, and each destructor ends its process or thread before it returns.
 */
#include "platform/notifications/DBusNotificationServer.h"

#include <dbus/dbus.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string_view>

// POSIX leaves this declaration to the program; it passes the test's own environment on to the
// daemon.
extern char** environ;

namespace PlatformTests {
namespace {

// The same text in two roles: this one is the name requested on the bus, the next is the interface
// matched in incoming calls.
constexpr const char* ServiceName = "org.freedesktop.Notifications";
constexpr const char* InterfaceName = "org.freedesktop.Notifications";
constexpr int AddressWaitMilliseconds = 10000;
constexpr int DispatchMilliseconds = 20;

// A bus that listens on the folder's socket and starts no services of this machine.
std::filesystem::path WriteBusConfig(const std::filesystem::path& folder) {
    const std::filesystem::path config = folder / "bus.conf";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the daemon is told to read it.
    std::ofstream(config) << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                             " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                             "<busconfig><type>session</type><listen>unix:path="
                          << (folder / "bus").string()
                          << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                             "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                             "<allow own=\"*\"/></policy></busconfig>\n";
    return config;
}

// The first line the daemon prints, or empty after the wait.
std::string ReadLine(int fd) {
    std::string line;
    pollfd waiting{fd, POLLIN, 0};
    // The wait applies to each byte anew, not to the whole line.
    while (poll(&waiting, 1, AddressWaitMilliseconds) > 0) {
        char c = 0;
        // Reading single bytes stops exactly at the newline. A daemon that exits closes the pipe,
        // read returns 0, and the loop ends without waiting out the timeout.
        if (read(fd, &c, 1) != 1 || c == '\n') break;
        line += c;
    }
    return line;
}

// Leads from the C callback back to the object given at registration. A message left unhandled
// goes on to libdbus, which answers an unknown method call with an error.
DBusHandlerResult Filter(DBusConnection* connection, DBusMessage* message, void* server) {
    return static_cast<RecordingNotificationServer*>(server)->Handle(connection, message) ? DBUS_HANDLER_RESULT_HANDLED
                                                                                           : DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
}

// Takes over the caller's reference to the reply: sending keeps its own, so this one is released
// here. The flush makes the reply leave now and not at a later dispatch.
void Reply(DBusConnection* connection, DBusMessage* reply) {
    dbus_connection_send(connection, reply, nullptr);
    dbus_connection_flush(connection);
    dbus_message_unref(reply);
}

}  // namespace

bool PrivateSessionBus::DaemonInstalled() {
    const char* path = std::getenv("PATH");
    std::string_view rest(path ? path : "");
    while (!rest.empty()) {
        // For "/usr/bin:/bin" the colon is at 8: the first pass checks "/usr/bin" and drops 9
        // characters, the second finds no colon, checks "/bin" and stops.
        const size_t colon = rest.find(':');
        // With an error code, a folder that can't be looked into counts as not found and doesn't
        // throw.
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::path(rest.substr(0, colon)) / "dbus-daemon", error)) return true;
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return false;
}

PrivateSessionBus::PrivateSessionBus(const std::filesystem::path& folder) {
    const std::string config = "--config-file=" + WriteBusConfig(folder).string();
    int out[2];
    if (pipe(out) != 0) {
        _error = "no pipe";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard output becomes the pipe's write end, where the address will be
    // printed; the read end is of no use there.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // Its own complaints (an fd limit it may not raise here) are no part of the test's output.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = "dbus-daemon";
    // Without this the daemon could move to another process, and the destructor would signal the
    // wrong pid.
    std::string noFork = "--nofork";
    std::string print = "--print-address";
    char* argv[] = {program.data(), const_cast<char*>(config.c_str()), noFork.data(), print.data(), nullptr};
    const int spawned = posix_spawnp(&_pid, "dbus-daemon", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // Must come before ReadLine: while the parent holds the write end open, a daemon that died
    // would never show as the end of the pipe.
    close(out[1]);
    if (spawned != 0) {
        // A failed spawn leaves the pid unspecified, so it is reset for the destructor's check.
        _pid = -1;
        _error = "dbus-daemon did not start";
    } else {
        _address = ReadLine(out[0]);
        if (_address.empty()) _error = "dbus-daemon printed no address";
    }
    close(out[0]);
}

PrivateSessionBus::~PrivateSessionBus() {
    // For kill, 0 and negative numbers mean whole groups of processes, so only a real child's pid
    // may get past here.
    if (_pid <= 0) return;
    kill(_pid, SIGTERM);
    // Reaps the child and makes sure that it has ended before its folder can be removed.
    waitpid(_pid, nullptr, 0);
}

RecordingNotificationServer::RecordingNotificationServer(const std::string& busAddress) {
    dbus_threads_init_default();
    DBusError error;
    dbus_error_init(&error);
    // A private connection belongs to this object alone, so the destructor may close it; a shared
    // one must not be closed by its user.
    _connection = dbus_connection_open_private(busAddress.c_str(), &error);
    // Each step runs only if the one before succeeded. As the name request doesn't queue, a name
    // owned by another fails at once, without setting the error, hence the fallback text below.
    if (_connection && dbus_bus_register(_connection, &error) &&
        dbus_bus_request_name(_connection, ServiceName, DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) ==
            DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
        // Added before the thread starts: messages are dispatched only there, so none can pass by
        // unrecorded.
        dbus_connection_add_filter(_connection, &Filter, this, nullptr);
        _ready = true;
        _thread = std::thread([this] { Serve(); });
    } else {
        _error = error.message ? error.message : "the name is owned already";
    }
    dbus_error_free(&error);
}

RecordingNotificationServer::~RecordingNotificationServer() {
    _stop = true;
    // The thread uses the connection, so it has to end before the connection is closed. The loop
    // sees the flag after at most about one dispatch wait of 20 ms.
    if (_thread.joinable()) _thread.join();
    if (!_connection) return;
    dbus_connection_close(_connection);
    dbus_connection_unref(_connection);
}

void RecordingNotificationServer::Serve() {
    while (!_stop && dbus_connection_read_write_dispatch(_connection, DispatchMilliseconds)) {
    }
}

bool RecordingNotificationServer::Handle(DBusConnection* connection, DBusMessage* message) {
    if (dbus_message_is_method_call(message, InterfaceName, "Notify")) {
        const char* app = "";
        dbus_uint32_t replaces = 0;
        const char* icon = "";
        const char* summary = "";
        const char* body = "";
        // Reads the first five arguments and leaves the rest. The id to replace is read only to
        // get at those behind it: each call gets a new id. The strings belong to the message and
        // are copied into the record.
        dbus_message_get_args(message, nullptr, DBUS_TYPE_STRING, &app, DBUS_TYPE_UINT32, &replaces, DBUS_TYPE_STRING,
                              &icon, DBUS_TYPE_STRING, &summary, DBUS_TYPE_STRING, &body, DBUS_TYPE_INVALID);
        dbus_uint32_t id = 0;
        {
            // Number and record are made under one lock, so the order of the list follows the ids.
            // This happens before the reply, so a caller that has its id also finds the record.
            const std::lock_guard lock(_mutex);
            id = _nextId++;
            _notifications.push_back({app, summary, body, id});
        }
        DBusMessage* reply = dbus_message_new_method_return(message);
        dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
        Reply(connection, reply);
        return true;
    }
    if (dbus_message_is_method_call(message, InterfaceName, "CloseNotification")) {
        dbus_uint32_t id = 0;
        dbus_message_get_args(message, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
        {
            const std::lock_guard lock(_mutex);
            _closed.push_back(id);
        }
        Reply(connection, dbus_message_new_method_return(message));
        return true;
    }
    if (dbus_message_is_method_call(message, InterfaceName, "GetServerInformation")) {
        const char* name = "recording-server";
        const char* vendor = "tests";
        const char* version = "1";
        const char* spec = "1.2";
        DBusMessage* reply = dbus_message_new_method_return(message);
        dbus_message_append_args(reply, DBUS_TYPE_STRING, &name, DBUS_TYPE_STRING, &vendor, DBUS_TYPE_STRING, &version,
                                 DBUS_TYPE_STRING, &spec, DBUS_TYPE_INVALID);
        Reply(connection, reply);
        return true;
    }
    return false;
}

// Returns a copy made under the lock, as the server's thread may add to the list at any moment.
std::vector<RecordingNotificationServer::Notification> RecordingNotificationServer::Notifications() const {
    const std::lock_guard lock(_mutex);
    return _notifications;
}

std::vector<uint32_t> RecordingNotificationServer::Closed() const {
    const std::lock_guard lock(_mutex);
    return _closed;
}

}  // namespace PlatformTests
