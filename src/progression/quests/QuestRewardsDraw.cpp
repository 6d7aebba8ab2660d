/*
 * Draws random rewards for the daily quests, using the one generator passed in for each number.
 * DrawRandomRewards takes the number of lines first, then fills them with currencies in full
 * passes over the list plus a partial one, and finally spreads the units. The order of these draws
 * matters to a seeded generator: changing it changes the rewards a given seed yields.
 */
#include "progression/quests/QuestRewardsDraw.h"

#include <algorithm>

namespace Tintora::Progression {
namespace {

// One line for each currency of the list, in random order.
void AddPass(Engine::Random& random, std::vector<std::string> pass, std::vector<RewardQuest>& lines) {
    while (!pass.empty()) {
        const auto picked = static_cast<size_t>(DrawRange(random, 0, static_cast<int>(pass.size())));
        lines.push_back({pass[picked], 0});
        pass.erase(pass.begin() + static_cast<std::ptrdiff_t>(picked));
    }
}

// count currencies of the list, each chosen at random, none twice.
std::vector<std::string> DistinctCurrencies(Engine::Random& random, std::vector<std::string> currencies, size_t count) {
    // Removes random entries until count are left; a count of 0 empties the list, and AddPass then
    // adds no line.
    while (currencies.size() > count) {
        const auto removed = static_cast<size_t>(DrawRange(random, 0, static_cast<int>(currencies.size())));
        currencies.erase(currencies.begin() + static_cast<std::ptrdiff_t>(removed));
    }
    return currencies;
}

void SpreadUnits(Engine::Random& random, int units, std::vector<RewardQuest>& lines) {
    for (RewardQuest& line : lines) line.Count = 1;
    const int count = static_cast<int>(lines.size());
    // With 3 lines and 5 units, 2 extra units are dealt out; with 3 lines and 2 units, max gives 3
    // and nothing is extra.
    const int extra = std::max(units, count) - count;
    for (int unit = 0; unit < extra; ++unit) {
        lines[static_cast<size_t>(DrawRange(random, 0, count))].Count += 1;
    }
}

}  // namespace

int DrawRange(Engine::Random& random, int min, int maxExclusive) { return random.RangeInt(min, maxExclusive); }

std::vector<RewardQuest> DrawRandomRewards(Engine::Random& random, const RandomRewardBounds& bounds,
                                           const std::vector<std::string>& currencies) {
    const int drawnLines = DrawRange(random, bounds.minLines, bounds.maxLines);
    if (currencies.empty() || drawnLines <= 0) return {};
    const auto lineCount = static_cast<size_t>(drawnLines);
    std::vector<RewardQuest> lines;
    lines.reserve(lineCount);
    // For 7 lines over 3 currencies, two full passes give 6 lines and the remainder pass gives 1.
    // The empty-list check above also keeps this division from dividing by zero.
    for (size_t pass = 0; pass < lineCount / currencies.size(); ++pass) AddPass(random, currencies, lines);
    AddPass(random, DistinctCurrencies(random, currencies, lineCount % currencies.size()), lines);
    SpreadUnits(random, DrawRange(random, bounds.minUnits, bounds.maxUnits), lines);
    return lines;
}

}  // namespace Tintora::Progression
