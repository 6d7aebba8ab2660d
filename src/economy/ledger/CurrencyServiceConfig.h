#pragma once
// The ledger's configuration: the currencies it keeps, in a fixed order that is also the order
// of the saved balances (so it must stay stable between versions), with their start balances.

#include <string>
#include <vector>

#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Economy {

struct CurrencyConfig {
    // The currency's member name; an empty or unknown name keeps its slot but is never found.
    std::string UniqueID;
    // The balance before anything is saved.
    int DefaultValue = 0;
    // Shown in front of reward amounts of this currency.
    std::string BonusPrefix;
    // The currency has no icon: its icon address is empty.
    bool NoIcon = false;
    TINTORA_RECORD(CurrencyConfig, UniqueID, DefaultValue, BonusPrefix, NoIcon)
};

struct CurrencyServiceConfig : Core::ServiceConfig {
    // Every balance write asks the save service to save.
    bool AutoSaveOnChangeBalance = true;
    std::vector<CurrencyConfig> CurrencyTypes;
    TINTORA_RECORD(CurrencyServiceConfig, RemoteVarID, AutoSaveOnChangeBalance, CurrencyTypes)
};

}  // namespace Tintora::Economy
