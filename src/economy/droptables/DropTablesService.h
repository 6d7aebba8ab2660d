#pragma once
// The drop tables. An opening gives every guaranteed entry in list order, then draws the rest
// of the table's count from the weighted entries without repetition; each given entry adds its
// currency lines (one line per currency) and the item line paired with each currency line by
// index. With rewards applied each currency line goes to the ledger and each item line to the
// inventory as it is given. One loot table with its generator serves every opening.

#include <cstdint>
#include <optional>
#include <string>

#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceWithConfig.h"
#include "economy/droptables/DropTableConfig.h"
#include "economy/droptables/IDropTablesService.h"
#include "economy/droptables/LootTable.h"
#include "economy/items/IItemsService.h"

namespace Tintora::Economy {

class DropTablesService final : public Core::ServiceWithConfig<DropTableConfig>, public IDropTablesService {
    TINTORA_LOCATOR_CLASS(Tintora::Economy::DropTablesService)
    TINTORA_SERVICE_BIND(IDropTablesService)
    TINTORA_INJECT_SERVICES(DropTablesService, Core::ServiceWithConfig<DropTableConfig>,
                            TINTORA_INJECT_PRIVATE(_currencyManager), TINTORA_INJECT_PRIVATE(_itemsService))
public:
    void Load() override;

    std::optional<DropTableRewardData> OpenDropTableById(const std::string& tableId, bool applyRewards) override;
    std::optional<DropTableRewardData> GetDropTableContent(const std::string& tableId) override;
    std::optional<DropTableRewardData> GetAllDropTableRewardsSum(const std::string& tableId) override;
    std::optional<DropTableRewardData> ExchangeCurrency(std::optional<CURRENCY> currency) override;
    const DropTableData* GetDropTable(const std::string& id) const override;
    const ExchangeDropTableData* GetExchangeConfig(std::optional<CURRENCY> currency) const override;
    void SetupSeed(uint32_t seed) override { _lootTable.SetupSeed(seed); }

    // What an exchange into a table costs when its price is not set: one of its currency.
    static constexpr int DefaultExchangePrice = 1;

private:
    // The exchange's price: its CurrencyExchangeData price when set, else DefaultExchangePrice.
    static int ExchangePrice(const ExchangeDropTableData& exchange);
    // Takes the price from the ledger; false, with an error and nothing taken, when it is short.
    bool ChargeExchange(const ExchangeDropTableData& exchange);
    // The table, or null after the missing-table error.
    const DropTableData* FindTableOrLog(const std::string& id) const;
    DropTableRewardData OpenDropTable(const DropTableData& table, bool applyRewards);
    void GiveReward(const DropTableItemData& entry, DropTableRewardData& rewards, bool applyRewards,
                    const std::string& tableId);
    static void ListCurrencyLine(const CurrencyRewardLine& line, DropTableRewardData& rewards);
    void GrantItemLine(const ItemReward& line);

    Engine::Ref<ICurrencyManager> _currencyManager;
    Engine::Ref<IItemsService> _itemsService;
    LootTable _lootTable;
};

}  // namespace Tintora::Economy
