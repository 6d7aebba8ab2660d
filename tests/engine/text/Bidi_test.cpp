/*
 * Runs two tables through the bidirectional text code. The first resolves code points to embedding
 * levels and a paragraph base level; the second turns levels into the left-to-right drawing order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Bidi.h"

using namespace Engine;

TEST(BidiTest, ParagraphLevelsFollowTheFirstStrongCharacter) {
    struct Case {
        std::u32string text;
        BidiLevel base;
        std::vector<BidiLevel> levels;
    };
    const Case cases[] = {
        {U"ab 1", 0, {0, 0, 0, 0}},
        {U"\u05E9\u05DC 12", 1, {1, 1, 1, 2, 2}},  // Hebrew, then digits that read left to right
        {U"ab \u05E9\u05DC", 0, {0, 0, 0, 1, 1}},
        {U"12 \u0645\u0631", 1, {2, 2, 1, 1, 1}},  // no strong character before the Arabic
        {U"", 0, {}},
    };
    BidiResolver resolver;
    for (const Case& test : cases) {
        // No case expects 99, so an entry that Resolve leaves unwritten fails the comparison.
        std::vector<BidiLevel> levels(test.text.size(), 99);
        EXPECT_EQ(resolver.Resolve(test.text, levels), test.base) << test.levels.size();
        EXPECT_EQ(levels, test.levels) << test.levels.size();
    }
}

TEST(BidiTest, VisualOrderReversesRunsFromTheHighestLevelDown) {
    struct Case {
        std::vector<BidiLevel> levels;
        std::vector<int> order;
    };
    const Case cases[] = {
        {{0, 0}, {0, 1}},
        {{1, 1, 1}, {2, 1, 0}},
        {{0, 1, 1, 0}, {0, 2, 1, 3}},
        {{1, 2, 2, 1}, {3, 1, 2, 0}},  // left-to-right numbers inside right-to-left text
        {{0, 1, 2, 1, 0}, {0, 3, 2, 1, 4}},
        {{}, {}},
    };
    // Reused across cases on purpose: the empty last case passes only if the five entries of the
    // case before are cleared.
    std::vector<int> order;
    for (const Case& test : cases) {
        // For {1, 2, 2, 1}, reversing the level 2 run gives 0 2 1 3, then reversing everything at
        // level 1 or above gives 3 1 2 0.
        VisualOrder(test.levels, order);
        EXPECT_EQ(order, test.order) << test.levels.size();
    }
}
