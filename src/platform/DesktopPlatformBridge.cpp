/*
 * Answers bridge calls from one scriptable State, shared by pointer with the handles made for the
 * known classes, so a script change also shows in handles already given out. A call on such a
 * handle first passes Refusal, which applies the scripted failure and the method name check, and
 * then reads the arguments it needs by position and type. Permission answers and lifecycle notices
 * do not come back in the reply: they are queued on the current loop and find their target object
 * by name when they run.
 */
#include "platform/DesktopPlatformBridge.h"

#include <sys/utsname.h>

#include <optional>
#include <set>
#include <vector>

#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Messages.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/text/NumberText.h"
#include "platform/PermissionMessages.h"

namespace Tintora::Core::Platform {

namespace Words = PermissionMessages;

namespace {

// Null both when the argument is absent and when it holds another type, so one check covers both:
// an int where a string is expected counts as missing.
template <class T>
const T* ArgumentAt(const PlatformArguments& arguments, size_t index) {
    return index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
}

PlatformReply NoSuchMethod(std::string_view className, std::string_view method) {
    return PlatformReply::Failure("NoSuchMethodError: " + std::string(method) + " in " + std::string(className));
}

// Delivered in the next Resume phase of the current loop; dropped with a warning when no loop
// runs or no active object has the name.
void SendLater(std::string objectName, std::string_view message, std::string argument) {
    Engine::Loop* loop = Engine::Loop::Current();
    if (!loop) {
        Engine::Log::Warning("DesktopPlatformBridge: no loop to deliver " + std::string(message) + " to " + objectName);
        return;
    }
    // The task runs after the caller has returned, so it owns its three texts; the message in
    // particular arrives as a view that may not live that long. The target is looked up inside the
    // task, so an object destroyed in the meantime is reported as not found instead of being
    // reached through an old pointer.
    loop->Tasks().Dispatcher().Post(
        [objectName = std::move(objectName), message = std::string(message), argument = std::move(argument)] {
            Engine::SceneObject* target = Engine::Find(objectName);
            if (!target) {
                Engine::Log::Warning("DesktopPlatformBridge: no active object named " + objectName + " for " +
                                     message);
                return;
            }
            Engine::SendMessage(*target, message, argument);
        });
}

std::map<std::string, std::string, std::less<>> MachineProperties() {
    std::map<std::string, std::string, std::less<>> properties;
    utsname machine{};
    // When uname fails the map stays empty, and the three names then answer like unset properties.
    if (uname(&machine) == 0) {
        properties["os.arch"] = machine.machine;
        properties["os.name"] = machine.sysname;
        properties["os.version"] = machine.release;
    }
    return properties;
}

}  // namespace

// The handles hold this by shared pointer, so they keep working after the bridge that made them is
// gone.
struct DesktopPlatformBridge::State {
    // Holds just the permissions set by name; the others follow grantedByDefault.
    std::map<std::string, bool, std::less<>> permissions;
    bool grantedByDefault = true;
    std::set<std::string, std::less<>> rationaleNeeded;
    std::map<std::string, std::string, std::less<>> properties = MachineProperties();
    int playServicesCode = PlayServicesMissingCode;
    std::string failure;
    // One entry per successful "init", in that order. A listener sent "init" twice is listed twice
    // and gets each notice twice.
    std::vector<std::string> lifecycleListeners;

    // An entry of its own wins over the default: with A set to false and the default true, A is
    // denied and an unlisted B is granted.
    bool IsGranted(std::string_view permission) const {
        const auto found = permissions.find(permission);
        return found != permissions.end() ? found->second : grantedByDefault;
    }

    // The reply tells only whether the request was well formed; the answers go through SendLater.
    // For example, ASK with code 7 for A (granted) and B (denied) queues PermissionGranted with A,
    // PermissionDenied with B, then ON_DENIED with "7".
    PlatformReply VerifyPermissions(const PlatformArguments& arguments) const {
        const auto* objectName = ArgumentAt<std::string>(arguments, 0);
        const auto* requestCode = ArgumentAt<int>(arguments, 1);
        const auto* methodType = ArgumentAt<std::string>(arguments, 2);
        const auto* requested = ArgumentAt<std::vector<std::string>>(arguments, 3);
        // Checked before anything is queued, so a malformed call sends no partial answers. The
        // request code must be an int even for the method types that don't use it.
        if (!objectName || !requestCode || !methodType || !requested) {
            return PlatformReply::Failure(
                "IllegalArgumentException: verifyPermissions takes (object name, request code, method type, "
                "permissions)");
        }
        // Answers from rationaleNeeded alone: whether the permission is granted plays no part, and
        // no summary message follows.
        if (*methodType == Words::IS_RATIONALE) {
            for (const std::string& permission : *requested) {
                const bool needed = rationaleNeeded.contains(permission);
                SendLater(*objectName, needed ? Words::RationaleGranted : Words::RationaleDenied, permission);
            }
            return {};
        }
        // Starts true, so asking for an empty list queues ON_GRANTED and nothing else.
        bool allGranted = true;
        for (const std::string& permission : *requested) {
            const bool granted = IsGranted(permission);
            allGranted = allGranted && granted;
            SendLater(*objectName, granted ? Words::PermissionGranted : Words::PermissionDenied, permission);
        }
        // A plain query ends here, without the summary that would carry the request code.
        if (*methodType == Words::IS_GRANTED) return {};
        if (*methodType != Words::ASK) {
            Engine::Log::Warning("DesktopPlatformBridge: unknown permission method type " + *methodType +
                                 ", asking");
        }
        SendLater(*objectName, allGranted ? Words::ON_GRANTED : Words::ON_DENIED,
                  Engine::NumberText::FromInt64(*requestCode));
        return {};
    }
};

namespace {

using State = DesktopPlatformBridge::State;

// What a call gives instead of its answer: the scripted failure, or a missing method. Null when
// the call goes on.
std::optional<PlatformReply> Refusal(const State& state, std::string_view className, std::string_view method,
                                     std::string_view expected) {
    // Tested before the method name, so while a failure is scripted even a misspelt method reports
    // the scripted text. Handles made before FailCalls are affected too, since the state is read
    // at call time.
    if (!state.failure.empty()) return PlatformReply::Failure(state.failure);
    if (method != expected) return NoSuchMethod(className, method);
    return std::nullopt;
}

class PermissionActivityHandle final : public IPlatformClass {
public:
    explicit PermissionActivityHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}
    PlatformReply CallStatic(std::string_view method, const PlatformArguments& arguments) override {
        if (auto refused = Refusal(*_state, DesktopPlatformBridge::PermissionActivityClass, method,
                                   Words::VerifyPermissionsMethod)) {
            return *refused;
        }
        return _state->VerifyPermissions(arguments);
    }

private:
    std::shared_ptr<State> _state;
};

// Creating the listener registers nothing; "init" adds its object name to the list that
// SendLifecycleNotice walks. The list holds the name and not the listener, so notices go on after
// this handle is released.
class LifecycleListener final : public IPlatformObject {
public:
    LifecycleListener(std::shared_ptr<State> state, std::string objectName)
        : _state(std::move(state)), _objectName(std::move(objectName)) {}
    PlatformReply Call(std::string_view method, const PlatformArguments&) override {
        if (auto refused = Refusal(*_state, DesktopPlatformBridge::LifecycleListenerClass, method,
                                   AndroidNames::InitMethod)) {
            return *refused;
        }
        _state->lifecycleListeners.push_back(_objectName);
        return {};
    }

private:
    std::shared_ptr<State> _state;
    std::string _objectName;
};

class SystemHandle final : public IPlatformClass {
public:
    explicit SystemHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}
    PlatformReply CallStatic(std::string_view method, const PlatformArguments& arguments) override {
        if (auto refused = Refusal(*_state, DesktopPlatformBridge::SystemClass, method,
                                   AndroidNames::GetPropertyMethod)) {
            return *refused;
        }
        const auto* name = ArgumentAt<std::string>(arguments, 0);
        // An absent or non-text name is answered like a null key in Java.
        if (!name) return PlatformReply::Failure("NullPointerException: key can't be null");
        const auto found = _state->properties.find(*name);
        // An unset name is not a failure: the reply carries no value, whereas a property set to
        // empty text carries an empty string.
        if (found == _state->properties.end()) return {};
        return {found->second, {}};
    }

private:
    std::shared_ptr<State> _state;
};

// The object behind getInstance(), on which the availability method is then called. The activity
// argument is ignored, so a stub from CurrentActivity() will do.
class PlayServicesAvailability final : public IPlatformObject {
public:
    explicit PlayServicesAvailability(std::shared_ptr<State> state) : _state(std::move(state)) {}
    PlatformReply Call(std::string_view method, const PlatformArguments&) override {
        if (auto refused = Refusal(*_state, DesktopPlatformBridge::PlayServicesClass, method,
                                   AndroidNames::PlayServicesAvailableMethod)) {
            return *refused;
        }
        return {_state->playServicesCode, {}};
    }

private:
    std::shared_ptr<State> _state;
};

class PlayServicesHandle final : public IPlatformClass {
public:
    explicit PlayServicesHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}
    PlatformReply CallStatic(std::string_view method, const PlatformArguments&) override {
        if (auto refused = Refusal(*_state, DesktopPlatformBridge::PlayServicesClass, method,
                                   AndroidNames::GetInstanceMethod)) {
            return *refused;
        }
        // Converted to the interface pointer because callers can't name the concrete class, which
        // is local to this file.
        return {std::shared_ptr<IPlatformObject>(std::make_shared<PlayServicesAvailability>(_state)), {}};
    }

private:
    std::shared_ptr<State> _state;
};

}  // namespace

DesktopPlatformBridge::DesktopPlatformBridge() : _state(std::make_shared<State>()) {}

// Gives a stub for an unknown name, not null, so callers such as GetArchitecture can use the
// result without a check. A scripted failure does not show here but in the calls made on the
// handle.
std::unique_ptr<IPlatformClass> DesktopPlatformBridge::FindClass(std::string_view className) {
    if (className == PermissionActivityClass) return std::make_unique<PermissionActivityHandle>(_state);
    if (className == SystemClass) return std::make_unique<SystemHandle>(_state);
    if (className == PlayServicesClass) return std::make_unique<PlayServicesHandle>(_state);
    return std::make_unique<PlatformClassStub>();
}

std::unique_ptr<IPlatformObject> DesktopPlatformBridge::NewObject(std::string_view className,
                                                                  const PlatformArguments& arguments) {
    if (className == LifecycleListenerClass) {
        // Construction has no reply to carry an error, so a missing or wrongly typed name still
        // gives a listener, under an empty name.
        const auto* objectName = ArgumentAt<std::string>(arguments, 0);
        return std::make_unique<LifecycleListener>(_state, objectName ? *objectName : std::string());
    }
    return std::make_unique<PlatformObjectStub>();
}

// Each call makes a new stub, so the pointer can't serve to recognise the activity.
std::shared_ptr<IPlatformObject> DesktopPlatformBridge::CurrentActivity() {
    return std::make_shared<PlatformObjectStub>();
}

void DesktopPlatformBridge::SetPermissionGranted(std::string permission, bool granted) {
    _state->permissions.insert_or_assign(std::move(permission), granted);
}

// Leaves permissions that were set by name as they are, whether set before or after this call.
void DesktopPlatformBridge::SetPermissionsGrantedByDefault(bool granted) { _state->grantedByDefault = granted; }

void DesktopPlatformBridge::SetRationaleNeeded(std::string permission, bool needed) {
    if (needed) {
        _state->rationaleNeeded.insert(std::move(permission));
    } else {
        _state->rationaleNeeded.erase(permission);
    }
}

void DesktopPlatformBridge::SetSystemProperty(std::string name, std::string value) {
    _state->properties.insert_or_assign(std::move(name), std::move(value));
}

void DesktopPlatformBridge::RemoveSystemProperty(std::string_view name) {
    // The map's transparent comparator lets find take the view without building a string; an
    // unknown name changes nothing.
    if (const auto found = _state->properties.find(name); found != _state->properties.end()) {
        _state->properties.erase(found);
    }
}

void DesktopPlatformBridge::SetPlayServicesResultCode(int code) { _state->playServicesCode = code; }

void DesktopPlatformBridge::FailCalls(std::string error) { _state->failure = std::move(error); }

// Queues one message per registered entry with an empty argument. The notice is not checked
// against the known message names, and before the first "init" nothing is sent.
void DesktopPlatformBridge::SendLifecycleNotice(std::string_view notice) {
    for (const std::string& listener : _state->lifecycleListeners) SendLater(listener, notice, {});
}

}  // namespace Tintora::Core::Platform
