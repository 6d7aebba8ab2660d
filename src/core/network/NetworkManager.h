#pragma once
// NetworkManager: the start-up service that answers whether a network is reachable and reports
// a regained connection to analytics ("tn_network_reconnect", once per loss, at the first check
// that finds a network again). Each check reads the platform's network report as it is then.
//
// With _blockLoadingWithoutInternet the load step waits for a network: while the report says
// there is none, it raises NoNetworkOnCheck once and looks again every second of real time.

#include "core/contracts/AnalyticsNames.h"
#include "core/network/INetworkManager.h"
#include "core/services/Service.h"
#include "engine/Routine.h"
#include "engine/ui/UiEvent.h"

namespace Tintora::Core {

class NetworkManager : public Service, public INetworkManager {
    TINTORA_LOCATOR_CLASS(Tintora::Core::NetworkManager)
    TINTORA_SERVICE_BIND(INetworkManager)
public:
    static constexpr const char* ReconnectEvent = Analytics::Events::NetworkReconnect;
    static constexpr double BlockedLoadRetrySeconds = 1.0;

    bool _blockLoadingWithoutInternet = false;
    // The scene's no-network reaction (for example a panel).
    Engine::UI::UiEvent<> NoNetworkOnCheck;

    void Load() override;
    bool CheckNetworkConnection(bool noNetworkActions) override;
    void OnDestroy() override;

    bool ConnectionLost() const { return _connectionLost; }

private:
    Engine::Routine WaitForNetwork();

    bool _connectionLost = false;
};

}  // namespace Tintora::Core
