#pragma once
// The configured exchange rates between currencies, by name.

#include <optional>
#include <string_view>

#include "core/services/ServiceType.h"
#include "economy/refill/CurrencyExchangerServiceConfig.h"

namespace Tintora::Economy {

class ICurrencyExchanger {
    TINTORA_BINDABLE(Tintora::Economy::ICurrencyExchanger)
public:
    virtual ~ICurrencyExchanger() = default;
    // The first rate of that name; none (with an error) when there is none.
    virtual std::optional<CurrencyExchangeRate> GetExchangeRate(std::string_view name) const = 0;
};

}  // namespace Tintora::Economy
