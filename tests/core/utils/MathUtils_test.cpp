// Percentages, curves, circle points, angle clamping, remapping and the draws that avoid the
// previous number, including the ranges that would otherwise never end.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/utils/MathUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"

using Engine::Vector2;
using Engine::Vector3;
using namespace Tintora::Core::Utils;

namespace {

// Compares within a small tolerance, since the curve arithmetic rounds and exact equality would be
// too strict.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST(MathUtils, Percentages) {
    EXPECT_EQ(GetPercent(0, 0.0f), 0.0f);
    // A total of zero would mean dividing by zero; the answer is 0 whatever the first argument is.
    EXPECT_EQ(GetPercent(5, 0.0f), 0.0f);
    EXPECT_EQ(GetPercent(1, 4.0f), 25.0f);
    // Ten percent of 200 is 20, added here and taken away in the next line.
    EXPECT_FLOAT_EQ(AddPercent(200.0f, 10.0f), 220.0f);
    EXPECT_FLOAT_EQ(SubtractPercent(200.0f, 10.0f), 180.0f);
    EXPECT_FLOAT_EQ(CalcPercentValue(200.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(CalcPercent(50.0f), 0.5f);
}

TEST(MathUtils, AbsoluteValues) {
    EXPECT_EQ(AbsVector({-1.0f, 2.0f, -3.0f}), (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(Abs(-7), 7);
    // The smallest int has no positive counterpart that fits in an int, so the result is held at
    // the largest one.
    EXPECT_EQ(Abs(std::numeric_limits<int>::min()), std::numeric_limits<int>::max());
}

TEST(MathUtils, ClampAngleWrapsOnceThenClamps) {
    struct Case {
        float angle, min, max, expected;
    };
    // One turn at most is added or removed: -400 + 360 = -40 is in range, while 800 - 360 = 440 is
    // still above 360 and is clamped to it. 370 becomes 10 before the limits are applied.
    const Case cases[] = {
        {-400.0f, -360.0f, 360.0f, -40.0f}, {800.0f, 0.0f, 360.0f, 360.0f}, {370.0f, 0.0f, 360.0f, 10.0f},
        {45.0f, 0.0f, 30.0f, 30.0f},        {-10.0f, 0.0f, 30.0f, 0.0f},   {20.0f, 0.0f, 30.0f, 20.0f},
        {20.0f, 30.0f, 0.0f, 30.0f},  // an upside-down range: below min wins, no undefined clamp
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
}

TEST(MathUtils, RemapIsLinearAndUnclamped) {
    EXPECT_FLOAT_EQ(Remap(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
    // 20 lies twice the source width from its start, so the result is twice the target width,
    // beyond its end.
    EXPECT_FLOAT_EQ(Remap(20.0f, 0.0f, 10.0f, 0.0f, 1.0f), 2.0f);
    // A source range may run downwards: (1 - 2) / (0 - 2) = 0.5, halfway to 10.
    EXPECT_FLOAT_EQ(Remap(1.0f, 2.0f, 0.0f, 0.0f, 10.0f), 5.0f);
}

TEST(MathUtils, RemapOfAnEmptySourceRangeGivesTheTargetStart) {
    Engine::LogCapture log;
    // With both source ends at 1 the formula would divide by zero, so the value is ignored and the
    // target start, 7, is returned.
    EXPECT_EQ(Remap(3.0f, 1.0f, 1.0f, 7.0f, 9.0f), 7.0f);
    EXPECT_TRUE(log.Contains("Remap: the source range is empty (1); giving the start of the target range"));
}

TEST(MathUtils, BezierQuadraticPoint) {
    // The middle point pulls the curve without lying on it: at t = 0.5 the weights are 0.25, 0.5
    // and 0.25, giving (1, 1) and not (1, 2). At t = 2 they are 1, -4 and 4, giving (4, -8).
    const Vector2 start{0.0f, 0.0f}, middle{1.0f, 2.0f}, end{2.0f, 0.0f};
    ExpectNear(GetBezierQuadraticPoint(start, middle, end, 0.0f), start);
    ExpectNear(GetBezierQuadraticPoint(start, middle, end, 1.0f), end);
    ExpectNear(GetBezierQuadraticPoint(start, middle, end, 0.5f), {1.0f, 1.0f});
    ExpectNear(GetBezierQuadraticPoint(start, middle, end, 2.0f), {4.0f, -8.0f});  // t is not clamped
}

TEST(MathUtils, BezierQuadraticPointsStepAlongTheCurve) {
    // 0.25 is exact in binary, so the sum hits 1 exactly and the end point is included: t = 0,
    // 0.25, 0.5, 0.75, 1.
    const auto quarters = GetBezierQuadraticPoints(0, 0, 1, 2, 2, 0, 0.25f);
    ASSERT_EQ(quarters.size(), 5u);
    ExpectNear(quarters[0], {0.0f, 0.0f});
    ExpectNear(quarters[2], {1.0f, 1.0f});
    ExpectNear(quarters[4], {2.0f, 0.0f});
    // 0.1 summed ten times is just above 1 in floats: the end is missed.
    EXPECT_EQ(GetBezierQuadraticPoints(0, 0, 1, 2, 2, 0, 0.1f).size(), 10u);
    // The first step already passes 1, so the start point alone is left.
    EXPECT_EQ(GetBezierQuadraticPoints(0, 0, 1, 2, 2, 0, 5.0f).size(), 1u);
}

TEST(MathUtils, BezierQuadraticPointsRefuseStepsThatNeverEnd) {
    // Not positive: the sum never passes 1. Far too small: the sum stalls once t's float
    // spacing passes the step, after millions of points.
    for (float step : {0.0f, -0.5f, std::numeric_limits<float>::quiet_NaN(), 1e-9f}) {
        Engine::LogCapture log;
        // A refused step gives an empty list, not even the start point, which sets it apart from
        // the oversized step above.
        EXPECT_TRUE(GetBezierQuadraticPoints(0, 0, 1, 1, 2, 0, step).empty()) << step;
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u) << step;
    }
    const size_t fine = GetBezierQuadraticPoints(0, 0, 1, 1, 2, 0, 0.001f).size();
    EXPECT_TRUE(fine == 1000u || fine == 1001u) << fine;  // whether 1 itself is reached is rounding
}

TEST(MathUtils, RandomCircle) {
    // Angles run clockwise from the positive y axis: 90 degrees lies at +x, and 180 degrees lies
    // straight below the centre. The centre's z plays no part.
    const Vector2 at90 = RandomCircle({0.0f, 0.0f, 5.0f}, 2.0f, 90.0f);
    EXPECT_NEAR(at90.x, 2.0f, 1e-5f);
    EXPECT_NEAR(at90.y, 0.0f, 1e-5f);
    const Vector2 at180 = RandomCircle({1.0f, 1.0f, 0.0f}, 1.0f, 180.0f);
    EXPECT_NEAR(at180.x, 1.0f, 1e-5f);
    EXPECT_NEAR(at180.y, 0.0f, 1e-5f);
    for (float angle : {0.0f, -30.0f}) {  // a random angle: still on the circle
        const Vector2 p = RandomCircle({1.0f, 2.0f, 0.0f}, 3.0f, angle);
        // The angle is unknown here, so the distance from the centre is checked instead of the
        // coordinates.
        EXPECT_NEAR(std::hypot(p.x - 1.0f, p.y - 2.0f), 3.0f, 1e-4f);
    }
}

TEST(MathUtils, UniqRandomNumberAvoidsThePreviousOne) {
    Engine::Random::Shared().InitState(7);
    for (int i = 0; i < 100; ++i) {
        // The upper bound is exclusive for ints: 0..2 without the previous 1 leaves 0 and 2. The
        // float form below may also return its upper bound.
        const int number = GetUniqRandomNumber(0, 3, 1);
        EXPECT_TRUE(number == 0 || number == 2);
        const float value = GetUniqRandomNumber(0.0f, 1.0f, 0.5f);
        EXPECT_TRUE(value >= 0.0f && value <= 1.0f && value != 0.5f);
    }
}

TEST(MathUtils, UniqRandomNumberOverARangeWithNoOtherNumberGivesMin) {
    // The range 4..5 holds the number 4 alone, and that is the previous one, so drawing until a
    // different number appears would never finish. The next two ranges hold no number at all.
    EXPECT_EQ(GetUniqRandomNumber(4, 5, 4), 4);
    EXPECT_EQ(GetUniqRandomNumber(4, 4, 4), 4);
    EXPECT_EQ(GetUniqRandomNumber(4, 2, 4), 4);
    EXPECT_EQ(GetUniqRandomNumber(2.5f, 2.5f, 2.5f), 2.5f);
}

}  // namespace
