/*
 * Settles when the start-up load step may end and answers later connection checks. Load completes
 * at once or hands over to a routine that polls; CheckNetworkConnection keeps a lost flag between
 * calls, so that the first successful check after failed ones can report the regained connection.
 */
#include "core/network/NetworkManager.h"

#include "core/contracts/IAnalyticsManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "platform/NetworkStatus.h"

namespace Tintora::Core {
namespace {

bool IsNetworkReachable() { return Platform::CurrentNetworkStatus().IsNetworkAvailable(); }

}  // namespace

void NetworkManager::Load() {
    Engine::Log::Info("NetworkManager: Load", this);
    if (!_blockLoadingWithoutInternet || IsNetworkReachable()) {
        ServiceLoadingComplete();
        return;
    }
    NoNetworkOnCheck.Invoke();
    StartRoutine(WaitForNetwork());
}

// The network is tested before the first wait, so one that is back by then costs no extra second.
Engine::Routine NetworkManager::WaitForNetwork() {
    while (!IsNetworkReachable()) co_await Engine::WaitForRealSeconds{BlockedLoadRetrySeconds};
    ServiceLoadingComplete();
}

bool NetworkManager::CheckNetworkConnection(bool noNetworkActions) {
    if (IsNetworkReachable()) {
        if (_connectionLost) {
            // Cleared even when no analytics manager is found; that regain is then not reported
            // later either.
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

void NetworkManager::OnDestroy() { NoNetworkOnCheck.RemoveAllListeners(); }

}  // namespace Tintora::Core
