#pragma once
// A remote configuration service for tests and for runs without one: the variables are set by
// hand, UpdateRemoteConfig raises ConfigUpdated. It loads when its Load() is called.

#include <map>
#include <string>
#include <vector>

#include "core/remote/IRemoteConfigManager.h"
#include "core/services/Service.h"

namespace Tintora::Core {

class FakeRemoteConfigManager final : public Service, public IRemoteConfigManager {
    TINTORA_LOCATOR_CLASS(Tintora::Core::FakeRemoteConfigManager)
    TINTORA_SERVICE_BIND(IRemoteConfigManager)
    TINTORA_SERVICE_INTERFACES(IRemoteConfigManager)
public:
    Engine::EventSource<>& ConfigUpdated() override { return _configUpdated; }
    std::string GetValue(std::string_view key) const override;
    void UpdateRemoteConfig() override { _configUpdated.Raise(); }
    void SetUserTags(std::vector<std::string> tags) override { _userTags = std::move(tags); }
    const std::vector<std::string>& UserTags() const { return _userTags; }

    void SetValue(std::string key, std::string text) { _values[std::move(key)] = std::move(text); }

private:
    std::map<std::string, std::string, std::less<>> _values;
    Engine::EventSource<> _configUpdated;
    std::vector<std::string> _userTags;
};

}  // namespace Tintora::Core
