#pragma once
// One item line of a reward: a count of the item of that id in that group.

#include <string>

#include "engine/records/Record.h"

namespace Tintora::Economy {

struct ItemReward {
    std::string ItemGroup;
    std::string ItemID;
    int Count = 0;
    TINTORA_RECORD(ItemReward, ItemGroup, ItemID, Count)
};

}  // namespace Tintora::Economy
