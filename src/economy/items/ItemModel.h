#pragma once
// One configured item at run time: its count (never below 0) and its configuration. A count
// change raises the inventory's change callback unless the item is marked not to save on
// changes; ForceSave raises it anyway.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/constants/Constants.h"
#include "economy/items/MainItemsConfig.h"

namespace Tintora::Economy {

class ItemModel final {
public:
    using CountChanged = std::function<void(ItemModel&)>;
    static constexpr int MissingInt = -1;

    ItemModel(const ItemConfig& config, std::string group, CountChanged countChanged);

    const std::string& ID() const { return _id; }
    const std::string& Group() const { return _group; }
    const std::string& DisplayName() const { return _displayName; }
    bool AutoUse() const { return _autoUse; }

    int Count() const { return _count; }
    // Nothing for the current count; a negative count is stored as 0.
    void SetCount(int count);
    void ForceSave();

    // The chest data; null for an item that has none.
    const ChestConfig* ChestData() const { return _chest ? &*_chest : nullptr; }
    // "ItemsBig/<group>_<id>" or "Items/<group>_<id>".
    std::string GetIconAddress(bool isBig) const;

    // Parameters of the item's custom data; of several pairs with one key the first wins.
    float GetFloat(const std::string& key) const;  // 0 when missing or not a number
    int GetInt(const std::string& key) const;      // MissingInt when missing or not an integer
    std::optional<CURRENCY> GetCurrency(const std::string& key) const;
    std::optional<PLACE> GetPlacement(const std::string& key) const;
    std::optional<std::string> GetValue(const std::string& key) const;

private:
    std::string _id;
    std::string _group;
    std::string _displayName;
    bool _autoUse;
    bool _doNotSaveOnCountChange;
    std::optional<ChestConfig> _chest;
    std::map<std::string, std::string, std::less<>> _parameters;
    CountChanged _countChanged;
    int _count = 0;
};

}  // namespace Tintora::Economy
