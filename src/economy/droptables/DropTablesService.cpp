/*
 * Turns a drop table into a list of rewards and, when asked, grants them on the way. Opening by
 * id, reading a table's content and exchanging a currency all lead to OpenDropTable, which gives
 * the guaranteed entries first and fills the remaining count from _lootTable. The sum of a whole
 * table skips the draw and goes straight to GiveReward. GiveReward lists each line and, with
 * applyRewards set, also passes it on to the ledger and the items service. An unknown table or
 * exchange ends as nullopt before anything is charged or granted.
 */
#include "economy/droptables/DropTablesService.h"

#include <algorithm>

#include "core/constants/ConstantsConvert.h"
#include "core/constants/EnumNames.h"
#include "engine/Log.h"

namespace Tintora::Economy {

void DropTablesService::Load() {
    Engine::Log::Info("DropTablesService: Load " + GameObject().Name(), this);
    LoadServiceConfig();
    ServiceLoadingComplete();
}

// When ids repeat, the first table in the list wins. The pointer leads into the configuration
// itself, so it must not be kept beyond a change of that list.
const DropTableData* DropTablesService::GetDropTable(const std::string& id) const {
    const std::vector<DropTableData>& tables = Config().DropTables;
    const auto table = std::ranges::find(tables, id, &DropTableData::Id);
    return table == tables.end() ? nullptr : &*table;
}

const ExchangeDropTableData* DropTablesService::GetExchangeConfig(std::optional<CURRENCY> currency) const {
    if (!currency) return nullptr;
    const std::vector<ExchangeDropTableData>& exchanges = Config().ExchangeConfig;
    const auto exchange = std::ranges::find(exchanges, *currency, &ExchangeDropTableData::PriceCurrency);
    return exchange == exchanges.end() ? nullptr : &*exchange;
}

const DropTableData* DropTablesService::FindTableOrLog(const std::string& id) const {
    const DropTableData* table = GetDropTable(id);
    if (!table) Engine::Log::Error("DropTablesService: Table with id " + id + " does not exists in config", this);
    return table;
}

std::optional<DropTableRewardData> DropTablesService::OpenDropTableById(const std::string& tableId, bool applyRewards) {
    const DropTableData* table = FindTableOrLog(tableId);
    if (!table) return std::nullopt;
    return OpenDropTable(*table, applyRewards);
}

// This is a real draw that grants nothing: a later opening draws again and need not give the same
// entries.
std::optional<DropTableRewardData> DropTablesService::GetDropTableContent(const std::string& tableId) {
    return OpenDropTableById(tableId, false);
}

std::optional<DropTableRewardData> DropTablesService::GetAllDropTableRewardsSum(const std::string& tableId) {
    const DropTableData* table = FindTableOrLog(tableId);
    if (!table) return std::nullopt;
    DropTableRewardData rewards;
    // Every entry is listed once whatever its weight, and giveItemCount plays no part. Entries of
    // 10 and 5 in the same currency come out as one line of 15.
    for (const DropTableItemData& entry : table->Items) GiveReward(entry, rewards, false, tableId);
    return rewards;
}

std::optional<DropTableRewardData> DropTablesService::ExchangeCurrency(std::optional<CURRENCY> currency) {
    const ExchangeDropTableData* exchange = GetExchangeConfig(currency);
    if (!exchange) {
        Engine::Log::Error(
            "DropTablesService: There is no exchange for currency " + (currency ? EnumToString(*currency) : std::string()),
            this);
        return std::nullopt;
    }
    // An exchange of the Currency kind stops here, with no charge and no error logged.
    if (exchange->ExchangeType != EXCHANGE_TYPE::Droptable) return std::nullopt;
    const DropTableData* table = FindTableOrLog(exchange->ReceiveDropTableId);
    // The table is looked up before the charge, so an exchange that names an unknown table takes
    // nothing from the player.
    if (!table || !ChargeExchange(*exchange)) return std::nullopt;
    return OpenDropTable(*table, true);
}

int DropTablesService::ExchangePrice(const ExchangeDropTableData& exchange) {
    // Zero and negative prices count as not set: a price of 5 costs 5, a price of 0 costs 1.
    return exchange.CurrencyExchangeData.price > 0 ? exchange.CurrencyExchangeData.price : DefaultExchangePrice;
}

bool DropTablesService::ChargeExchange(const ExchangeDropTableData& exchange) {
    const std::string what = EnumToString(exchange.PriceCurrency) + " for the table " + exchange.ReceiveDropTableId;
    if (!_currencyManager) {
        Engine::Log::Error("DropTablesService: no currency ledger to exchange " + what, this);
        return false;
    }
    const int price = ExchangePrice(exchange);
    if (!_currencyManager->RemoveCurrency(exchange.PriceCurrency, price, REASON::Project, exchange.ReceiveDropTableId,
                                          PLACE::Project)) {
        Engine::Log::Error("DropTablesService: not enough " + what + " (" + std::to_string(price) + " needed)", this);
        return false;
    }
    return true;
}

DropTableRewardData DropTablesService::OpenDropTable(const DropTableData& table, bool applyRewards) {
    // A copy: granting may run other services that reach this configuration again.
    const DropTableData opened = table;
    DropTableRewardData rewards;
    _lootTable.ClearDropTable();
    int guaranteed = 0;
    for (const DropTableItemData& entry : opened.Items) {
        if (!entry.IsGuaranteed()) continue;
        GiveReward(entry, rewards, applyRewards, opened.Id);
        ++guaranteed;
    }
    for (size_t i = 0; i < opened.Items.size(); ++i) {
        // The entry's position serves as its loot id, which lets a drawn id index Items directly
        // below. With weights 1.0, 0.5 and 0.2 only ids 1 and 2 are added, as position 0 is
        // guaranteed.
        if (!opened.Items[i].IsGuaranteed()) _lootTable.AddLootItem(static_cast<int>(i), opened.Items[i].Weight);
    }
    _lootTable.RecalculateWeights();
    // A count of 3 with one guaranteed entry leaves two picks. When the guaranteed entries
    // outnumber the count, picks is negative and the loop does not run, yet all of them have been
    // given.
    const int picks = opened.giveItemCount - guaranteed;
    for (int pick = 0; pick < picks; ++pick) {
        const std::optional<int> id = _lootTable.DropItem();
        if (!id) continue;  // no weighted entry: the pick gives nothing
        GiveReward(opened.Items[static_cast<size_t>(*id)], rewards, applyRewards, opened.Id);
    }
    return rewards;
}

void DropTablesService::GiveReward(const DropTableItemData& entry, DropTableRewardData& rewards, bool applyRewards,
                                   const std::string& tableId) {
    for (size_t i = 0; i < entry.Rewards.size(); ++i) {
        const CurrencyRewardLine& line = entry.Rewards[i];
        ListCurrencyLine(line, rewards);
        // Item lines are paired by index: with two currency lines and one item line, the first
        // pass handles both kinds and the second only its currency.
        const ItemReward* itemLine = i < entry.ItemRewards.size() ? &entry.ItemRewards[i] : nullptr;
        if (itemLine) rewards.AddItemLine(*itemLine);
        if (!applyRewards) continue;
        if (_currencyManager) {
            _currencyManager->AddCurrency(ConstantsConvert::StringToCurrency(line.currencyId), line.count, REASON::Project,
                                          tableId, PLACE::Project);
        }
        if (itemLine) GrantItemLine(*itemLine);
    }
}

void DropTablesService::ListCurrencyLine(const CurrencyRewardLine& line, DropTableRewardData& rewards) {
    const std::optional<CURRENCY> currency = ParseEnum<CURRENCY>(line.currencyId);
    // Lines are matched by the parsed currency and not by the text of the id. A merged line keeps
    // the id text of the first one listed and only its count grows.
    const auto same = std::ranges::find_if(rewards.CurrencyRewards, [&](const CurrencyReward& held) {
        return ParseEnum<CURRENCY>(held.currencyId) == currency;
    });
    if (same != rewards.CurrencyRewards.end()) {
        same->count += line.count;
    } else {
        rewards.CurrencyRewards.emplace_back(line.currencyId, line.count);
    }
}

void DropTablesService::GrantItemLine(const ItemReward& line) {
    if (!_itemsService) {
        Engine::Log::Error("Failed to add item. The project does not have an ItemsService." + GameObject().Name(), this);
        return;
    }
    ItemModel* item = _itemsService->GetItem(line.ItemID, line.ItemGroup);
    if (!item) {
        Engine::Log::Error("Failed to add item. There is no such item in the ItemsService. ItemId: " + line.ItemID +
                               " ItemGroup: " + line.ItemGroup + GameObject().Name(),
                           this);
        return;
    }
    // SetCount takes the new total, so the held count is added first: 2 held and a line of 3 give
    // 5.
    item->SetCount(item->Count() + line.Count);
}

}  // namespace Tintora::Economy
