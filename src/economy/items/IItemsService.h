#pragma once
// The item inventory: a count per configured item, looked up by id and group; using a chest
// opens its drop table and consumes it.

#include <functional>
#include <string>
#include <vector>

#include "core/services/ServiceType.h"
#include "economy/items/DropTableRewardData.h"
#include "economy/items/ItemModel.h"

namespace Tintora::Economy {

class IItemsService {
    TINTORA_BINDABLE(Tintora::Economy::IItemsService)
public:
    using AutoUseCallback = std::function<void(ItemModel&, const DropTableRewardData&)>;

    virtual ~IItemsService() = default;

    // Called after an auto-use item was used, with what came out.
    virtual void SetAutoUseAction(AutoUseCallback action) = 0;
    // The group's items in configuration order; none for an unknown group.
    virtual std::optional<std::vector<ItemModel*>> GetAllGroupItems(const std::string& group) = 0;
    // Null when the group or the id is unknown.
    virtual ItemModel* GetItem(const std::string& id, const std::string& group) = 0;
    // Uses each item in order with rewards applied and merges what came out.
    virtual DropTableRewardData UseItems(const std::vector<ItemModel*>& items) = 0;
    // One use: a chest opens its drop table (granting what came out when applyRewards) and
    // loses one; other items are not consumed and give nothing.
    virtual DropTableRewardData UseItem(ItemModel& item, bool applyRewards) = 0;
};

}  // namespace Tintora::Economy
