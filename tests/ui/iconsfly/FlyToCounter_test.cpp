/*
 * Sends flights of icons from a price rect to a counter rect and checks what the counter's waiting
 * record is told, and when. The fixture adds the two rects to the shared flight setup and builds
 * flights whose callbacks write the time of the start, of each landing and of the finish into
 * lists. The service then plays the flight while the test steps frames until it is complete. The
 * flights that can't fly or are cut short must still finish and release the record.
 */
#include <gtest/gtest.h>

#include "ui/iconsfly/FlightTestSupport.h"
#include "ui/iconsfly/FlyToCounter.h"

using namespace Tintora::UiTests;

namespace {

class FlyToCounterTest : public FlightsTest {
protected:
    FlyToCounterTest() {
        // The two rects differ in size on purpose: an icon is 90 wide when it sets out and 40 when
        // it lands, so a test can tell which rect it took its size from.
        start = &RectAt("Price", {540.0f, 700.0f}, {90.0f, 90.0f});
        counter = &RectAt("Counter", {950.0f, 1850.0f}, {40.0f, 40.0f});
        service->IconsFinishedFlyingEvent().Subscribe([this] { ++finishedEvents; });
    }

    std::shared_ptr<FlyToCounter> Flight(int count, float delay = 0.5f, const std::string& icon = Coin) {
        // The flight is given the record the fixture holds at this moment, so a test that wants a
        // fresh one must replace it before calling this.
        auto flight = std::make_shared<FlyToCounter>(record, delay, icon, count, *start, *counter, Mark(starts),
                                                     FlightCallback{}, Mark(steps));
        RecordFinish(flight);
        return flight;
    }

    std::shared_ptr<RecordingWaitingData> record = std::make_shared<RecordingWaitingData>();
    Engine::SceneObject* start = nullptr;
    Engine::SceneObject* counter = nullptr;
    std::vector<double> steps;
    int finishedEvents = 0;
};

}  // namespace

TEST_F(FlyToCounterTest, ACountAboveTenShowsTenIcons) {
    auto flight = Flight(15, 0.5f);
    EXPECT_EQ(flight->IconCount(), FlyToCounter::MAX_COUNT);
    // The last term is 0.1 s for each icon shown: ten icons give 1.0 s and a total of 2.3 s, where
    // the fifteen asked for would have given 1.5 s.
    EXPECT_FLOAT_EQ(flight->GetFlyTime(), 0.5f + 0.8f + 1.0f);
    service->FlyIcon(flight);
    EXPECT_EQ(Containers().size(), 10u);
    for (Engine::SceneObject* container : Containers()) {
        EXPECT_EQ(container->GetRectTransform().sizeDelta, (Engine::Vector2{90.0f, 90.0f}));
    }
    ASSERT_TRUE(StepUntil([&] { return flight->IsComplete(); }));
    EXPECT_EQ(steps.size(), 10u);
    // The record hears one step for each icon that lands, not for each unit of the count.
    EXPECT_EQ(record->steps, 10);
}

TEST_F(FlyToCounterTest, IconsLeaveOneByOneAndTheFirstLandingStartsTheCounter) {
    constexpr int Count = 4;
    constexpr double Delay = 0.5;
    auto flight = Flight(Count, static_cast<float>(Delay));
    service->FlyIcon(flight);
    EXPECT_TRUE(starts.empty()) << "the motion begins once the icons exist";
    const std::vector<Engine::SceneObject*> containers = Containers();
    std::vector<Engine::RectTransform> rectsAtEnd;
    std::vector<Engine::Vector3> scalesAtEnd;
    // Rects and scales are copied by value here, because the container pointers may no longer be
    // valid when the stepping returns.
    atFinish = [&] {
        for (Engine::SceneObject* container : containers) {
            rectsAtEnd.push_back(container->GetRectTransform());
            scalesAtEnd.push_back(container->GetTransform().scale);
        }
    };
    frames.Step();
    ASSERT_EQ(starts.size(), 1u);
    // The top icon (the last container) pops in and leaves last; the others wait unseen.
    EXPECT_GT(containers.back()->GetTransform().scale.x, 0.0f);
    EXPECT_LT(containers.back()->GetTransform().scale.x, 1.0f);
    EXPECT_FALSE(containers.front()->GetComponent<IconContainer>()->IconRectTransform()->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return flight->IsComplete(); }));
    const double began = starts[0];
    ASSERT_EQ(steps.size(), static_cast<size_t>(Count));
    for (int i = 0; i < Count; ++i) {
        SCOPED_TRACE(i);
        // Landings are 0.1 s apart: 1.3, 1.4, 1.5 and 1.6 s after the motion began.
        EXPECT_NEAR(steps[static_cast<size_t>(i)] - began, Delay + 0.1 * i + 0.8, Frame + 1e-6);
    }
    EXPECT_EQ(record->starts, 1);
    EXPECT_EQ(record->steps, Count);
    EXPECT_EQ(record->cancels, 0);
    // The path's tween moves in the frame it is made, so it lands a frame before its 0.8 s.
    EXPECT_NEAR(record->time, 0.1 * Count + Frame, 1e-4) << "the counter runs until about the last landing";
    ASSERT_EQ(finishes.size(), 1u);
    // The flight closes one gap after the last landing: 0.5 + 0.4 + 0.8 = 1.7 s. Counted from the
    // first landing, a frame before 1.3 s, that is the 0.4 s plus a frame the counter was given.
    EXPECT_NEAR(finishes[0] - began, Delay + 0.1 * Count + 0.8, 1e-6);
    EXPECT_TRUE(completeAtFinish);
    ASSERT_EQ(rectsAtEnd.size(), static_cast<size_t>(Count));
    for (const Engine::RectTransform& rect : rectsAtEnd) {
        EXPECT_NEAR(rect.anchoredPosition.x, 950.0f - 540.0f, 1e-3f);
        EXPECT_NEAR(rect.anchoredPosition.y, 1850.0f - 960.0f, 1e-3f);
        EXPECT_EQ(rect.sizeDelta, (Engine::Vector2{40.0f, 40.0f}));
    }
    EXPECT_EQ(scalesAtEnd.back(), Engine::Vector3::One());
}

TEST_F(FlyToCounterTest, EachIconFollowsTheRectsWhereTheyAreWhenItLeaves) {
    auto flight = Flight(2, 0.0f);
    service->FlyIcon(flight);
    const std::vector<Engine::SceneObject*> containers = Containers();
    std::vector<Engine::Vector2> atEnd;
    atFinish = [&] {
        for (Engine::SceneObject* container : containers) atEnd.push_back(container->GetRectTransform().anchoredPosition);
    };
    // With no delay the second icon leaves 0.1 s after the first, so two frames fall between the
    // departures and the move below affects the second icon only.
    frames.Step(2);  // the first icon has left
    counter->GetRectTransform().anchoredPosition = {100.0f, 1700.0f};
    ASSERT_TRUE(StepUntil([&] { return flight->IsComplete(); }));
    ASSERT_EQ(atEnd.size(), 2u);
    EXPECT_NEAR(atEnd[0].x, 950.0f - 540.0f, 1e-3f);
    // Containers are in order of departure. The first ends at the counter's old place, x = 410
    // from the centre, the second at the new one, (-440, 740).
    EXPECT_NEAR(atEnd[1].x, 100.0f - 540.0f, 1e-3f);
    EXPECT_NEAR(atEnd[1].y, 1700.0f - 960.0f, 1e-3f);
}

TEST_F(FlyToCounterTest, AFlightThatCantFlyEndsAtOnceAndLetsTheCounterGo) {
    struct Case {
        const char* name;
        int count;
        const char* icon;
    };
    const Case cases[] = {{"no icons", 0, Coin}, {"negative count", -3, Coin}, {"missing icon", 3, "Icons/Missing"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record for each case keeps the cancel count from adding up over the cases.
        record = std::make_shared<RecordingWaitingData>();
        finishes.clear();
        finishedEvents = 0;
        auto flight = Flight(c.count, 0.5f, c.icon);
        service->FlyIcon(flight);
        // The limit of 0.1 s is well below the flight's delay of 0.5 s, so waiting out the delay
        // would fail the check.
        ASSERT_TRUE(StepUntil([&] { return finishedEvents == 1; }, 0.1));
        EXPECT_TRUE(flight->IsComplete());
        EXPECT_EQ(finishes.size(), 1u);
        EXPECT_EQ(record->cancels, 1) << "the counter shows its balance";
        EXPECT_EQ(record->starts, 0);
        EXPECT_EQ(LayerChildren(), 0u);
    }
}

TEST_F(FlyToCounterTest, AFlightCutShortStillReleasesTheCounter) {
    auto flight = Flight(3, 0.5f);
    service->FlyIcon(flight);
    // Five frames lie within the 0.5 s delay, so no icon has left yet.
    frames.Step(5);
    service->ClearAllFly();  // the icons are gone before any landed
    // Clearing removes the icons but doesn't complete the flight on the spot; it still needs
    // frames to reach its end, where the record is cancelled once instead of started.
    ASSERT_TRUE(StepUntil([&] { return flight->IsComplete(); }));
    EXPECT_EQ(record->starts, 0);
    EXPECT_EQ(record->cancels, 1);
    EXPECT_EQ(finishes.size(), 1u);
}

TEST_F(FlyToCounterTest, WithoutARecordOnlyTheStepCallbackRuns) {
    // The start and second callbacks are empty as well, so the flight has to get through all its
    // stages with nothing but the step callback to call.
    auto flight = std::make_shared<FlyToCounter>(nullptr, 0.2f, Coin, 1, *start, *counter, FlightCallback{},
                                                 FlightCallback{}, Mark(steps));
    service->FlyIcon(flight);
    ASSERT_TRUE(StepUntil([&] { return flight->IsComplete(); }));
    EXPECT_EQ(steps.size(), 1u);
}
