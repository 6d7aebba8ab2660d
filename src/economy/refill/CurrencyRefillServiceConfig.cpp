/*
 * Converts a rule's configured currency name to its enum value on each call, caching nothing.
 */
#include "economy/refill/CurrencyRefillServiceConfig.h"

#include "core/constants/ConstantsConvert.h"

namespace Tintora::Economy {

std::optional<CURRENCY> CurrencyRefillConfig::Currency() const { return ConstantsConvert::StringToCurrency(_currency); }

}  // namespace Tintora::Economy
