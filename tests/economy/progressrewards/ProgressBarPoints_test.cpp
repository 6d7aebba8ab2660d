// The bar's geometry: markers kept apart from the ends and from each other, a fill that reaches
// every gift exactly at its threshold wherever its marker went, and the whole percent.

#include <gtest/gtest.h>

#include <vector>

#include "economy/progressrewards/ProgressBarPoints.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::BarSpacing;
using Economy::BoxPoint;

constexpr BarSpacing Bar{800.0f, 40.0f, 100.0f};

TEST(ProgressBarPoints, MarkersKeepTheirDistancesAndTheFillReachesEachGiftAtItsThreshold) {
    struct Case {
        std::vector<float> thresholds;
        std::vector<float> positions;
    };
    const Case cases[] = {
        {{0.25f, 0.5f, 0.75f}, {200.0f, 400.0f, 600.0f}},
        // Crowded at the start: each pushed right past its neighbour.
        {{0.02f, 0.1f, 0.15f, 0.9f}, {40.0f, 140.0f, 240.0f, 720.0f}},
        // Crowded at the end: the last stays off the end and pushes its neighbour left.
        {{0.88f, 0.99f}, {660.0f, 760.0f}},
        // One stage alone keeps off both ends.
        {{0.99f}, {760.0f}},
    };
    for (const Case& c : cases) {
        std::vector<BoxPoint> points = Economy::MakeBoxPoints(c.thresholds);
        Economy::PlaceBoxPoints(points, Bar);
        ASSERT_EQ(points.size(), c.thresholds.size() + 1);
        for (size_t i = 0; i < c.thresholds.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(points[i].PosX, c.positions[i]);
            EXPECT_NEAR(Economy::CountSliderValue(points, c.thresholds[i]), c.positions[i] / Bar.width, 0.001f);
        }
        EXPECT_FLOAT_EQ(Economy::CountSliderValue(points, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Economy::CountSliderValue(points, 1.0f), 1.0f);
    }
}

TEST(ProgressBarPoints, BetweenTwoGiftsTheFillMovesEvenly) {
    std::vector<BoxPoint> points = Economy::MakeBoxPoints({0.02f, 0.5f});
    Economy::PlaceBoxPoints(points, Bar);
    // From the first marker (0.05 of the bar, pushed off the start, at 2 %) to the second (0.5 at 50 %).
    EXPECT_NEAR(Economy::CountSliderValue(points, 0.26f), 0.05f + 0.5f * 0.45f, 0.001f);
    // From the last marker to the end.
    EXPECT_NEAR(Economy::CountSliderValue(points, 0.75f), 0.75f, 0.001f);
}

TEST(ProgressBarPoints, TheWholePercentIsRoundedDown) {
    const std::pair<float, int> cases[] = {{0.0f, 0}, {0.379f, 37}, {0.5f, 50}, {0.999f, 99}, {1.0f, 100}};
    for (const auto& [progress, percent] : cases) EXPECT_EQ(Economy::WholePercent(progress), percent) << progress;
}

}  // namespace
}  // namespace Tintora::EconomyTests
