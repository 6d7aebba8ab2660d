/*
 * Answers connection checks from the result the reachability object already holds and starts a
 * probe with each check, so a change of network shows in a later check. Loading either completes
 * at once or is held by a routine until a probe succeeds.
 */
#include "core/NetworkManager.h"

#include "core/IAnalyticsManager.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"

namespace Tintora::Core {

void NetworkManager::Load() {
    Engine::Log::Info("NetworkManager: Load", this);
    if (!_blockLoadingWithoutInternet) {
        ServiceLoadingComplete();
        _reachability.Probe();
        return;
    }
    StartRoutine(WaitForNetwork());
}

Engine::Routine NetworkManager::WaitForNetwork() {
    bool reported = false;
    while (true) {
        _reachability.Probe();
        auto answered = [this] { return !_reachability.IsProbing(); };
        co_await Engine::WaitUntil(answered);
        if (_reachability.IsReachable()) break;
        if (!reported) {
            reported = true;
            NoNetworkOnCheck.Invoke();
        }
        co_await Engine::WaitForRealSeconds{BlockedLoadRetrySeconds};
    }
    ServiceLoadingComplete();
}

bool NetworkManager::CheckNetworkConnection(bool noNetworkActions) {
    // Read before the probe starts: with no current loop Probe records a failure at once, which
    // would otherwise change this answer.
    const bool reachable = _reachability.IsReachable();
    _reachability.Probe();
    if (reachable) {
        if (_connectionLost) {
            // Cleared even when no analytics service is found, so that reconnect is not reported
            // later.
            _connectionLost = false;
            if (auto* analytics = ServiceLocator::Get<Analytics::IAnalyticsManager>()) {
                analytics->CustomEvent(ReconnectEvent, 0, {});
            }
        }
        return true;
    }
    _connectionLost = true;
    Engine::Log::Info("NetworkManager CheckNetworkConnection: NotReachable", this);
    if (noNetworkActions) NoNetworkOnCheck.Invoke();
    return false;
}

void NetworkManager::OnDestroy() {
    _reachability.Abort();
    NoNetworkOnCheck.RemoveAllListeners();
}

}  // namespace Tintora::Core
