/*
 * Finds an item's start count by id and group together, since the same id may appear in more than
 * one group.
 */
#include "economy/items/MainItemsConfig.h"

#include <algorithm>

namespace Tintora::Economy {

int MainItemsConfig::GetStartItemCount(const std::string& id, const std::string& group) const {
    const auto entry =
        std::ranges::find_if(StartItems, [&](const ItemInfo& info) { return info._id == id && info._group == group; });
    return entry == StartItems.end() ? 0 : entry->_count;
}

}  // namespace Tintora::Economy
