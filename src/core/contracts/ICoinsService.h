#pragma once
// The coin prices of the economy, by price ID. Callers look it up under this interface and cope
// with its absence; the economy subsystem implements it.

#include <string_view>

#include "core/services/ServiceType.h"

namespace Tintora::Economy {

class ICoinsService {
    TINTORA_BINDABLE(Tintora::Economy::ICoinsService)
public:
    virtual ~ICoinsService() = default;
    // The coins registered under a price ID (a cost type's member name); 0 when the coin service
    // is switched off; 0 with the error "Coin Service: Don't have data for :<id>" for an
    // unregistered ID.
    virtual int GetCountCoins(std::string_view id) const = 0;
};

}  // namespace Tintora::Economy
