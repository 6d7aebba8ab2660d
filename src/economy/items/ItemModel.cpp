/*
 * Holds one item's count and reads its custom data, which is kept as text and parsed at each
 * request. SetCount and ForceSave are the two ways the change callback is raised, and the model
 * itself saves nothing. The typed getters go through GetValue.
 */
#include "economy/items/ItemModel.h"

#include <charconv>

#include "core/constants/ConstantsConvert.h"

namespace Tintora::Economy {

ItemModel::ItemModel(const ItemConfig& config, std::string group, CountChanged countChanged)
    : _id(config._id),
      _group(std::move(group)),
      _displayName(config.DisplayName),
      _autoUse(config.AutoUse),
      _doNotSaveOnCountChange(config.DoNotSaveOnCountChange),
      _chest(config.ItemDataConfig),
      _countChanged(std::move(countChanged)) {
    // The count is not taken from the configuration: it starts at 0, and the owner sets it
    // afterwards.
    for (const ItemKVDataVO& pair : config.CustomData) _parameters.try_emplace(pair._key, pair._value);
}

void ItemModel::SetCount(int count) {
    if (count == _count) return;
    _count = count < 0 ? 0 : count;
    // Raised after the new count is stored, because the callback reads Count() and may call
    // SetCount again before this call returns.
    if (!_doNotSaveOnCountChange && _countChanged) _countChanged(*this);
}

void ItemModel::ForceSave() {
    if (_countChanged) _countChanged(*this);
}

std::string ItemModel::GetIconAddress(bool isBig) const {
    return std::string(isBig ? "ItemsBig/" : "Items/") + _group + "_" + _id;
}

std::optional<std::string> ItemModel::GetValue(const std::string& key) const {
    const auto found = _parameters.find(key);
    if (found == _parameters.end()) return std::nullopt;
    return found->second;
}

float ItemModel::GetFloat(const std::string& key) const {
    const std::optional<std::string> value = GetValue(key);
    float parsed = 0.0f;
    if (!value) return parsed;
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), parsed);
    // The whole text has to be a number: "1.5" gives 1.5, while "1.5x" stops before the x and
    // gives 0.
    return error == std::errc() && end == value->data() + value->size() ? parsed : 0.0f;
}

int ItemModel::GetInt(const std::string& key) const {
    const std::optional<std::string> value = GetValue(key);
    int parsed = MissingInt;
    if (!value) return parsed;
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), parsed);
    // "12" gives 12; "12.5" stops at the point and gives MissingInt, as does a number too large
    // for an int. A stored "-1" looks the same as a missing key.
    return error == std::errc() && end == value->data() + value->size() ? parsed : MissingInt;
}

std::optional<CURRENCY> ItemModel::GetCurrency(const std::string& key) const {
    const std::optional<std::string> value = GetValue(key);
    return value ? ConstantsConvert::StringToCurrency(*value) : std::nullopt;
}

std::optional<PLACE> ItemModel::GetPlacement(const std::string& key) const {
    const std::optional<std::string> value = GetValue(key);
    return value ? std::optional<PLACE>(ConstantsConvert::StringToPlace(*value)) : std::nullopt;
}

}  // namespace Tintora::Economy
