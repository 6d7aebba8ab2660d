/*
 * Finds an exchange rate in the loaded configuration by exact name and hands the caller a copy; a
 * missing name is logged as an error and gives an empty result, which callers must test for.
 */
#include "economy/refill/CurrencyExchangerService.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace Tintora::Economy {

std::optional<CurrencyExchangeRate> CurrencyExchangerService::GetExchangeRate(std::string_view name) const {
    const std::vector<CurrencyExchangeRate>& rates = Config().Currency;
    const auto rate = std::ranges::find(rates, name, &CurrencyExchangeRate::Name);
    if (rate == rates.end()) {
        Engine::Log::Error("CurrencyExchangerServiceConfig not find currency '" + std::string(name) + "'", this);
        return std::nullopt;
    }
    return *rate;
}

}  // namespace Tintora::Economy
