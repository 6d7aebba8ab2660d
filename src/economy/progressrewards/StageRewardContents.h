#pragma once
// What a stage's chest gave, as the popup shows it and as the log and the autoplay tell it.

#include <string>

#include "economy/items/DropTableRewardData.h"

namespace Tintora::Economy {

// The rewards without their coin lines (while coins are off); item lines stay.
DropTableRewardData WithoutCoins(const DropTableRewardData& rewards);

// "20 Coins, 1 Hint, 1 Chest/chest_small"; "nothing" when empty.
std::string DescribeRewards(const DropTableRewardData& rewards);

}  // namespace Tintora::Economy
