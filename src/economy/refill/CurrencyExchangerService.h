#pragma once
// Answers the configured exchange rates by name; it trades nothing itself (the shop shows the
// rates, the drop tables trade currencies for their rewards).

#include "core/services/ServiceWithConfig.h"
#include "economy/refill/CurrencyExchangerServiceConfig.h"
#include "economy/refill/ICurrencyExchanger.h"

namespace Tintora::Economy {

class CurrencyExchangerService final : public Core::ServiceWithConfig<CurrencyExchangerServiceConfig>,
                                       public ICurrencyExchanger {
    TINTORA_LOCATOR_CLASS(Tintora::Economy::CurrencyExchangerService)
    TINTORA_SERVICE_BIND(ICurrencyExchanger)
public:
    std::optional<CurrencyExchangeRate> GetExchangeRate(std::string_view name) const override;
};

}  // namespace Tintora::Economy
