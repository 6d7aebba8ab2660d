#pragma once
// A weighted random table: each entry owns the range (from, to) of its weight on the running
// sum, and a draw picks the entry whose range holds total weight x a uniform number in [0, 1),
// both bounds strict, so an entry of weight 0 is never drawn. PickOnce zeroes the picked entry's
// weight for the rest of an opening; RestoreCachedWeights gives them back. Each table has its
// own generator, seeded by the device unless SetupSeed fixes it.

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Tintora::Economy {

struct LootDropItem {
    int id = 0;
    float probabilityWeight = 0.0f;
    float ProbabilityPercent = 0.0f;
    float ProbabilityRangeFrom = 0.0f;
    float ProbabilityRangeTo = 0.0f;
};

class LootTable final {
public:
    LootTable();

    void AddLootItem(int id, float weight);
    void ClearDropTable();
    // RestoreCachedWeights, then ValidateTable.
    void RecalculateWeights();
    // Draws without repetition; the picked id, none when the table is empty.
    std::optional<int> DropItem();
    // The id of the entry with the highest / lowest weight (the first of equals); none when empty.
    std::optional<int> GetMaxDrop() const;
    std::optional<int> GetMinDrop() const;
    std::optional<int> LastDroppedId() const { return _lastDroppedId; }

    void ValidateTable();
    // A draw; when no range holds the number (every weight 0) the first entry, with an error.
    LootDropItem* PickLootDropItem();
    LootDropItem* PickDropItemOnce();
    void RestoreCachedWeights();
    void SetupSeed(uint32_t seed);

    const std::vector<LootDropItem>& Items() const { return _items; }
    float TotalWeight() const { return _totalWeight; }
    // The last draw's position on the scale in whole percent, "37%".
    const std::string& LastDropPercent() const { return _lastDropPercent; }

private:
    // A uniform number in [0, 1) in single precision.
    float NextUnit();
    const LootDropItem* ExtremeItem(bool highest) const;

    std::vector<LootDropItem> _items;
    // Index of an entry picked in this opening to its weight before the pick.
    std::map<size_t, float> _cachedWeights;
    float _totalWeight = 0.0f;
    std::string _lastDropPercent;
    std::optional<int> _lastDroppedId;
    std::mt19937 _random;
};

}  // namespace Tintora::Economy
