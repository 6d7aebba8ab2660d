#pragma once
// What an opened drop table or a used item gives: currency lines and item lines. The reward
// popups show it and grant it when the opening did not.

#include <vector>

#include "core/contracts/CurrencyReward.h"
#include "economy/items/ItemReward.h"

namespace Tintora::Economy {

struct DropTableRewardData {
    std::vector<CurrencyReward> CurrencyRewards;
    std::vector<ItemReward> ItemRewards;

    // Adds the other result into this one: a currency line onto the first line of the same id
    // text, an item line onto the first line of the same id and group; others are appended.
    void Merge(const DropTableRewardData& other);
    // Adds the count onto the first line of the same id and group, or appends the line.
    void AddItemLine(const ItemReward& line);
};

}  // namespace Tintora::Economy
