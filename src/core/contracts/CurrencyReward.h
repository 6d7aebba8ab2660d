#pragma once
// An amount of one currency: the common form of a reward or a price line. The economy writes
// it; views that show or fly a reward read it.

#include <optional>
#include <string>

#include "core/constants/Constants.h"
#include "engine/records/Record.h"

namespace Tintora::Economy {

struct CurrencyReward {
    CurrencyReward() = default;
    CurrencyReward(std::string id, int amount) : currencyId(std::move(id)), count(amount) {}

    std::string currencyId;
    int count = 0;
    TINTORA_RECORD(CurrencyReward, currencyId, count)

    // The currency that currencyId names, read on first use (a text naming no member gives
    // none, with the converter's warning, once).
    std::optional<CURRENCY> CurrencyType() const;

private:
    mutable std::optional<CURRENCY> _currencyType;
    mutable std::string _parsedId;
    mutable bool _parsed = false;
};

}  // namespace Tintora::Economy
