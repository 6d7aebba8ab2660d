#pragma once
// Remote variables as texts, with an event raised when they were updated. Every configured
// service injects it to overwrite its config from the variable its config names; the remote
// configuration service implements it.

#include <string>
#include <string_view>
#include <vector>

#include "core/services/IService.h"
#include "core/services/ServiceType.h"
#include "engine/EventSource.h"

namespace Tintora::Core {

class IRemoteConfigManager : public virtual IService {
    TINTORA_BINDABLE(Tintora::Core::IRemoteConfigManager)
public:
    virtual Engine::EventSource<>& ConfigUpdated() = 0;
    // The variable's text; empty when it has none.
    virtual std::string GetValue(std::string_view key) const = 0;
    virtual void UpdateRemoteConfig() = 0;
    // The user tags the player holds now (by name), on which the remote values may be keyed.
    virtual void SetUserTags(std::vector<std::string> tags) = 0;
};

}  // namespace Tintora::Core
