#pragma once
// The source of remote variables behind the remote configuration service: whether it can be
// used yet, a fetch of fresh values (never from a cache), the activation that makes the fetched
// values the active ones, the active text of a variable, and an installation token.
//
// A fetch or an activation is a task that succeeds, or ends faulted or cancelled; a failed
// fetch leaves both the fetched and the active values as they were. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/Task.h"

namespace Tintora::Core {

// Whether the backend's dependencies are usable; only Available allows fetching.
enum class RemoteConfigDependencyStatus : int32_t {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

class IRemoteConfigBackend {
public:
    virtual ~IRemoteConfigBackend() = default;

    // Read once a second while a cycle waits for the dependencies.
    virtual RemoteConfigDependencyStatus DependencyStatus() const = 0;
    virtual Engine::Task<void> FetchAsync() = 0;
    // True when values fetched since the last activation became the active ones.
    virtual Engine::Task<bool> ActivateAsync() = 0;
    // The active text of the variable; empty when it has none.
    virtual std::string GetValue(std::string_view key) const = 0;
    virtual Engine::Task<std::string> GetInstallationTokenAsync() = 0;
    // The user tags the player holds, which a source may key values on; true when the active
    // text of some variable changed with them. A source that keys nothing on tags keeps none.
    virtual bool SetUserTags(std::vector<std::string> tags) {
        (void)tags;
        return false;
    }
};

}  // namespace Tintora::Core
