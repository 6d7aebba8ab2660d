/*
 * Folds reward lines together, so that several openings can be shown or granted as one result.
 */
#include "economy/items/DropTableRewardData.h"

#include <algorithm>

namespace Tintora::Economy {

void DropTableRewardData::Merge(const DropTableRewardData& other) {
    for (const CurrencyReward& line : other.CurrencyRewards) {
        const auto same = std::ranges::find(CurrencyRewards, line.currencyId, &CurrencyReward::currencyId);
        if (same != CurrencyRewards.end()) {
            same->count += line.count;
        } else {
            // The line is copied, and later lines of the same currency in the other result then
            // add onto it.
            CurrencyRewards.push_back(line);
        }
    }
    for (const ItemReward& line : other.ItemRewards) AddItemLine(line);
}

void DropTableRewardData::AddItemLine(const ItemReward& line) {
    const auto same = std::ranges::find_if(ItemRewards, [&](const ItemReward& held) {
        // Both must match: 2 and 3 of one item become 5, while the same id in another group stays
        // a separate line.
        return held.ItemID == line.ItemID && held.ItemGroup == line.ItemGroup;
    });
    if (same != ItemRewards.end()) {
        same->Count += line.Count;
    } else {
        ItemRewards.push_back(line);
    }
}

}  // namespace Tintora::Economy
