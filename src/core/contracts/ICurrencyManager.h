#pragma once
// What the framework and the content unlocker ask of the currency service. Callers look it up
// under this interface and cope with its absence; the economy subsystem implements it.

#include <optional>
#include <string>

#include "core/constants/Constants.h"
#include "core/services/ServiceType.h"

namespace Tintora::Economy {

class ICurrencyManager {
    TINTORA_BINDABLE(Tintora::Economy::ICurrencyManager)
public:
    virtual ~ICurrencyManager() = default;
    // The balance; -1 when the currency is none or not configured.
    virtual int GetCurrency(std::optional<CURRENCY> currency) const = 0;
    // When the balance covers the value: lowers it, raises the balance-decreased event, reports
    // the removal and answers true; otherwise raises the not-enough event and answers false.
    virtual bool RemoveCurrency(std::optional<CURRENCY> currency, int value, REASON reason, const std::string& itemId,
                                PLACE place) = 0;
    // "CurrencyBig/<name>" or "Currency/<name>"; empty for none or a currency without an icon.
    virtual std::string GetCurrencyIconAddress(CURRENCY currencyType, bool bigIcon) const = 0;
};

}  // namespace Tintora::Economy
