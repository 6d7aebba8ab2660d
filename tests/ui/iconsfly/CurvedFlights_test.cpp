/*
 * Checks the curve arithmetic on its own, then sends coin and chest icons through the icons
 * service on stepped frames. Flights note their times in starts and finishes, and the tests
 * subtract the two to get a duration. A flight is complete before the service has stopped running,
 * so tests that fly several in turn wait for both and clear the lists between cases. Positions are
 * given as screen points and compared as layer points, which LayerPoint() converts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/utils/MathUtils.h"
#include "ui/iconsfly/CurrencyFlyIcon.h"
#include "ui/iconsfly/CurvedPath.h"
#include "ui/iconsfly/FlightTestSupport.h"
#include "ui/iconsfly/OpenRewardChestFly.h"

using namespace Tintora::UiTests;

namespace {

// Screen points of the tests: the layer's origin is the screen's centre (540, 960).
constexpr Engine::Vector2 StartPoint{300.0f, 500.0f};
// In layer units this is (360, 840), and the start point above is (-240, -460).
constexpr Engine::Vector2 CounterPoint{900.0f, 1800.0f};

class CurvedFlightsTest : public FlightsTest {
protected:
    CurvedFlightsTest() {
        // The small size and off-centre pivot are chosen to differ from the icon's own, so the
        // landing test can tell that the icon took them over.
        target = &RectAt("Counter", CounterPoint, {60.0f, 50.0f}, {0.25f, 0.75f});
        service->IconsFinishedFlyingEvent().Subscribe([this] { ++finishedEvents; });
    }

    // Builds a coin flight to the counter without starting it; the caller passes it to FlyIcon.
    // RecordFinish is applied here so that the finish hooks are in place before the flight can
    // end.
    std::shared_ptr<CurrencyFlyIcon> CoinFlight(bool top, Engine::Vector2 from = StartPoint,
                                                const std::string& icon = Coin) {
        auto flight = std::make_shared<CurrencyFlyIcon>(icon, from, top, CounterPoint, *target, Mark(starts),
                                                        Mark(finishes));
        RecordFinish(flight);
        return flight;
    }
    static Engine::Vector2 LayerPoint(Engine::Vector2 screen) { return {screen.x - 540.0f, screen.y - 960.0f}; }

    Engine::SceneObject* target = nullptr;
    int finishedEvents = 0;
};

void ExpectNear(Engine::Vector2 actual, Engine::Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace

// Three control points times a smoothness of 3 give nine samples. Their parameter runs from 0 to 1
// in eighths, so both ends are included. The middle one, k = 4, has t = 0.5 and lies at (50, 50),
// halfway up to the control point.
TEST(CurveSmootherTest, ThreePointsAndSmoothnessThreeSampleTheQuadraticCurveAtNinePoints) {
    const Engine::Vector2 controls[] = {{0.0f, 0.0f}, {50.0f, 100.0f}, {100.0f, 0.0f}};
    const std::vector<Engine::Vector2> points = CurveSmoother::MakeSmoothCurve(controls, 3.0f);
    ASSERT_EQ(points.size(), 9u);
    for (size_t k = 0; k < points.size(); ++k) {
        const float t = static_cast<float>(k) / 8.0f;
        ExpectNear(points[k], Tintora::Core::Utils::GetBezierQuadraticPoint(controls[0], controls[1], controls[2], t));
    }
    // Compared exactly, without a tolerance: the curve must begin and end on its outer control
    // points.
    EXPECT_EQ(points.front(), controls[0]);
    EXPECT_EQ(points.back(), controls[2]);
}

TEST(CurveSmootherTest, SmoothnessIsAtLeastOneAndRoundsHalvesToEven) {
    const Engine::Vector2 controls[] = {{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 0.0f}};
    struct Case {
        float smoothness;
        size_t points;
    };
    // The count is three points times the rounded smoothness. 2.5 rounds to 2 and gives 6, while
    // 3.5 rounds to 4 and gives 12. 0.2 and -4 are raised to 1 and give 3.
    for (const Case c : {Case{3.0f, 9}, Case{2.5f, 6}, Case{3.5f, 12}, Case{0.2f, 3}, Case{-4.0f, 3}}) {
        SCOPED_TRACE(c.smoothness);
        EXPECT_EQ(CurveSmoother::MakeSmoothCurve(controls, c.smoothness).size(), c.points);
    }
    EXPECT_TRUE(CurveSmoother::MakeSmoothCurve({}, 3.0f).empty()) << "no points, no curve";
    // A single control point leaves nowhere to go, so whatever samples come back must equal it.
    const Engine::Vector2 single[] = {{4.0f, 5.0f}};
    for (const Engine::Vector2 point : CurveSmoother::MakeSmoothCurve(single, 3.0f)) EXPECT_EQ(point, single[0]);
}

TEST(CurvedPathTest, TheStartPointsQuarterDecidesTheSideOfTheBend) {
    struct Case {
        Engine::Vector2 start;
        float sign;
    };
    // The sign is +1 when both coordinates are negative or neither is, and -1 otherwise. Zero
    // counts as not negative: (0, 5) gives +1, but (-3, 0) gives -1.
    const Case cases[] = {
        {{-10.0f, -20.0f}, 1.0f}, {{10.0f, 20.0f}, 1.0f}, {{0.0f, 0.0f}, 1.0f}, {{0.0f, 5.0f}, 1.0f},
        {{-10.0f, 20.0f}, -1.0f}, {{10.0f, -20.0f}, -1.0f}, {{-3.0f, 0.0f}, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start.x << "," << c.start.y);
        EXPECT_EQ(CurvedPath::SideSign(c.start), c.sign);
        // From the start straight up by 300: the midpoint pushed by 100 to the right for +1.
        const Engine::Vector2 control = CurvedPath::ControlPoint(c.start, {c.start.x, c.start.y + 300.0f});
        // For the start (-10, 20) the sign is -1, so the midpoint (-10, 170) is pushed left to
        // (-110, 170).
        ExpectNear(control, {c.start.x + 100.0f * c.sign, c.start.y + 150.0f});
    }
    // A path of no length has no direction to be pushed across, so the control point must stay on
    // the spot.
    ExpectNear(CurvedPath::ControlPoint({7.0f, 7.0f}, {7.0f, 7.0f}), {7.0f, 7.0f});
}

// For a top flight the finish comes 1.35 s after the motion begins, although GetFlyTime() reports
// 1.2 s; for any other flight both are 0.8 s. The cases with a time scale of 0 stop game time, and
// the flights must take just as long.
TEST_F(CurvedFlightsTest, ATopFlightLasts135SecondsAndAnyOtherOnePoint8InRealTime) {
    struct Case {
        bool top;
        double timeScale;
        double motionSeconds;
        float flyTime;
    };
    // At 0.01 s a frame, 1.35 s is 135 frames and 0.8 s is 80, which lets the durations be
    // compared to within a microsecond.
    frameSeconds = 0.01;  // every wait of these flights is a whole number of frames
    const Case cases[] = {{true, 1.0, 1.35, 1.2f}, {false, 1.0, 0.8, 0.8f}, {true, 0.0, 1.35, 1.2f}, {false, 0.0, 0.8, 0.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "top " << c.top << " scale " << c.timeScale);
        starts.clear();
        finishes.clear();
        completeAtFinish = true;  // the finish callback must set it to false
        frames.loop.FrameTime().SetTimeScale(c.timeScale);
        auto flight = CoinFlight(c.top);
        EXPECT_FLOAT_EQ(flight->GetFlyTime(), c.flyTime);
        service->FlyIcon(flight);
        // The start is noted inside FlyIcon, before any frame is stepped.
        ASSERT_EQ(starts.size(), 1u);
        ASSERT_TRUE(StepUntil([&] { return flight->IsComplete(); }));
        ASSERT_EQ(finishes.size(), 1u);
        // The motion begins once the icon exists, one frame after the flight starts.
        EXPECT_NEAR(finishes[0] - starts[0], frameSeconds + c.motionSeconds, 1e-6);
        EXPECT_FALSE(completeAtFinish) << "the finish callback still sees the flight in progress";
        // The service is still busy for a while after the finish callback. Waiting for it keeps
        // this flight from overlapping the next case.
        ASSERT_TRUE(StepUntil([&] { return !service->IsRunning(); }));
    }
}

TEST_F(CurvedFlightsTest, TheIconEndsExactlyOnTheTargetWithItsPivotAndSize) {
    auto flight = CoinFlight(false);
    service->FlyIcon(flight);
    ASSERT_EQ(Containers().size(), 1u);
    // A Ref turns empty once its object is destroyed, which the stepping condition below checks
    // before it reads the rect.
    const Engine::Ref<Engine::SceneObject> container = Containers()[0];
    ExpectNear(container->GetRectTransform().anchoredPosition, LayerPoint(StartPoint));
    EXPECT_EQ(container->GetRectTransform().sizeDelta, CurrencyFlyIcon::StartSize);
    Engine::RectTransform atEnd;
    // Copies the rect at the moment of the finish callback, because the container may be gone by
    // the time the stepping ends.
    atFinish = [&] { atEnd = container->GetRectTransform(); };
    bool bent = false;
    ASSERT_TRUE(StepUntil([&] {
        if (!container) return true;
        // Off the straight line from start to target: the path bends.
        const Engine::Vector2 d = CounterPoint - StartPoint;
        const Engine::Vector2 p = container->GetRectTransform().anchoredPosition - LayerPoint(StartPoint);
        // The cross product is zero on the straight line and grows with the distance from it. The
        // line here is about 1432 units long, so a value of 1000 means roughly 0.7 units off it.
        if (std::abs(d.x * p.y - d.y * p.x) > 1000.0f) bent = true;
        return flight->IsComplete();
    }));
    EXPECT_TRUE(bent);
    ExpectNear(atEnd.anchoredPosition, LayerPoint(CounterPoint));
    ExpectNear(atEnd.pivot, {0.25f, 0.75f});
    ExpectNear(atEnd.sizeDelta, {60.0f, 50.0f});
}

TEST_F(CurvedFlightsTest, AZeroLengthPathStillTakesItsTimeAndEnds) {
    // Start and target are the same point, so the duration can't be derived from the distance.
    auto flight = CoinFlight(false, CounterPoint);
    service->FlyIcon(flight);
    const Engine::Ref<Engine::SceneObject> container = Containers()[0];
    Engine::Vector2 atEnd;
    atFinish = [&] { atEnd = container->GetRectTransform().anchoredPosition; };
    ASSERT_TRUE(StepUntil([&] { return flight->IsComplete(); }));
    // One frame to create the icon, then the usual 0.8 s.
    EXPECT_NEAR(finishes[0] - starts[0], Frame + 0.8, 1e-6);
    ExpectNear(atEnd, LayerPoint(CounterPoint));
    ASSERT_TRUE(StepUntil([&] { return finishedEvents == 1; }));
}

TEST_F(CurvedFlightsTest, AnIconThatCantBeCreatedEndsTheFlightAtOnce) {
    auto flight = CoinFlight(true, StartPoint, "Icons/Missing");
    service->FlyIcon(flight);
    // The limit of 0.1 s is far below the 1.35 s of a top flight, so waiting out the motion would
    // fail here.
    ASSERT_TRUE(StepUntil([&] { return finishedEvents == 1; }, 0.1));
    // The finish callback still runs, and just once, so whoever waits for the icon is released
    // even though none appeared.
    EXPECT_EQ(finishes.size(), 1u);
    EXPECT_TRUE(flight->IsComplete());
    EXPECT_TRUE(log.ContainsSubstring("CurrencyFlyIcon: an icon could not be created"));
}

TEST_F(CurvedFlightsTest, TheChestStartsAsLargeAsItsStartRectAndEndsAsLargeAsItsSlot) {
    frameSeconds = 0.01;  // the landing's waits are whole numbers of frames
    struct Case {
        bool top;
        double motionSeconds;
    };
    // The chest keeps the same times as the coin, with and without the top flag.
    for (const Case c : {Case{true, 1.35}, Case{false, 0.8}}) {
        SCOPED_TRACE(c.top);
        starts.clear();
        finishes.clear();
        Engine::SceneObject& cell = RectAt("Cell", {200.0f, 300.0f}, {150.0f, 140.0f});
        Engine::SceneObject& slot = RectAt("Slot", {540.0f, 1500.0f}, {400.0f, 380.0f}, {0.5f, 0.0f});
        auto flight = std::make_shared<OpenRewardChestFly>(Chest, c.top, cell, slot, Mark(starts), Mark(finishes));
        EXPECT_FLOAT_EQ(flight->GetFlyTime(), c.top ? 1.2f : 0.8f);
        // Moving the rects after building the flight does not move its end points.
        slot.GetRectTransform().anchoredPosition = {100.0f, 100.0f};
        service->FlyIcon(flight);
        // The newest container is the last in the list.
        const Engine::Ref<Engine::SceneObject> copy = Containers().back();
        EXPECT_EQ(copy->GetRectTransform().sizeDelta, (Engine::Vector2{150.0f, 140.0f}));
        ExpectNear(copy->GetRectTransform().anchoredPosition, LayerPoint({200.0f, 300.0f}));
        Engine::RectTransform atEnd;
        // Replaces the callback given to the constructor, so it has to note the finish time itself
        // as well as copy the rect.
        flight->CallbackOnFinish = [&] {
            finishes.push_back(Now());
            atEnd = copy->GetRectTransform();
        };
        ASSERT_TRUE(StepUntil([&] { return flight->IsComplete(); }));
        EXPECT_NEAR(finishes[0] - starts[0], frameSeconds + c.motionSeconds, 1e-6);
        ExpectNear(atEnd.sizeDelta, {400.0f, 380.0f});
        // The end is the slot's place when the flight was built, not the (100, 100) it was moved
        // to.
        ExpectNear(atEnd.anchoredPosition, LayerPoint({540.0f, 1500.0f}));
        ASSERT_TRUE(StepUntil([&] { return !service->IsRunning(); }));
    }
}

TEST_F(CurvedFlightsTest, AChestWhoseStartRectIsGoneEndsAtOnce) {
    // Left empty on purpose: to the flight it looks like an object that has been destroyed.
    Engine::Ref<Engine::SceneObject> gone;
    auto flight = std::make_shared<OpenRewardChestFly>(Chest, false, gone, *target, Mark(starts), Mark(finishes));
    service->FlyIcon(flight);
    // Ends within 0.1 s instead of the 0.8 s of this kind of flight, with the finish callback
    // still run once.
    ASSERT_TRUE(StepUntil([&] { return finishedEvents == 1; }, 0.1));
    EXPECT_EQ(finishes.size(), 1u);
    EXPECT_TRUE(flight->IsComplete());
}
