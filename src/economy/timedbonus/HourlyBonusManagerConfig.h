#pragma once
// The timed bonuses by code: each gives an amount of a currency once its period has passed since
// it was last taken. Each code keeps the time of its last take in the save.

#include <optional>
#include <string>
#include <vector>

#include "core/constants/Constants.h"
#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Economy {

struct HourlyBonus {
    // The bonus code: the save key's suffix and the take buttons' reference ("180m").
    std::string Code;
    // The period in minutes; at least 1.
    int BonusEveryMinutes = 0;
    // The member name of the currency granted.
    std::string BonusCurrencyID;
    int BonusCurrencyValue = 0;
    TINTORA_RECORD(HourlyBonus, Code, BonusEveryMinutes, BonusCurrencyID, BonusCurrencyValue)
};

struct HourlyBonusManagerConfig : Core::ServiceConfig {
    std::vector<HourlyBonus> configs;
    TINTORA_RECORD(HourlyBonusManagerConfig, RemoteVarID, configs)
};

// One code's state, under "HourlyBonus" + its code: the local time of its last take as
// "dd/MM/yyyy HH:mm:ss" with invariant digits.
struct HourlyBonusSaveVO {
    static constexpr const char* SaveKeyPrefix = "HourlyBonus";
    std::string LastTakeBonusTime;
    TINTORA_RECORD(HourlyBonusSaveVO, LastTakeBonusTime)
};

}  // namespace Tintora::Economy
