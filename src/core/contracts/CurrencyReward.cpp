#include "core/contracts/CurrencyReward.h"

#include "core/constants/ConstantsConvert.h"

namespace Tintora::Economy {

std::optional<CURRENCY> CurrencyReward::CurrencyType() const {
    // Read again when the id was changed since: the cache must never answer for another id.
    if (!_parsed || _parsedId != currencyId) {
        _currencyType = ConstantsConvert::StringToCurrency(currencyId);
        _parsedId = currencyId;
        _parsed = true;
    }
    return _currencyType;
}

}  // namespace Tintora::Economy
