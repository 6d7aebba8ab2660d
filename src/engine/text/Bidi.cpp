/*
 * Gives each character of a paragraph its embedding level through FriBiDi, and puts the runs of a
 * line into visual order from such levels. Plain left-to-right text skips the library calls that
 * resolve levels.
 */
#include "engine/text/Bidi.h"

#include <fribidi.h>

#include <algorithm>

#include "engine/Log.h"

namespace Engine {

bool BidiResolver::NeedsAlgorithm(std::span<const char32_t> paragraph) {
    return std::any_of(paragraph.begin(), paragraph.end(), [](char32_t codepoint) {
        const FriBidiCharType type = fribidi_get_bidi_type(codepoint);
        return FRIBIDI_IS_RTL(type) || FRIBIDI_IS_ARABIC(type) || FRIBIDI_IS_EXPLICIT(type) ||
               FRIBIDI_IS_ISOLATE(type);
    });
}

// `levels` must have room for the whole paragraph. An empty paragraph takes the first branch and
// gives base level 0.
BidiLevel BidiResolver::Resolve(std::span<const char32_t> paragraph, std::span<BidiLevel> levels) {
    if (!NeedsAlgorithm(paragraph)) {
        std::fill(levels.begin(), levels.end(), BidiLevel{0});
        return 0;
    }
    const auto length = static_cast<FriBidiStrIndex>(paragraph.size());
    static_assert(sizeof(FriBidiChar) == sizeof(char32_t));
    const auto* text = reinterpret_cast<const FriBidiChar*>(paragraph.data());
    _types.resize(paragraph.size());
    _brackets.resize(paragraph.size());
    _levels.resize(paragraph.size());
    fribidi_get_bidi_types(text, length, _types.data());
    fribidi_get_bracket_types(text, length, _types.data(), _brackets.data());
    // ON leaves the direction to the text; FriBiDi writes the one it resolved back into `base`,
    // which the return value reads.
    FriBidiParType base = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(_types.data(), _brackets.data(), length, &base, _levels.data()) == 0) {
        // Only fails when out of memory: keep the text readable in logical order.
        Log::Error("BidiResolver: FriBiDi could not resolve a paragraph; drawn left to right");
        std::fill(levels.begin(), levels.end(), BidiLevel{0});
        return 0;
    }
    for (size_t index = 0; index < paragraph.size(); ++index) levels[index] = static_cast<BidiLevel>(_levels[index]);
    return FRIBIDI_IS_RTL(base) ? 1 : 0;
}

// Levels 0 1 2 2 1 start as order 0 1 2 3 4. The pass for level 2 swaps the middle pair, giving 0
// 1 3 2 4, and the pass for level 1 reverses the last four, giving 0 4 2 3 1.
void VisualOrder(std::span<const BidiLevel> runLevels, std::vector<int>& order) {
    order.clear();
    for (size_t index = 0; index < runLevels.size(); ++index) order.push_back(static_cast<int>(index));
    if (runLevels.empty()) return;
    const BidiLevel highest = *std::max_element(runLevels.begin(), runLevels.end());
    // One above the highest level, so that the loop below does not run when no level is odd.
    BidiLevel lowestOdd = highest + 1;
    for (const BidiLevel level : runLevels)
        if (IsRightToLeft(level)) lowestOdd = std::min(lowestOdd, level);
    for (int level = highest; level >= lowestOdd; --level) {
        size_t start = 0;
        while (start < order.size()) {
            if (runLevels[order[start]] < level) {
                ++start;
                continue;
            }
            size_t end = start;
            while (end < order.size() && runLevels[order[end]] >= level) ++end;
            std::reverse(order.begin() + static_cast<ptrdiff_t>(start), order.begin() + static_cast<ptrdiff_t>(end));
            start = end;
        }
    }
}

}  // namespace Engine
