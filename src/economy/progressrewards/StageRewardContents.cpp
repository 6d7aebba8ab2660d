/*
 * Filters a chest's rewards and turns them into one line of text, currencies before items, leaving
 * the rewards passed in unchanged.
 */
#include "economy/progressrewards/StageRewardContents.h"

#include "core/constants/EnumNames.h"

namespace Tintora::Economy {

DropTableRewardData WithoutCoins(const DropTableRewardData& rewards) {
    DropTableRewardData kept;
    const std::string coins = EnumToString(CURRENCY::Coins);
    for (const CurrencyReward& line : rewards.CurrencyRewards) {
        // Currencies are compared by their enum member name, so a line whose id is spelled
        // otherwise is kept.
        if (line.currencyId != coins) kept.CurrencyRewards.push_back(line);
    }
    kept.ItemRewards = rewards.ItemRewards;
    return kept;
}

std::string DescribeRewards(const DropTableRewardData& rewards) {
    std::string text;
    // The comma goes in front of each line but the first.
    auto append = [&text](const std::string& line) { text += (text.empty() ? "" : ", ") + line; };
    for (const CurrencyReward& line : rewards.CurrencyRewards) append(std::to_string(line.count) + " " + line.currencyId);
    for (const ItemReward& line : rewards.ItemRewards) {
        append(std::to_string(line.Count) + " " + line.ItemGroup + "/" + line.ItemID);
    }
    return text.empty() ? std::string("nothing") : text;
}

}  // namespace Tintora::Economy
