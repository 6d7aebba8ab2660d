#pragma once
// Whether the device can reach a network, asked before network work starts (ad buttons, coin
// popups, social logins). The start-up hierarchy's NetworkManager implements it.

#include "core/services/ServiceType.h"

namespace Tintora::Core {

class INetworkManager {
    TINTORA_BINDABLE(Tintora::Core::INetworkManager)
public:
    virtual ~INetworkManager() = default;
    // True when a network is reachable; with noNetworkActions a check that finds none raises the
    // manager's no-network reaction.
    virtual bool CheckNetworkConnection(bool noNetworkActions) = 0;
};

}  // namespace Tintora::Core
