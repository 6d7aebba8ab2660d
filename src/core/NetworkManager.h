#pragma once
// NetworkManager: the start-up service that answers whether a network is reachable and reports
// a regained connection to analytics ("tn_network_reconnect", once per loss, at the first check
// that finds a network again). Checks answer at once from the last probe's report and start a
// fresh probe, so the next answer is current.
//
// With _blockLoadingWithoutInternet the load step waits for a network: it probes, and while no
// network answers raises NoNetworkOnCheck once and probes again every second of real time.

#include "core/INetworkManager.h"
#include "core/NetworkReachability.h"
#include "core/Service.h"
#include "engine/Routine.h"
#include "engine/ui/UiEvent.h"

namespace Tintora::Core {

class NetworkManager : public Service, public INetworkManager {
    TINTORA_LOCATOR_CLASS(Tintora::Core::NetworkManager)
    TINTORA_SERVICE_BIND(INetworkManager)
public:
    static constexpr const char* ReconnectEvent = "tn_network_reconnect";
    static constexpr double BlockedLoadRetrySeconds = 1.0;

    bool _blockLoadingWithoutInternet = false;
    // The scene's no-network reaction (for example a panel).
    Engine::UI::UiEvent<> NoNetworkOnCheck;

    void Load() override;
    bool CheckNetworkConnection(bool noNetworkActions) override;
    void OnDestroy() override;

    bool ConnectionLost() const { return _connectionLost; }
    NetworkReachability& Reachability() { return _reachability; }

private:
    Engine::Routine WaitForNetwork();

    NetworkReachability _reachability;
    bool _connectionLost = false;
};

}  // namespace Tintora::Core
