/*
 * Draws ids at random in proportion to their weights. AddLootItem only appends, so
 * RecalculateWeights or ValidateTable has to run before the first draw to build the ranges and the
 * total the draw reads. DropItem goes through PickDropItemOnce, which takes the picked entry out
 * of the following draws and rebuilds the ranges. RecalculateWeights puts the picked entries back,
 * which starts a new opening.
 */
#include "economy/droptables/LootTable.h"

#include <cmath>

#include "engine/Log.h"

namespace Tintora::Economy {

namespace {
constexpr float PercentScale = 100.0f;
}

LootTable::LootTable() : _random(std::random_device{}()) {}

void LootTable::AddLootItem(int id, float weight) { _items.push_back({id, weight, 0.0f, 0.0f, 0.0f}); }

void LootTable::ClearDropTable() {
    _items.clear();
    // The cache is keyed by index, so it has to go with the entries; otherwise a later restore
    // would put old weights on new entries.
    _cachedWeights.clear();
}

void LootTable::RecalculateWeights() {
    // Restored first, so that the ranges are built from the full weights and not from the zeros
    // left by earlier picks.
    RestoreCachedWeights();
    ValidateTable();
}

void LootTable::ValidateTable() {
    if (_items.empty()) return;
    float sum = 0.0f;
    for (LootDropItem& item : _items) {
        if (item.probabilityWeight < 0.0f) {
            Engine::Log::Error("You can't have negative weight on an item. Reseting item's weight to 0.");
            item.probabilityWeight = 0.0f;
        }
        // Weights 1 and 3 give the ranges 0 to 1 and 1 to 4, a total of 4 and shares of 25 and 75
        // percent.
        item.ProbabilityRangeFrom = sum;
        sum += item.probabilityWeight;
        item.ProbabilityRangeTo = sum;
    }
    _totalWeight = sum;
    // With nothing left to draw every share is 0 rather than a division by zero.
    for (LootDropItem& item : _items) {
        item.ProbabilityPercent = sum > 0.0f ? item.probabilityWeight / sum * PercentScale : 0.0f;
    }
}

float LootTable::NextUnit() {
    // 24 random bits: every value is exact in a float and below 1.
    constexpr int mantissaBits = 24;
    // The generator yields 32 bits and the upper 24 are kept; 2^23 out of 2^24 becomes 0.5.
    const uint32_t bits = static_cast<uint32_t>(_random()) >> (32 - mantissaBits);
    return std::ldexp(static_cast<float>(bits), -mantissaBits);
}

LootDropItem* LootTable::PickLootDropItem() {
    if (_items.empty()) return nullptr;
    // With weights 1 and 3, a unit of 0.5 gives r = 2: the second entry is picked and the position
    // is "50%".
    const float r = _totalWeight * NextUnit();
    const float percent = _totalWeight > 0.0f ? std::floor(r / _totalWeight * PercentScale) : 0.0f;
    _lastDropPercent = std::to_string(static_cast<int>(percent)) + "%";
    for (LootDropItem& item : _items) {
        if (item.ProbabilityRangeFrom < r && r < item.ProbabilityRangeTo) return &item;
    }
    Engine::Log::Error(
        "Item couldn't be picked... Be sure that all of your active loot drop tables have assigned at least one item!");
    return &_items.front();
}

LootDropItem* LootTable::PickDropItemOnce() {
    LootDropItem* item = PickLootDropItem();
    if (!item) return nullptr;
    // try_emplace keeps the first weight stored. When the fallback returns an entry that was
    // already picked, its weight is 0 by now, and that 0 must not replace the real one.
    _cachedWeights.try_emplace(static_cast<size_t>(item - _items.data()), item->probabilityWeight);
    item->probabilityWeight = 0.0f;
    // The remaining entries share the whole scale again: after the 3 of weights 1 and 3 is picked,
    // the total is 1 and the other entry has 100 percent.
    ValidateTable();
    return item;
}

void LootTable::RestoreCachedWeights() {
    // Only the weights come back here; ranges and total stay those of the last pick until
    // ValidateTable runs.
    for (const auto& [index, weight] : _cachedWeights) {
        if (index < _items.size()) _items[index].probabilityWeight = weight;
    }
    _cachedWeights.clear();
}

std::optional<int> LootTable::DropItem() {
    const LootDropItem* item = PickDropItemOnce();
    if (!item) return std::nullopt;
    _lastDroppedId = item->id;
    return item->id;
}

const LootDropItem* LootTable::ExtremeItem(bool highest) const {
    const LootDropItem* best = nullptr;
    for (const LootDropItem& item : _items) {
        // Compares the weights as they are now, so an entry picked in this opening counts as 0
        // until it is restored.
        if (!best || (highest ? item.probabilityWeight > best->probabilityWeight
                              : item.probabilityWeight < best->probabilityWeight)) {
            best = &item;
        }
    }
    return best;
}

std::optional<int> LootTable::GetMaxDrop() const {
    const LootDropItem* item = ExtremeItem(true);
    return item ? std::optional<int>(item->id) : std::nullopt;
}

std::optional<int> LootTable::GetMinDrop() const {
    const LootDropItem* item = ExtremeItem(false);
    return item ? std::optional<int>(item->id) : std::nullopt;
}

void LootTable::SetupSeed(uint32_t seed) {
    _random.seed(seed);
    Engine::Log::Info("LootDropTable setup new seed" + std::to_string(seed));
}

}  // namespace Tintora::Economy
