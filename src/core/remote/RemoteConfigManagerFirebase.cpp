/*
 * Runs the update cycles of the remote variables as coroutines and answers GetValue from the
 * development overrides or the source. Load prepares the config, the source and the overrides,
 * then LoadAsync awaits the first cycle before it reports the service loaded.
 * UpdateRemoteConfigAsync takes a cycle through waiting, fetching, activating and completion, with
 * RetryUntilDone repeating failed fetches and activations. _currentStage is the gate between
 * cycles: timer, pause and forced requests start one only at ConfigUpdateCompleted. Cycles and
 * timers run detached, so the token of _lifetime, cancelled in OnDestroy, is what ends them.
 */
#include "core/remote/RemoteConfigManagerFirebase.h"

#include <algorithm>
#include <exception>

#include "core/contracts/AnalyticsNames.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/remote/JsonRemoteConfigBackend.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/tasks/TaskWaits.h"
#include "engine/text/Format.h"
#include "engine/web/WebService.h"

namespace Tintora::Core {

namespace {

// Rethrows the stored exception to reach its message. The pointer must not be null, which
// RetryUntilDone ensures by returning first when there was no failure.
std::string FailureText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an unknown failure";
    }
}

}  // namespace

void RemoteConfigManagerFirebase::SetBackend(std::unique_ptr<IRemoteConfigBackend> backend) {
    _backend = std::move(backend);
}

void RemoteConfigManagerFirebase::SetDevelopmentRemoteConfig(
    std::shared_ptr<DevelopmentRemoteConfigManager> developmentRemoteConfig) {
    _developmentRemoteConfig = std::move(developmentRemoteConfig);
}

void RemoteConfigManagerFirebase::Load() {
    if (_loadStarted) {
        Engine::Log::Warning(GameObject().Name() + ": the remote config is loading or loaded already", this);
        return;
    }
    // Never set back, so one object loads once; later refreshes go through the update cycles.
    _loadStarted = true;
    Engine::Log::Info(GameObject().Name() + " Load", this);
    // Comes before the source is made, because the default source takes DocumentAddress from this
    // config.
    LoadServiceConfig();
    if (!_backend) _backend = std::make_unique<JsonRemoteConfigBackend>(Config().DocumentAddress, OwnerLoop().Web());
    if (!_userTags.empty()) _backend->SetUserTags(_userTags);
    if (Engine::Log::IsDebugBuild()) {
        if (!_developmentRemoteConfig) {
            _developmentRemoteConfig = DevelopmentRemoteConfigManager::FromAsset(DevelopmentRemoteConfigManager::DefaultAssetPath);
        }
        if (_developmentRemoteConfig) _developmentRemoteConfig->LoadAllDevConfigs();
    }
    LoadAsync(_lifetime.Token()).Forget();
}

std::string RemoteConfigManagerFirebase::GetValue(std::string_view key) const {
    if (_developmentRemoteConfig && Engine::Log::IsDebugBuild()) {
        // An override that exists but is empty still wins: the test is whether the optional holds
        // a value, not whether the text has characters.
        if (std::optional<std::string> overridden = _developmentRemoteConfig->GetValue(key)) return *overridden;
    }
    if (!_backend || _backend->DependencyStatus() != RemoteConfigDependencyStatus::Available) return {};
    return _backend->GetValue(key);
}

void RemoteConfigManagerFirebase::SetUserTags(std::vector<std::string> tags) {
    // A copy is kept even when there is no source yet, so that Load can hand the tags over before
    // the first fetch.
    _userTags = tags;
    if (!_backend || !_backend->SetUserTags(std::move(tags))) return;
    // A running cycle raises ConfigUpdated at its end anyway.
    if (_currentStage != RemoteConfigsStages::ConfigUpdateCompleted) return;
    Engine::Log::Info(GameObject().Name() + ": the player's user tags changed remote values", this);
    _configUpdated.Raise();
}

void RemoteConfigManagerFirebase::UpdateRemoteConfig() {
    if (_currentStage != RemoteConfigsStages::ConfigUpdateCompleted) return;
    StartCycle(Reasons::Forcibly);
}

void RemoteConfigManagerFirebase::OnApplicationPause(bool paused) {
    // Acts on the return to the foreground only. A return during a running cycle is dropped, not
    // queued.
    if (paused || !Config().UpdateOnPause || _currentStage != RemoteConfigsStages::ConfigUpdateCompleted) return;
    StartCycle(Reasons::Pause);
}

void RemoteConfigManagerFirebase::OnDestroy() { _lifetime.Cancel(); }

void RemoteConfigManagerFirebase::StartCycle(Reasons reason) {
    UpdateRemoteConfigAsync(reason, _lifetime.Token()).Forget();
}

// After every co_await the coroutines below first check `alive`: once the service is gone they
// end (cancelled) without touching it.

Engine::Task<void> RemoteConfigManagerFirebase::LoadAsync(Engine::CancellationToken alive) {
    Engine::Task<void> firstCycle = UpdateRemoteConfigAsync(Reasons::Loading, alive);
    co_await firstCycle;
    alive.ThrowIfCancellationRequested();
    // The local shared pointer, also captured by the condition below, keeps the overrides alive
    // through the wait without reaching through the service.
    std::shared_ptr<DevelopmentRemoteConfigManager> development = _developmentRemoteConfig;
    if (development && Engine::Log::IsDebugBuild() && development->Status() == DevRemoteConfigLoadStatus::Loading) {
        std::function<bool()> loadEnded = [development] {
            return development->Status() != DevRemoteConfigLoadStatus::Loading;
        };
        co_await Engine::Tasks::WaitUntil(loadEnded, alive);
        alive.ThrowIfCancellationRequested();
    }
    // The first cycle has already raised ConfigUpdated by now. A component that waits for IsLoaded
    // before subscribing misses that event and has to read the values once itself.
    ServiceLoadingComplete();
    Engine::Log::Info("FirebaseRemoteConfigManager LoadComplete", this);
    LogInstallationToken(_backend->GetInstallationTokenAsync()).Forget();
}

Engine::Task<void> RemoteConfigManagerFirebase::UpdateRemoteConfigAsync(Reasons reason, Engine::CancellationToken alive) {
    if (reason == Reasons::Loading) SetAbMarkerParameters(1);
    // Leaving ConfigUpdateCompleted is what turns away other requests for a cycle until this one
    // ends.
    _currentStage = RemoteConfigsStages::AwaitingDependencyFixes;
    _currentReason = reason;
    while (_backend->DependencyStatus() != RemoteConfigDependencyStatus::Available) {
        co_await Engine::Tasks::DelayGameSeconds(DependencyWaitSeconds, alive);
        alive.ThrowIfCancellationRequested();
        // Counts waits, not checks: if the source is first usable at the third check, two waits
        // have passed and the count has grown by 2.
        ++_waitFixDependencyCount;
    }
    ReportStage(_waitFixDependencyCount);

    _currentStage = RemoteConfigsStages::Fetching;
    std::function<Engine::Task<void>()> fetch = [this] { return _backend->FetchAsync(); };
    Engine::Task<void> fetched = RetryUntilDone(fetch, _tryFetchCount, alive);
    co_await fetched;
    alive.ThrowIfCancellationRequested();
    ReportStage(_tryFetchCount);

    _currentStage = RemoteConfigsStages::Activating;
    std::function<Engine::Task<void>()> activate = [this] { return AwaitActivation(_backend->ActivateAsync()); };
    Engine::Task<void> activated = RetryUntilDone(activate, _tryActivationCount, alive);
    co_await activated;
    alive.ThrowIfCancellationRequested();
    ReportStage(_tryActivationCount);

    if (reason == Reasons::Loading) SetAbMarkerParameters(0);
    // A remote variable may change UpdateOnPause and ReUpdateInterval.
    LoadServiceConfig();
    // Set before the event is raised, so a ConfigUpdated handler sees a completed cycle and may
    // itself ask for the next one through UpdateRemoteConfig. The service's own config is reloaded
    // earlier still, so the timer below uses the new interval.
    _currentStage = RemoteConfigsStages::ConfigUpdateCompleted;
    const double interval = Config().ReUpdateInterval;
    if (interval > 0.0) ReUpdateAfter(interval, alive).Forget();
    _configUpdated.Raise();
}

// The attempt is a function rather than a task because each try needs a fresh task. Anything it
// throws counts as a failure and is tried again without limit; only success or cancellation ends
// the loop. tryCount refers to a member of the service, so it may be touched only after the alive
// check.
Engine::Task<void> RemoteConfigManagerFirebase::RetryUntilDone(std::function<Engine::Task<void>()> attempt, int& tryCount,
                                                             Engine::CancellationToken alive) {
    double wait = FirstRetrySeconds;
    bool warned = false;
    while (true) {
        std::exception_ptr failure;
        try {
            Engine::Task<void> task = attempt();
            co_await task;
        } catch (...) {
            // The failure is only stored here, since C++ does not allow co_await inside a catch
            // handler; the wait follows outside it. The alive check also stands outside the try,
            // so a cancellation leaves the loop instead of being retried.
            failure = std::current_exception();
        }
        alive.ThrowIfCancellationRequested();
        if (!failure) co_return;
        if (!warned) {
            // One warning per run of failures; the stage's log line shows the count.
            warned = true;
            Engine::Log::Warning(Engine::Format("{0}: remote config stage {1} failed: {2}; trying again after {3} s, "
                                                "each further wait doubled up to {4} s",
                                                GameObject().Name(), EnumToString(_currentStage), FailureText(failure),
                                                FirstRetrySeconds, LongestRetrySeconds),
                                 this);
        }
        co_await Engine::Tasks::DelayGameSeconds(wait, alive);
        alive.ThrowIfCancellationRequested();
        ++tryCount;
        // The waits are 1, 2, 4, 8, 16 and 32 s, then 60 s each, as 64 is cut to the limit.
        // Success at the third attempt comes after 3 s of waiting and adds 2 to tryCount.
        wait = std::min(wait * 2.0, LongestRetrySeconds);
    }
}

Engine::Task<void> RemoteConfigManagerFirebase::ReUpdateAfter(double seconds, Engine::CancellationToken alive) {
    co_await Engine::Tasks::DelayGameSeconds(seconds, alive);
    alive.ThrowIfCancellationRequested();
    // If another cycle is running when the time is up, this timer lapses; that cycle sets its own
    // at completion when the interval is above 0.
    if (_currentStage == RemoteConfigsStages::ConfigUpdateCompleted) StartCycle(Reasons::Timer);
}

// Turns the boolean task into the void task RetryUntilDone expects. An activation that returns
// false therefore counts as done, and only one that throws is repeated.
Engine::Task<void> RemoteConfigManagerFirebase::AwaitActivation(Engine::Task<bool> activation) { co_await activation; }

Engine::Task<void> RemoteConfigManagerFirebase::LogInstallationToken(Engine::Task<std::string> token) {
    try {
        co_await token;
    } catch (const std::exception& exception) {
        Engine::Log::Warning(std::string("FirebaseRemoteConfigManager: no installation token: ") + exception.what());
        co_return;
    }
    Engine::Log::Info("FirebaseRemoteConfigManager: installation token received");
}

// Called around the loading cycle only: with 1 before its fetch, when GetValue gives what is at
// hand or an empty text, and with 0 after activation.
void RemoteConfigManagerFirebase::SetAbMarkerParameters(int fromCache) {
    auto* analytics = ServiceLocator::Get<Analytics::IAnalyticsManager>();
    if (!analytics) return;
    analytics->SetGeneralParameterToAllEvents(Analytics::Properties::AbMarker, GetValue(AbMarkerKey));
    analytics->SetGeneralParameterToAllEvents(Analytics::Properties::AbMarkerFromCache, int64_t{fromCache});
}

// Reads the stage and reason from the members, so it must run before the cycle moves _currentStage
// on.
void RemoteConfigManagerFirebase::ReportStage(int tryCount) {
    const std::string stage = EnumToString(_currentStage);
    const std::string reason = EnumToString(_currentReason);
    Engine::Log::Info(Engine::Format("LoadingConfigs: stage: {0} reason: {1} try count: {2}", stage, reason, tryCount),
                      this);
    if (auto* analytics = ServiceLocator::Get<Analytics::IAnalyticsManager>()) {
        analytics->LoadingConfigs(stage, reason, tryCount);
    }
}

}  // namespace Tintora::Core
