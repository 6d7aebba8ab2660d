#pragma once
// Components that tie another component of the scene to remote variables without code. Each
// waits until the remote configuration service is bound and loaded, applies the values, and
// applies them again at every later ConfigUpdated while it lives.
//
// The first check is made at the component's start (its scene data is set by then); the wait
// checks again after 0.1 s of game time, each further wait doubled up to 60 s; the
// locator's warning for a missing service is written once per run of failed checks. The checks
// run while the component is enabled.

#include <string>
#include <vector>

#include "core/remote/IRemoteConfigManager.h"
#include "core/remote/IRemoteTarget.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/records/Record.h"

namespace Tintora::Core {

class RemoteComponent : public Engine::Component {
public:
    static constexpr double FirstRetrySeconds = 0.1;
    static constexpr double LongestRetrySeconds = 60.0;

    // Set in the scene: the component whose values the remote variables replace.
    Engine::Ref<IRemoteTarget> targetComponent;

    // Applies the current remote values to the target.
    virtual void SetVars() = 0;
    // The handler of ConfigUpdated.
    void OnConfigUpdate() { SetVars(); }

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

protected:
    RemoteComponent() = default;

    // Found once the remote configuration service is ready.
    Engine::Ref<IRemoteConfigManager> remoteConfigManager;

private:
    Engine::Routine TryInit();

    bool _started = false;
    bool _initialised = false;
    Engine::SubscriptionId _subscription = 0;
};

// Overwrites the target from the JSON object text of one remote variable: fields the text has
// are set, the others keep their values.
class RemoteJsonObject final : public RemoteComponent {
public:
    // Set in the scene.
    std::string RemoteConfigVar;
    // Raised after the target was overwritten; after an empty value (target unchanged).
    Engine::EventSource<> valueLoadedSuccess;
    Engine::EventSource<> valueLoadedNull;

    void SetVars() override;
    // Logs "RemoteJsonObject: <object name> <target as one line of JSON>".
    void ParseObjectToJsonInLog() const;

    // The last value read.
    const std::string& RemoteValue() const { return _remoteValue; }

private:
    std::string _remoteValue;
};

// One field of the target and the remote variable that sets it.
struct RemoteVar {
    std::string field_name;
    std::string remote_key;
    TINTORA_RECORD(RemoteVar, field_name, remote_key)
};

// (Older form; RemoteJsonObject is the one to use.) Sets single named fields of the target,
// each from its own remote variable's text. An empty value or a field the target does not have
// is skipped; a text that does not convert to the field's type is logged and the field keeps
// its value.
class RemoteFieldByName final : public RemoteComponent {
public:
    // Set in the scene.
    std::vector<RemoteVar> remoteVars;

    void SetVars() override;
};

}  // namespace Tintora::Core
