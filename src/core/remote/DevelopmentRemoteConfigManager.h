#pragma once
// Development overrides of single remote variables, for debug builds: each listed variable's
// text is downloaded from "<url>/<variable>.json" through the files loader and then answers in
// place of the remote value. An override marked takeOnce is handed to its first reader only.
//
// Its data is an asset ("RemoteConfig/DevelopmentRemoteConfig"):
//   {"_url": "http://192.168.0.10:8000/remote", "_removeVars": [{"configVar": "coins", "takeOnce": true}]}

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/constants/EnumNames.h"
#include "core/files/IFilesLoader.h"
#include "engine/EventSource.h"
#include "engine/records/Record.h"
#include "engine/tasks/Task.h"

namespace Tintora::Core {

#define TINTORA_DEV_REMOTE_CONFIG_LOAD_STATUS_MEMBERS(X) X(None, 0) X(Loading, 1) X(Failed, 2) X(Complete, 3)
TINTORA_ENUM(DevRemoteConfigLoadStatus, TINTORA_DEV_REMOTE_CONFIG_LOAD_STATUS_MEMBERS)

struct ConfigVar {
    std::string configVar;
    bool takeOnce = false;
    TINTORA_RECORD(ConfigVar, configVar, takeOnce)
};

struct DevelopmentRemoteConfigSettings {
    std::string _url;
    std::vector<ConfigVar> _removeVars;
    TINTORA_RECORD(DevelopmentRemoteConfigSettings, _url, _removeVars)
};

class DevelopmentRemoteConfigManager final {
public:
    static constexpr std::string_view DefaultAssetPath = "RemoteConfig/DevelopmentRemoteConfig";

    explicit DevelopmentRemoteConfigManager(DevelopmentRemoteConfigSettings settings);
    // Null without a log when there is no asset at the path; null with an error log when the
    // asset does not read as the settings.
    static std::shared_ptr<DevelopmentRemoteConfigManager> FromAsset(std::string_view path);

    // Raised once each load has ended, with Complete or Failed.
    Engine::EventSource<DevRemoteConfigLoadStatus>& OnLoadComplete();
    DevRemoteConfigLoadStatus Status() const;

    // Starts the downloads (nothing while a load runs, or without variables). Without a files
    // loader or an address the load fails at once.
    void LoadAllDevConfigs();
    // The override of the variable, or nothing; a takeOnce override is removed by this read.
    std::optional<std::string> GetValue(std::string_view remoteVarId);
    void ClearConfigs();

private:
    struct State;

    static Engine::Task<void> LoadOne(std::shared_ptr<State> state, std::string key,
                                      Engine::Task<std::optional<Files::FileBytes>> download);
    static void FinishOne(State& state);
    static void EndLoad(State& state, DevRemoteConfigLoadStatus status);

    std::shared_ptr<State> _state;
};

}  // namespace Tintora::Core
