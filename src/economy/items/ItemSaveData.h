#pragma once
// The inventory's save object under "items_data": whether the start counts were given, and one
// record per item with a saved count, in the order they were first saved.

#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tintora::Economy {

struct ItemDataVO {
    std::string itemId;
    std::string itemGroup;
    int ItemCount = 0;
    TINTORA_RECORD(ItemDataVO, itemId, itemGroup, ItemCount)
};

struct ItemSaveData {
    static constexpr const char* SaveKey = "items_data";

    bool startItemsInited = false;
    std::vector<ItemDataVO> items;
    TINTORA_RECORD(ItemSaveData, startItemsInited, items)
};

}  // namespace Tintora::Economy
