#pragma once
// The coin prices of the economy, by price ID, and purchases paid in coins. Callers look it up
// under this interface and cope with its absence; the economy subsystem implements it.

#include <string_view>

#include "core/constants/Constants.h"
#include "core/services/ServiceType.h"

namespace Tintora::Economy {

class ICoinsService {
    TINTORA_BINDABLE(Tintora::Economy::ICoinsService)
public:
    virtual ~ICoinsService() = default;
    // The service is switched on; while off every lookup fails softly.
    virtual bool ServiceEnable() const = 0;
    // The coins registered under a price ID (a cost type's member name); 0 when the coin service
    // is switched off; 0 with the error "Coin Service: Don't have data for :<id>" for an
    // unregistered ID.
    virtual int GetCountCoins(std::string_view id) const = 0;
    // False while off; else whether the coin balance covers the price of the ID.
    virtual bool IsEnoughCoins(std::string_view costID) const = 0;
    // Spends the price of the ID through the ledger; false when off or the balance is short.
    virtual bool BuyForCoins(std::string_view id, REASON reason, PLACE place) = 0;
};

}  // namespace Tintora::Economy
