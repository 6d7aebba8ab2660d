// LoopInt cycling and UniqueRandomRange draws on seeded generators: every number once per
// cycle, no number twice in a row, and the ranges that hold no number.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "core/utils/LoopInt.h"
#include "core/utils/UniqueRandomRange.h"
#include "engine/Log.h"

using Tintora::Core::Utils::LoopInt;
using Tintora::Core::Utils::UniqueRandomRange;

namespace {

// Takes the loop by reference, so the caller's own counter moves on and a later call continues
// from there.
std::vector<int> Take(LoopInt& loop, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(loop.Value());
    return values;
}

// Advances the caller's range in the same way; successive calls can therefore cover successive
// cycles.
std::vector<int> Draw(UniqueRandomRange& range, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(range.GetUniqueRandom());
    return values;
}

TEST(LoopInt, CyclesThroughItsRange) {
    struct Case {
        int min, max;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {2, 4, {2, 3, 4, 2, 3, 4, 2}},
        {-3, 5, {0, 1, 2, 3, 4, 5, -3, -2}},  // starts at 0 inside the range
        {-5, -3, {-3, -5, -4, -3, -5}},       // max below 0: starts at max
        {7, 7, {7, 7, 7}},
        {INT_MAX - 1, INT_MAX, {INT_MAX - 1, INT_MAX, INT_MAX - 1}},  // no overflow past the largest int
    };
    // Each expected list runs past the end of its range where there is one, so the wrap is
    // covered: 2..4 gives 2, 3, 4 and then 2 again.
    for (const Case& c : cases) {
        LoopInt loop(c.min, c.max);
        EXPECT_EQ(Take(loop, static_cast<int>(c.expected.size())), c.expected) << c.min << ".." << c.max;
    }
}

TEST(LoopInt, ResetStartsAtMinAndCopiesCountOnTheirOwn) {
    LoopInt loop(-3, 5);
    EXPECT_EQ(loop.Value(), 0);
    // The copy is taken after one value was read, so it holds 1 as its next value. Resetting the
    // source must leave that alone.
    LoopInt copy = loop;
    loop.Reset();
    // Reset goes to min, -3, and not back to the 0 at which a new loop over this range starts.
    EXPECT_EQ(Take(loop, 2), (std::vector<int>{-3, -2}));
    EXPECT_EQ(copy.Value(), 1);
}

TEST(UniqueRandomRange, FirstCycleIsAPermutationAndNoNumberComesTwiceInARow) {
    struct Case {
        int min, count;
        uint32_t seed;
    };
    const Case cases[] = {{1, 3, 9}, {10, 5, 1}, {-4, 8, 42}, {0, 2, 7}, {100, 16, 1000}};
    for (const Case& c : cases) {
        UniqueRandomRange range(c.min, c.count);
        range.SetupSeed(c.seed);
        std::vector<int> first = Draw(range, c.count);
        // Order within a cycle is random, so the draws are sorted before the comparison. For min
        // 10 and count 5 the sorted cycle must be 10, 11, 12, 13, 14.
        std::sort(first.begin(), first.end());
        std::vector<int> expected(static_cast<size_t>(c.count));
        for (int i = 0; i < c.count; ++i) expected[static_cast<size_t>(i)] = c.min + i;
        EXPECT_EQ(first, expected) << "seed " << c.seed;

        // Sorting has lost the order of the first cycle, so the comparison of neighbours starts
        // with the first draw of the second.
        int previous = range.GetUniqueRandom();
        // Forty times the count crosses many cycle boundaries. Within a cycle numbers are distinct
        // anyway; a repeat could come where one cycle ends and the next begins.
        for (int i = 0; i < 40 * c.count; ++i) {
            const int value = range.GetUniqueRandom();
            EXPECT_TRUE(value >= c.min && value < c.min + c.count) << value;
            EXPECT_NE(value, previous) << "seed " << c.seed << " draw " << i;
            previous = value;
        }
    }
}

TEST(UniqueRandomRange, SameSeedSameDraws) {
    UniqueRandomRange a(0, 10), b(0, 10);
    a.SetupSeed(5);
    b.SetupSeed(5);
    EXPECT_EQ(Draw(a, 30), Draw(b, 30));
}

TEST(UniqueRandomRange, ResetInTheMiddleOfACycleListsEachNumberOnce) {
    UniqueRandomRange range(0, 4);
    range.SetupSeed(11);
    // Leaves the cycle partly used, so Reset has to start a full one: the next four draws must
    // again hold four different numbers.
    range.GetUniqueRandom();
    range.Reset();
    std::vector<int> cycle = Draw(range, 4);
    std::sort(cycle.begin(), cycle.end());
    // In sorted values equal numbers stand side by side, so finding no equal neighbours means
    // there is no duplicate.
    EXPECT_EQ(std::adjacent_find(cycle.begin(), cycle.end()), cycle.end());
}

TEST(UniqueRandomRange, RangesOfOneOrNoNumberGiveMin) {
    UniqueRandomRange one(6, 1);
    // With a single number the rule against repeats cannot hold, so the same one comes back each
    // time.
    EXPECT_EQ(Draw(one, 4), (std::vector<int>{6, 6, 6, 6}));
    for (int count : {0, -3}) {
        // The capture must exist before the range is constructed, so that a warning from the
        // constructor is caught too.
        Engine::LogCapture log;
        UniqueRandomRange none(6, count);
        EXPECT_EQ(Draw(none, 3), (std::vector<int>{6, 6, 6}));
        EXPECT_TRUE(log.Contains("UniqueRandomRange: a range needs at least one number, got a count of " +
                                 std::to_string(count) + "; it gives 6"));
        // One warning for three draws: the range does not complain again on each draw.
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    }
}

}  // namespace
