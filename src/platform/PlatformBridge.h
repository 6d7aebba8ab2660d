#pragma once
// Calls into the Android side of the app: static methods of a class, methods of an object, new
// objects. On a phone this is the Java bridge; the program reaches it through
// CurrentPlatformBridge(), which is the desktop stand-in (DesktopPlatformBridge) unless a test
// installs another for a scope (ScopedPlatformBridge). Everything here runs on the main thread.
//
// The Android side answers some calls later by a message to a scene object named in the call
// (Engine::SendMessage); the calls themselves only return what the method returns.

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/ScopedReplacement.h"

namespace Tintora::Core::Platform {

class IPlatformObject;

// An argument or a result: nothing (Java null / void), a bool, an int, a text, an array of texts
// or an object handle.
using PlatformValue =
    std::variant<std::monostate, bool, int, std::string, std::vector<std::string>, std::shared_ptr<IPlatformObject>>;
using PlatformArguments = std::vector<PlatformValue>;

// What a call gave back; a failed call (a Java exception) carries its error and no value.
struct PlatformReply {
    PlatformValue value;
    std::string error;

    bool Succeeded() const { return error.empty(); }
    static PlatformReply Failure(std::string message) { return {{}, std::move(message)}; }
};

// A handle of an object on the Android side.
class IPlatformObject {
public:
    virtual ~IPlatformObject() = default;
    virtual PlatformReply Call(std::string_view method, const PlatformArguments& arguments) = 0;
};

// A handle of a class on the Android side; released when destroyed.
class IPlatformClass {
public:
    virtual ~IPlatformClass() = default;
    virtual PlatformReply CallStatic(std::string_view method, const PlatformArguments& arguments) = 0;
};

class IPlatformBridge {
public:
    virtual ~IPlatformBridge() = default;
    // Never null: a class the platform does not have gives a PlatformClassStub.
    virtual std::unique_ptr<IPlatformClass> FindClass(std::string_view className) = 0;
    // Never null: a class the platform does not have gives a PlatformObjectStub.
    virtual std::unique_ptr<IPlatformObject> NewObject(std::string_view className,
                                                       const PlatformArguments& arguments) = 0;
    // The app's current Android activity.
    virtual std::shared_ptr<IPlatformObject> CurrentActivity() = 0;
};

// Do-nothing stand-ins with the handles' call surface: every call succeeds and returns nothing.
class PlatformClassStub final : public IPlatformClass {
public:
    PlatformReply CallStatic(std::string_view, const PlatformArguments&) override { return {}; }
};

class PlatformObjectStub final : public IPlatformObject {
public:
    PlatformReply Call(std::string_view, const PlatformArguments&) override { return {}; }
};

// The bridge in use: the process's desktop stand-in unless a ScopedPlatformBridge is alive.
IPlatformBridge*& PlatformBridgeSlot();
inline IPlatformBridge& CurrentPlatformBridge() { return *PlatformBridgeSlot(); }
using ScopedPlatformBridge = Engine::ScopedReplacement<IPlatformBridge, &PlatformBridgeSlot>;

}  // namespace Tintora::Core::Platform
