#pragma once
// The remote configuration service: the text of every remote variable by its key, from a
// remote-variable source (IRemoteConfigBackend; by default a JSON document, see
// JsonRemoteConfigBackend).
//
// Its load step starts the first update cycle and returns; the service reports loaded once that
// cycle has completed (and, in a debug build, the development overrides have finished loading).
// A cycle waits until the source's dependencies are usable (checked once a second of game
// time), fetches, activates, reloads the service's own config and raises ConfigUpdated. Each
// stage's end is logged as "LoadingConfigs: stage: <stage> reason: <reason> try count: <n>"
// and reported to analytics. A failed fetch or activation is tried again after 1 s of game
// time, each further wait doubled up to 60 s, with one warning per run of failures; the try
// counts count every failed attempt of the run.
//
// Later cycles: ReUpdateInterval seconds of game time after each completed cycle (when above
// 0), when the app returns from the background (UpdateOnPause), or on UpdateRemoteConfig. A new
// cycle starts only once the last one has completed.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/constants/EnumNames.h"
#include "core/remote/DevelopmentRemoteConfigManager.h"
#include "core/remote/IRemoteConfigBackend.h"
#include "core/remote/IRemoteConfigManager.h"
#include "core/services/ServiceWithConfig.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Tintora::Core {

#define TINTORA_REMOTE_CONFIGS_STAGES_MEMBERS(X) \
    X(AwaitingDependencyFixes, 0) X(Fetching, 1) X(Activating, 2) X(ConfigUpdateCompleted, 3)
TINTORA_ENUM(RemoteConfigsStages, TINTORA_REMOTE_CONFIGS_STAGES_MEMBERS)

#define TINTORA_REMOTE_CONFIG_REASONS_MEMBERS(X) X(Loading, 0) X(Timer, 1) X(Pause, 2) X(Forcibly, 3)
TINTORA_ENUM(RemoteConfigReasons, TINTORA_REMOTE_CONFIG_REASONS_MEMBERS)

struct RemoteConfigManagerFirebaseConfig : ServiceConfig {
    // Run a cycle when the app returns from the background.
    bool UpdateOnPause = false;
    // Seconds of game time from a completed cycle to the next; 0 or less: no timer.
    float ReUpdateInterval = -1.0f;
    // Where the default source reads its document: a URL, or a path in the built-in assets.
    std::string DocumentAddress = "RemoteConfig/defaults.json";
    TINTORA_RECORD(RemoteConfigManagerFirebaseConfig, RemoteVarID, UpdateOnPause, ReUpdateInterval, DocumentAddress)
};

class RemoteConfigManagerFirebase final : public ServiceWithConfig<RemoteConfigManagerFirebaseConfig>,
                                          public IRemoteConfigManager {
    TINTORA_LOCATOR_CLASS(Tintora::Core::RemoteConfigManagerFirebase)
    TINTORA_SERVICE_BIND(IRemoteConfigManager)
    TINTORA_SERVICE_INTERFACES(IRemoteConfigManager)
public:
    using Reasons = RemoteConfigReasons;

    static constexpr double DependencyWaitSeconds = 1.0;
    static constexpr double FirstRetrySeconds = 1.0;
    static constexpr double LongestRetrySeconds = 60.0;
    static constexpr std::string_view AbMarkerKey = "ab_marker";

    // Before Load. Without a source the load step makes a JsonRemoteConfigBackend on the
    // config's DocumentAddress.
    void SetBackend(std::unique_ptr<IRemoteConfigBackend> backend);
    // Before Load; used in debug builds only. Without one a debug build reads the asset at
    // DevelopmentRemoteConfigManager::DefaultAssetPath, when there is one.
    void SetDevelopmentRemoteConfig(std::shared_ptr<DevelopmentRemoteConfigManager> developmentRemoteConfig);

    // Logs "<object name> Load", loads the config and starts the first cycle; a second call
    // is refused with a warning.
    void Load() override;
    Engine::EventSource<>& ConfigUpdated() override { return _configUpdated; }
    // The development override (debug builds); else the source's active text while its
    // dependencies are usable; else empty.
    std::string GetValue(std::string_view key) const override;
    // A cycle with reason Forcibly, when the last cycle has completed; otherwise nothing.
    void UpdateRemoteConfig() override;
    // Hands the tags to the source; when that changed a value after a completed cycle, raises
    // ConfigUpdated. Tags set before Load reach the source when it is made.
    void SetUserTags(std::vector<std::string> tags) override;

    RemoteConfigsStages CurrentStage() const { return _currentStage; }
    Reasons CurrentReason() const { return _currentReason; }

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void StartCycle(Reasons reason);
    Engine::Task<void> LoadAsync(Engine::CancellationToken alive);
    Engine::Task<void> UpdateRemoteConfigAsync(Reasons reason, Engine::CancellationToken alive);
    // Runs the attempt until it succeeds, counting each failure in tryCount.
    Engine::Task<void> RetryUntilDone(std::function<Engine::Task<void>()> attempt, int& tryCount,
                                      Engine::CancellationToken alive);
    Engine::Task<void> ReUpdateAfter(double seconds, Engine::CancellationToken alive);
    // The activation's boolean result is not used.
    static Engine::Task<void> AwaitActivation(Engine::Task<bool> activation);
    static Engine::Task<void> LogInstallationToken(Engine::Task<std::string> token);
    void SetAbMarkerParameters(int fromCache);
    void ReportStage(int tryCount);

    std::shared_ptr<DevelopmentRemoteConfigManager> _developmentRemoteConfig;
    Engine::EventSource<> _configUpdated;
    RemoteConfigsStages _currentStage = RemoteConfigsStages::AwaitingDependencyFixes;
    Reasons _currentReason = Reasons::Loading;
    int _waitFixDependencyCount = 0;
    int _tryFetchCount = 0;
    int _tryActivationCount = 0;
    std::unique_ptr<IRemoteConfigBackend> _backend;
    std::vector<std::string> _userTags;
    // Cancelled when the service is destroyed; its running cycles and timers then end without
    // touching it.
    Engine::CancellationTokenSource _lifetime;
    bool _loadStarted = false;
};

}  // namespace Tintora::Core
