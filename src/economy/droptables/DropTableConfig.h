#pragma once
// The drop tables: each a list of entries of which one opening gives every guaranteed entry
// (weight exactly 1.0) and draws the rest of its count by weight, each entry at most once; and
// the currency exchanges that open a table.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/constants/Constants.h"
#include "core/services/ServiceConfig.h"
#include "economy/items/ItemReward.h"
#include "engine/records/Record.h"

namespace Tintora::Economy {

// One currency line of an entry.
struct CurrencyRewardLine {
    std::string currencyId;
    int count = 0;
    TINTORA_RECORD(CurrencyRewardLine, currencyId, count)
};

struct DropTableItemData {
    static constexpr float GuaranteedWeight = 1.0f;

    // Exactly 1.0: given at every opening and never drawn; otherwise a relative weight.
    float Weight = 0.0f;
    std::vector<CurrencyRewardLine> Rewards;
    // The i-th item line belongs to the i-th currency line; one without a currency line is never given.
    std::vector<ItemReward> ItemRewards;
    TINTORA_RECORD(DropTableItemData, Weight, Rewards, ItemRewards)

    bool IsGuaranteed() const { return Weight == GuaranteedWeight; }
};

struct DropTableData {
    std::string Id;
    // Entries one opening gives, guaranteed ones included.
    int giveItemCount = 0;
    // An entry's position here is its loot id.
    std::vector<DropTableItemData> Items;
    TINTORA_RECORD(DropTableData, Id, giveItemCount, Items)
};

enum class EXCHANGE_TYPE : int32_t { Droptable = 0, Currency = 1 };

struct CurrencyExchangeData {
    int price = 0;
    int recieveValue = 0;
    CURRENCY recieveCurrency = CURRENCY::Noads;
    TINTORA_RECORD(CurrencyExchangeData, price, recieveValue, recieveCurrency)
};

// An exchange of PriceCurrency into an opening of ReceiveDropTableId (Droptable kind); its
// CurrencyExchangeData price is what one exchange takes (one unit when not set).
struct ExchangeDropTableData {
    CURRENCY PriceCurrency = CURRENCY::Noads;
    EXCHANGE_TYPE ExchangeType = EXCHANGE_TYPE::Droptable;
    std::string ReceiveDropTableId;
    Economy::CurrencyExchangeData CurrencyExchangeData;
    TINTORA_RECORD(ExchangeDropTableData, PriceCurrency, ExchangeType, ReceiveDropTableId, CurrencyExchangeData)
};

struct DropTableConfig : Core::ServiceConfig {
    std::vector<DropTableData> DropTables;
    std::vector<ExchangeDropTableData> ExchangeConfig;
    TINTORA_RECORD(DropTableConfig, RemoteVarID, DropTables, ExchangeConfig)
};

}  // namespace Tintora::Economy
