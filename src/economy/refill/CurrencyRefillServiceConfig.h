#pragma once
// The currencies that refill by themselves over real time, up to a maximum, and the clocks that
// the refill keeps per currency in the save.

#include <optional>
#include <string>
#include <vector>

#include "core/constants/Constants.h"
#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Economy {

struct CurrencyRefillConfig {
    static constexpr int DefaultMinuteInterval = 1;
    static constexpr int DefaultValue = 1;
    static constexpr int DefaultMax = 10;

    // The refilled currency's member name.
    std::string _currency;
    // Minutes per refill step; at least 1.
    int RefillMinuteInterval = DefaultMinuteInterval;
    // Amount added per step.
    int RefillCurrencyValue = DefaultValue;
    // The refill stops at this balance.
    int RefillCurrencyMax = DefaultMax;
    TINTORA_RECORD(CurrencyRefillConfig, _currency, RefillMinuteInterval, RefillCurrencyValue, RefillCurrencyMax)

    // The currency the name gives; none for an unknown name.
    std::optional<CURRENCY> Currency() const;
};

struct CurrencyRefillServiceConfig : Core::ServiceConfig {
    // The refill rules, checked in list order; the first rule of a currency is its rule.
    std::vector<CurrencyRefillConfig> ReffiledCurrencies;
    TINTORA_RECORD(CurrencyRefillServiceConfig, RemoteVarID, ReffiledCurrencies)
};

// One currency's refill clock: the local time of its last refill, or of the spend that started
// it, as "dd/MM/yyyy HH:mm:ss".
struct CurrencyRefilledTime {
    CURRENCY Currency = CURRENCY::Noads;
    std::string LastReffiledTime;
    TINTORA_RECORD(CurrencyRefilledTime, Currency, LastReffiledTime)
};

struct CurrencyRefillServiceSaveVO {
    static constexpr const char* SaveKey = "CurrencyRefill";
    // One clock per currency that has one, in the order they were started.
    std::vector<CurrencyRefilledTime> LastReffiledTimes;
    TINTORA_RECORD(CurrencyRefillServiceSaveVO, LastReffiledTimes)
};

}  // namespace Tintora::Economy
