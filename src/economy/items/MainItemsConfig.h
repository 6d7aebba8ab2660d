#pragma once
// The item catalogue, group by group, and the counts a new player starts with. The group
// "Chest" is special: each of its items carries the chest data naming the drop table it opens.

#include <optional>
#include <string>
#include <vector>

#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Economy {

struct ItemInfo {
    std::string _id;
    std::string _group;
    int _count = 0;
    TINTORA_RECORD(ItemInfo, _id, _group, _count)
};

struct ItemKVDataVO {
    std::string _key;
    std::string _value;
    TINTORA_RECORD(ItemKVDataVO, _key, _value)
};

// The data of a chest: its icon keys and the drop table it opens.
struct ChestConfig {
    std::string iconKey;
    std::string dropTableId;
    TINTORA_RECORD(ChestConfig, iconKey, dropTableId)

    std::string IconOpenPath() const { return iconKey + "_open"; }
    std::string IconOpeningPath() const { return iconKey + "_opening"; }
    std::string IconClosePath() const { return iconKey + "_close"; }
};

struct ItemConfig {
    std::string _id;
    // Count changes raise no change event, so they are neither saved nor auto-used.
    bool DoNotSaveOnCountChange = false;
    // The item-kind data; a chest's names its drop table.
    std::optional<ChestConfig> ItemDataConfig;
    std::string DisplayName;
    // Used whenever its count changes and is above 0.
    bool AutoUse = false;
    std::vector<ItemKVDataVO> CustomData;
    TINTORA_RECORD(ItemConfig, _id, DoNotSaveOnCountChange, ItemDataConfig, DisplayName, AutoUse, CustomData)
};

struct ItemsGroup {
    std::string Id;
    std::vector<ItemConfig> Items;
    TINTORA_RECORD(ItemsGroup, Id, Items)
};

struct MainItemsConfig : Core::ServiceConfig {
    static constexpr const char* ChestGroup = "Chest";

    // Counts given once, on the first run.
    std::vector<ItemInfo> StartItems;
    std::vector<ItemsGroup> ItemGroups;
    TINTORA_RECORD(MainItemsConfig, RemoteVarID, StartItems, ItemGroups)

    // The count of the first start entry of that id and group; 0 without one.
    int GetStartItemCount(const std::string& id, const std::string& group) const;
};

}  // namespace Tintora::Economy
