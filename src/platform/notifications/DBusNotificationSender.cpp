/*
 * Sends desktop notifications through libdbus on a private connection that the sender owns. The
 * constructor either ends with a registered connection or leaves _connection null, and the public
 * calls check that before they build a message. Each request is built with NewCall, sent by
 * CallAndWait, which blocks the calling thread, and released by MessagePtr. Show returns the
 * server's id, which Close takes later; 0 means that nothing was shown.
 */
#include "platform/notifications/DBusNotificationSender.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>

#include "engine/Log.h"

namespace Tintora::Core::Platform {
namespace {

constexpr const char* ServiceName = "org.freedesktop.Notifications";
constexpr const char* ObjectPath = "/org/freedesktop/Notifications";
constexpr const char* InterfaceName = "org.freedesktop.Notifications";
// The server's own expiry for a notification.
constexpr dbus_int32_t ServerDefaultExpiry = -1;

// Messages are reference counted: this gives back the one reference the pointer holds.
struct MessageRelease {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using MessagePtr = std::unique_ptr<DBusMessage, MessageRelease>;

// An error record freed when it goes.
class BusError final {
public:
    // libdbus requires an error to be initialised before use; freeing one that was never set does
    // nothing.
    BusError() { dbus_error_init(&_error); }
    ~BusError() { dbus_error_free(&_error); }
    BusError(const BusError&) = delete;
    BusError& operator=(const BusError&) = delete;
    // Lets &error be passed straight to libdbus calls that want a DBusError*. It also means that &
    // never yields a BusError*.
    DBusError* operator&() { return &_error; }
    bool IsSet() const { return dbus_error_is_set(&_error); }
    // Name and message are null while no error is set, and a std::string can't be built from null;
    // the text is then just ": ".
    std::string Text() const { return std::string(_error.name ? _error.name : "") + ": " + (_error.message ? _error.message : ""); }

private:
    DBusError _error;
};

// Null when libdbus runs out of memory, so callers test the result before using it.
MessagePtr NewCall(const char* method) {
    return MessagePtr(dbus_message_new_method_call(ServiceName, ObjectPath, InterfaceName, method));
}

// The reply, or null with a warning naming the method.
MessagePtr CallAndWait(DBusConnection* connection, DBusMessage* call, const char* method) {
    BusError error;
    // An error reply from the server also comes back as null with the error filled in, just like a
    // timeout. The call message still belongs to the caller afterwards.
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(
        connection, call, DBusNotificationSender::CallTimeoutMilliseconds, &error);
    if (!reply) {
        Engine::Log::Warning(std::string("DBusNotificationSender: ") + method + " failed: " + error.Text());
        return nullptr;
    }
    return MessagePtr(reply);
}

// Fills in the Notify arguments in the order the service fixes: name, replaced id, icon, summary,
// body, actions, hints, expiry. The strings must be valid UTF-8. False means an append failed for
// lack of memory, and the message must then not be sent.
bool AppendNotifyArguments(DBusMessage* call, const std::string& appName, const std::string& title, const std::string& body) {
    // libdbus takes the address of each value, for a string the address of a char pointer, so each
    // argument needs a variable of its own.
    const char* app = appName.c_str();
    const char* summary = title.c_str();
    const char* text = body.c_str();
    const char* icon = "";
    // Zero replaces no earlier notification, so each call shows a new one.
    const dbus_uint32_t replacesId = 0;
    const dbus_int32_t expiry = ServerDefaultExpiry;
    DBusMessageIter arguments;
    dbus_message_iter_init_append(call, &arguments);
    DBusMessageIter actions;
    DBusMessageIter hints;
    // The empty actions and hints arrays are still opened and closed, because the call's signature
    // includes them. The chain stops at the first step that fails.
    return dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &app) &&
           dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replacesId) &&
           dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &icon) &&
           dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &summary) &&
           dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &text) &&
           dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "s", &actions) &&
           dbus_message_iter_close_container(&arguments, &actions) &&
           dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
           dbus_message_iter_close_container(&arguments, &hints) &&
           dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &expiry);
}

}  // namespace

std::string DBusNotificationSender::SessionBusAddress() {
    // A variable that is set but empty counts as unset. With no bus address and XDG_RUNTIME_DIR at
    // /tmp/run, the result is "unix:path=/tmp/run/bus", provided a socket is there.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return {};
    const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
    std::error_code error;
    // The error_code overload keeps a missing or unreadable path from throwing; it simply counts
    // as no bus.
    if (!std::filesystem::is_socket(socket, error)) return {};
    return "unix:path=" + socket.string();
}

DBusNotificationSender::DBusNotificationSender(const std::string& busAddress, std::string appName)
    : _appName(std::move(appName)) {
    if (busAddress.empty()) {
        Engine::Log::Info(NoBusLine);
        return;
    }
    Connect(busAddress);
}

DBusNotificationSender::~DBusNotificationSender() {
    if (!_connection) return;
    dbus_connection_close(_connection);
    dbus_connection_unref(_connection);
}

void DBusNotificationSender::Connect(const std::string& busAddress) {
    BusError error;
    // A private connection may be closed by its owner, while one shared within the process must
    // not be.
    DBusConnection* connection = dbus_connection_open_private(busAddress.c_str(), &error);
    if (!connection) {
        Engine::Log::Info("DBusNotificationSender: the session bus does not answer (" + error.Text() +
                          "); desktop notifications are only logged");
        return;
    }
    // With this setting on, libdbus would end the whole process when the bus goes away.
    dbus_connection_set_exit_on_disconnect(connection, FALSE);
    // The bus accepts no other calls from a connection until it has registered.
    if (!dbus_bus_register(connection, &error)) {
        Engine::Log::Warning("DBusNotificationSender: can't register on the session bus: " + error.Text());
        // A private connection must be closed before its last reference is dropped; the destructor
        // keeps the same order.
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
        return;
    }
    // Set only after registration, so a non-null pointer means a connection that is ready for
    // calls.
    _connection = connection;
}

bool DBusNotificationSender::ServerAnswers() {
    if (!_connection) return false;
    const MessagePtr call = NewCall("GetServerInformation");
    // Any reply will do; its content is not read.
    return call && CallAndWait(_connection, call.get(), "GetServerInformation") != nullptr;
}

uint32_t DBusNotificationSender::Show(const std::string& title, const std::string& body) {
    if (!_connection) {
        Engine::Log::Info("DBusNotificationSender: notification (no session bus): " + title + " - " + body);
        return 0;
    }
    const MessagePtr call = NewCall("Notify");
    if (!call || !AppendNotifyArguments(call.get(), _appName, title, body)) {
        Engine::Log::Error("DBusNotificationSender: out of memory building a notification");
        return 0;
    }
    const MessagePtr reply = CallAndWait(_connection, call.get(), "Notify");
    if (!reply) return 0;
    BusError error;
    dbus_uint32_t id = 0;
    // A reply whose first argument is not an unsigned 32-bit number is treated as not shown.
    if (!dbus_message_get_args(reply.get(), &error, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID)) {
        Engine::Log::Warning("DBusNotificationSender: Notify answered without an id: " + error.Text());
        return 0;
    }
    return id;
}

void DBusNotificationSender::Close(uint32_t id) {
    // Show returns 0 on failure, so its result can be passed here unchecked.
    if (!_connection || id == 0) return;
    const MessagePtr call = NewCall("CloseNotification");
    const dbus_uint32_t closed = id;
    if (!call || !dbus_message_append_args(call.get(), DBUS_TYPE_UINT32, &closed, DBUS_TYPE_INVALID)) {
        Engine::Log::Error("DBusNotificationSender: out of memory closing a notification");
        return;
    }
    // The reply is released at once; a failure has already been logged by CallAndWait.
    CallAndWait(_connection, call.get(), "CloseNotification");
}

}  // namespace Tintora::Core::Platform
