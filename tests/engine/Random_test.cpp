/*
 * Checks the random generator for repeatable output, for bounds and for a roughly even spread.
 * Fixed seeds make the statistical checks give the same result on every run. The tests share one
 * helper that draws raw numbers and so moves the given generator forward.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include "engine/Random.h"

using namespace Engine;

namespace {

constexpr int Draws = 20'000;

std::vector<uint32_t> FirstNumbers(Random& random, int count) {
    std::vector<uint32_t> numbers;
    for (int i = 0; i < count; ++i) numbers.push_back(random.NextUInt32());
    return numbers;
}

}  // namespace

TEST(Random, ASeedGivesTheSameNumbersEverywhere) {
    // Pinned output of xoshiro128** seeded through splitmix64 (checked against the reference
    // algorithms): a seed must give these numbers on every platform.
    Random random(12345);
    EXPECT_EQ(FirstNumbers(random, 4), (std::vector<uint32_t>{2314518269u, 2498321016u, 2055377852u, 4042509560u}));

    Random again(12345);
    Random other(12346);
    // The four draws above moved this generator on. Seeding it again must bring it back to the
    // start, level with a newly built one.
    random.InitState(12345);
    const auto expected = FirstNumbers(random, 64);
    EXPECT_EQ(FirstNumbers(again, 64), expected);
    EXPECT_NE(FirstNumbers(other, 64), expected);

    Random::Shared().InitState(12345);
    EXPECT_EQ(FirstNumbers(Random::Shared(), 64), expected);
    EXPECT_EQ(&Random::Shared(), &Random::Shared());
}

TEST(Random, RangeIntStaysInItsHalfOpenRangeAndReachesEveryValue) {
    Random random(7);
    std::array<int, 6> seen{};
    for (int i = 0; i < Draws; ++i) {
        const int value = random.RangeInt(-2, 4);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 4);
        // RangeInt(-2, 4) can give -2 to 3, six values, and adding 2 maps them to the indexes 0 to
        // 5.
        ++seen[static_cast<size_t>(value + 2)];
    }
    // In whole numbers the limit is 20000 / 6 = 3333, times 9 = 29997, divided by 10 = 2999, so
    // each value must turn up at least 3000 times.
    for (int count : seen) EXPECT_GT(count, Draws / 6 * 9 / 10);  // roughly uniform

    EXPECT_EQ(random.RangeInt(5, 5), 5);
    // An empty or reversed range gives the first bound and not an error.
    EXPECT_EQ(random.RangeInt(5, 3), 5);
    EXPECT_EQ(random.RangeInt(5, 6), 5);
    for (int i = 0; i < 1000; ++i) {
        // The width of this range does not fit in an int, so a plain signed subtraction of the
        // bounds would overflow.
        const int wide = random.RangeInt(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
}

TEST(Random, FloatsIncludeBothEnds) {
    Random random(99);
    double sum = 0;
    for (int i = 0; i < Draws; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        sum += value;
        const float ranged = random.RangeFloat(-1.5f, 2.5f);
        ASSERT_GE(ranged, -1.5f);
        ASSERT_LE(ranged, 2.5f);
        // Unlike RangeInt, reversed bounds still span the whole interval between them.
        const float reversed = random.RangeFloat(3.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 3.0f);
        // The width, 6e38, is beyond the largest float (about 3.4e38), so computing max - min in
        // float would give infinity.
        const float huge = random.RangeFloat(-3e38f, 3e38f);
        ASSERT_GE(huge, -3e38f);
        ASSERT_LE(huge, 3e38f);
    }
    // The mean of 20000 even draws strays from 0.5 by about 0.002 as a rule, so 0.02 leaves wide
    // room.
    EXPECT_NEAR(sum / Draws, 0.5, 0.02);
    EXPECT_EQ(random.RangeFloat(2.0f, 2.0f), 2.0f);
}
