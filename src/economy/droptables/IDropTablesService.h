#pragma once
// Opening drop tables: by id, as a preview, as the sum of everything a table holds, or through
// a currency exchange.

#include <cstdint>
#include <optional>
#include <string>

#include "core/constants/Constants.h"
#include "core/services/ServiceType.h"
#include "economy/droptables/DropTableConfig.h"
#include "economy/items/DropTableRewardData.h"

namespace Tintora::Economy {

class IDropTablesService {
    TINTORA_BINDABLE(Tintora::Economy::IDropTablesService)
public:
    virtual ~IDropTablesService() = default;

    // One opening; granted to the ledger and the inventory as it goes when applyRewards. None
    // (with an error) for an unknown table.
    virtual std::optional<DropTableRewardData> OpenDropTableById(const std::string& tableId, bool applyRewards) = 0;
    // One opening that grants nothing (real picks).
    virtual std::optional<DropTableRewardData> GetDropTableContent(const std::string& tableId) = 0;
    // Every entry of the table together, without picks and without granting.
    virtual std::optional<DropTableRewardData> GetAllDropTableRewardsSum(const std::string& tableId) = 0;
    // The applied opening of the currency's exchange table, paid for with the exchange's price
    // in that currency; none, with nothing taken or given, for no exchange, one of another kind,
    // an unknown table or a balance short of the price.
    virtual std::optional<DropTableRewardData> ExchangeCurrency(std::optional<CURRENCY> currency) = 0;
    // Null when no table has that id.
    virtual const DropTableData* GetDropTable(const std::string& id) const = 0;
    // Null when no exchange is priced in that currency.
    virtual const ExchangeDropTableData* GetExchangeConfig(std::optional<CURRENCY> currency) const = 0;
    // Fixes the draws of every later opening.
    virtual void SetupSeed(uint32_t seed) = 0;
};

}  // namespace Tintora::Economy
