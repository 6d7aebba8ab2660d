#pragma once
// Configured exchange rates between currencies, found by name (the shop uses a product id).

#include <string>
#include <vector>

#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Economy {

struct ExchangeCurrencyAmount {
    // A currency's member name.
    std::string UniqueID;
    int Value = 0;
    TINTORA_RECORD(ExchangeCurrencyAmount, UniqueID, Value)
};

struct CurrencyExchangeRate {
    std::string Name;
    // What is given.
    ExchangeCurrencyAmount FromCurrency;
    // What is received.
    std::vector<ExchangeCurrencyAmount> ToCurrency;
    TINTORA_RECORD(CurrencyExchangeRate, Name, FromCurrency, ToCurrency)
};

struct CurrencyExchangerServiceConfig : Core::ServiceConfig {
    std::vector<CurrencyExchangeRate> Currency;
    TINTORA_RECORD(CurrencyExchangerServiceConfig, RemoteVarID, Currency)
};

}  // namespace Tintora::Economy
