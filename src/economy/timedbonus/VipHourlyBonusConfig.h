#pragma once
// The VIP players' periodic bonus: a currency amount at most once per period, and the time of
// the last grant in the save.

#include <string>

#include "core/constants/Constants.h"
#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Economy {

struct VipHourlyBonusConfig : Core::ServiceConfig {
    static constexpr int DefaultEveryHours = 6;

    // Save key of the bonus state.
    std::string UniqueSaveID = "vip_hourly_1";
    // The period in hours; at least 1.
    int BonusEveryHours = DefaultEveryHours;
    CURRENCY CurrencyBonus = CURRENCY::Noads;
    int CurrencyBonusValue = 0;
    TINTORA_RECORD(VipHourlyBonusConfig, RemoteVarID, UniqueSaveID, BonusEveryHours, CurrencyBonus, CurrencyBonusValue)
};

// The local time of the last grant, "dd/MM/yyyy HH:mm:ss" with invariant digits.
struct VipHourlySaveVO {
    std::string LastGetDate;
    TINTORA_RECORD(VipHourlySaveVO, LastGetDate)
};

}  // namespace Tintora::Economy
