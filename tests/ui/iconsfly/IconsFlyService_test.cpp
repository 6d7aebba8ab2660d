/*
 * Drives the flight service frame by frame with flights whose end the test decides, and checks
 * when runs start, when queued flights begin and when a run is over. FlyIcon hands a
 * ScriptedFlight to the service, whose Play makes its containers and then stays suspended until
 * the test sets release. The fixture counts the started and finished events and takes a snapshot
 * of the layer inside the finished handler, because the state at that moment is what matters.
 * Frames pass only through Step and StepUntil, so an expectation placed right after FlyIcon shows
 * what happened before it returned.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "core/services/ServiceLocator.h"
#include "engine/tasks/TaskWaits.h"
#include "ui/iconsfly/FlightTestSupport.h"

using namespace Tintora::UiTests;

namespace {

// A flight that plays until the test lets it end (or fail), making its containers at once.
class ScriptedFlight final : public FlightControllerBase {
public:
    explicit ScriptedFlight(std::shared_ptr<TriggerConditionBase> condition = {})
        : FlightControllerBase(std::move(condition)) {}

    float GetFlyTime() const override { return FlyTime; }
    // The part up to WaitUntil makes the containers and raises the start; the rest waits for
    // release. Both throws come before InvokeFinish and SetIsComplete, so a failing flight has
    // reported neither its finish nor its completion by itself.
    Engine::Task<void> Play(IconContainerFactory getContainer) override {
        ++plays;
        for (int i = 0; i < containersToMake; ++i) containers.emplace_back(*getContainer().ContainerRectTransform());
        InvokeStart();
        // Thrown only after the containers exist, so there is something to tidy up in this case
        // too.
        if (failAtOnce) throw std::runtime_error("scripted failure");
        std::function<bool()> released = [this] { return release; };
        co_await Engine::Tasks::WaitUntil(released);
        if (failOnRelease) throw std::runtime_error("scripted failure");
        InvokeFinish();
        SetIsComplete(true);
    }

    int plays = 0;
    int containersToMake = 1;
    bool release = false;
    bool failAtOnce = false;
    bool failOnRelease = false;
    std::vector<Engine::Ref<Engine::SceneObject>> containers;
};

class IconsFlyServiceTest : public FlightsTest {
protected:
    IconsFlyServiceTest() {
        service->IconsStartedFlyingEvent().Subscribe([this] { ++startedEvents; });
        service->IconsFinishedFlyingEvent().Subscribe([this] {
            ++finishedEvents;
            layerChildrenAtFinish = LayerChildren();
            flightsAtFinish = service->FlightsInProgress().size();
        });
    }

    std::shared_ptr<ScriptedFlight> Flight(std::shared_ptr<TriggerConditionBase> condition = {}) {
        auto flight = std::make_shared<ScriptedFlight>(std::move(condition));
        // One counter serves all flights made here, so a test that reads it has to reset it or use
        // a single flight.
        flight->CallbackOnFinish = [this] { ++finishCallbacks; };
        return flight;
    }

    int startedEvents = 0;
    int finishedEvents = 0;
    int finishCallbacks = 0;
    // Neither snapshot is 0 until the finished handler has written it, so a check against 0 also
    // proves that the handler ran.
    size_t layerChildrenAtFinish = 99;
    size_t flightsAtFinish = 99;
};

}  // namespace

TEST_F(IconsFlyServiceTest, TheFirstFlightStartsItsRunBeforeFlyIconReturns) {
    auto flight = Flight();
    bool startedBeforeFlight = false;
    // plays is still 0 here only if the event is raised before Play is called.
    service->IconsStartedFlyingEvent().Subscribe([&] { startedBeforeFlight = flight->plays == 0; });
    service->FlyIcon(flight);
    EXPECT_EQ(startedEvents, 1);
    EXPECT_TRUE(startedBeforeFlight);
    EXPECT_EQ(flight->plays, 1);
    EXPECT_TRUE(service->IsRunning());
    EXPECT_EQ(LayerChildren(), 1u) << "its container is in the icon layer";
}

TEST_F(IconsFlyServiceTest, TheNextFlightWaitsForItsConditionFromTheNextFrameOn) {
    struct Case {
        const char* name;
        std::shared_ptr<TriggerConditionBase> condition;
        bool startsBeforeTheFirstEnds;
    };
    const Case cases[] = {
        {"WithoutWaiting", std::make_shared<WithoutWaiting>(), true},
        {"PreviousMustFinish", std::make_shared<PreviousMustFinish>(), false},
    };
    // Both cases share one service, so a case ends only when its run is over. Otherwise the second
    // case would join the first run and the totals of 2 below would not hold.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto first = Flight();
        auto second = Flight(c.condition);
        service->FlyIcon(first);
        service->FlyIcon(second);
        EXPECT_EQ(second->plays, 0) << "two flights never start in one frame";
        frames.Step(3);
        EXPECT_EQ(second->plays, c.startsBeforeTheFirstEnds ? 1 : 0);
        // With PreviousMustFinish this lets the second flight start; with WithoutWaiting it has
        // started already and must not be played again.
        first->release = true;
        frames.Step(2);
        EXPECT_EQ(second->plays, 1);
        second->release = true;
        ASSERT_TRUE(StepUntil([&] { return !service->IsRunning(); }));
    }
    EXPECT_EQ(startedEvents, 2) << "one run per case";
    EXPECT_EQ(finishedEvents, 2);
}

TEST_F(IconsFlyServiceTest, AFlightQueuedWhileTheRunDrainsJoinsItAndKeepsItsCondition) {
    auto first = Flight();
    service->FlyIcon(first);
    // The first flight has left the queue by now, but as long as it is unreleased it keeps the run
    // open, so the next FlyIcon adds to that run instead of starting another.
    frames.Step(2);
    auto free = Flight();
    service->FlyIcon(free);
    EXPECT_EQ(free->plays, 0);
    frames.Step();
    EXPECT_EQ(free->plays, 1);
    // The condition looks at the flight started just before, which is free and not first:
    // releasing free is enough to start this one while first still flies.
    auto waiting = Flight(std::make_shared<PreviousMustFinish>());
    service->FlyIcon(waiting);
    frames.Step(3);
    EXPECT_EQ(waiting->plays, 0) << "the flight started last is still flying";
    free->release = true;
    frames.Step();
    EXPECT_EQ(waiting->plays, 1);
    first->release = waiting->release = true;
    ASSERT_TRUE(StepUntil([&] { return finishedEvents > 0; }));
    EXPECT_EQ(startedEvents, 1);
    EXPECT_EQ(finishedEvents, 1);
}

TEST_F(IconsFlyServiceTest, TheFinishedEventComesAfterEveryFlightAndAnEmptiedLayer) {
    auto first = Flight();
    first->containersToMake = 3;
    auto second = Flight();
    service->FlyIcon(first);
    service->FlyIcon(second);
    frames.Step(2);
    // Three containers from the first flight and one from the second, which has started on a later
    // frame.
    EXPECT_EQ(LayerChildren(), 4u);
    first->release = true;
    frames.Step(3);
    EXPECT_EQ(finishedEvents, 0) << "the second flight is still flying";
    second->release = true;
    ASSERT_TRUE(StepUntil([&] { return finishedEvents > 0; }));
    EXPECT_EQ(finishedEvents, 1);
    EXPECT_EQ(layerChildrenAtFinish, 0u);
    EXPECT_EQ(flightsAtFinish, 0u);
    EXPECT_FALSE(service->IsRunning());
}

TEST_F(IconsFlyServiceTest, AFlightQueuedByAFinishedHandlerStartsARunOfItsOwn) {
    auto late = Flight();
    bool queued = false;
    // The flag keeps the handler from queuing late again when late's own run finishes, which would
    // start run after run.
    service->IconsFinishedFlyingEvent().Subscribe([&] {
        if (queued) return;
        queued = true;
        service->FlyIcon(late);
    });
    auto first = Flight();
    // Released before it starts, so it does not hold its run open and late can be playing within
    // two frames.
    first->release = true;
    service->FlyIcon(first);
    frames.Step(2);
    EXPECT_EQ(late->plays, 1) << "it does not wait for another FlyIcon";
    EXPECT_EQ(startedEvents, 2);
    late->release = true;
    ASSERT_TRUE(StepUntil([&] { return finishedEvents == 2; }));
    EXPECT_FALSE(service->IsRunning());
}

TEST_F(IconsFlyServiceTest, AFailingFlightIsEndedSoItsRunStillFinishes) {
    struct Case {
        const char* name;
        bool failAtOnce;
    };
    // failOnRelease is set in both cases, but with failAtOnce the earlier throw is reached first,
    // before the flight waits.
    for (const Case c : {Case{"at once", true}, Case{"later", false}}) {
        SCOPED_TRACE(c.name);
        // If the first case's count were kept, StepUntil would have nothing to wait for in the
        // second.
        finishedEvents = finishCallbacks = 0;
        log.Clear();
        auto flight = Flight();
        flight->failAtOnce = c.failAtOnce;
        flight->failOnRelease = true;
        flight->release = true;
        service->FlyIcon(flight);
        ASSERT_TRUE(StepUntil([&] { return finishedEvents > 0; }));
        // Play threw before it could finish or complete the flight, so this state and the one
        // callback come from outside Play.
        EXPECT_TRUE(flight->IsComplete());
        EXPECT_EQ(finishCallbacks, 1);
        EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 1u) << "the failure is logged whole";
        EXPECT_EQ(layerChildrenAtFinish, 0u);
    }
}

TEST_F(IconsFlyServiceTest, ATemporaryLayerLivesUnderTheCustomParentWhileItsFlightPlays) {
    struct Case {
        const char* name;
        bool fails;
    };
    for (const Case c : {Case{"succeeds", false}, Case{"fails", true}}) {
        SCOPED_TRACE(c.name);
        Engine::SceneObject& popup = RectAt(std::string("Popup ") + c.name, {300, 400});
        auto flight = Flight();
        flight->CustomContainerParent = popup;
        flight->failOnRelease = c.fails;
        service->FlyIcon(flight);
        // The popup holds the temporary layer and that layer holds the container, so the popup has
        // one child and the shared icon layer none.
        ASSERT_EQ(popup.ChildCount(), 1u);
        Engine::SceneObject& layer = *popup.Child(0);
        ASSERT_EQ(flight->containers.size(), 1u);
        EXPECT_EQ(flight->containers[0]->Parent(), &layer);
        EXPECT_EQ(LayerChildren(), 0u);
        // Created at the icon layer's origin, the screen's centre.
        const Engine::Vector3 origin = RectWorldPosition(layer);
        // The popup was placed at (300, 400), so these values show that the layer does not take
        // its position from its parent.
        EXPECT_NEAR(origin.x, 540.0f, 1e-3f);
        EXPECT_NEAR(origin.y, 960.0f, 1e-3f);
        frames.Step(3);
        EXPECT_EQ(popup.ChildCount(), 1u);
        flight->release = true;
        ASSERT_TRUE(StepUntil([&] { return popup.ChildCount() == 0; }, 0.2));
    }
}

TEST_F(IconsFlyServiceTest, AFlightQueuedByAStartedHandlerJoinsTheRunThatIsStarting) {
    auto joining = Flight();
    // Runs inside FlyIcon(first), while first is still queued. The check of plays keeps joining
    // from being queued again once it has flown.
    service->IconsStartedFlyingEvent().Subscribe([&] {
        if (joining->plays == 0 && service->QueuedCount() > 0) service->FlyIcon(joining);
    });
    auto first = Flight();
    service->FlyIcon(first);
    EXPECT_EQ(startedEvents, 1) << "no second run begins inside the first";
    EXPECT_EQ(first->plays, 1);
    EXPECT_EQ(joining->plays, 0);
    frames.Step();
    EXPECT_EQ(joining->plays, 1);
    first->release = joining->release = true;
    ASSERT_TRUE(StepUntil([&] { return finishedEvents > 0; }));
    EXPECT_EQ(startedEvents, 1);
    EXPECT_EQ(finishedEvents, 1);
}

TEST_F(IconsFlyServiceTest, ANullFlightIsRefused) {
    service->FlyIcon(nullptr);
    EXPECT_TRUE(log.Contains("IconsFlyService: FlyIcon refused: the flight is null"));
    EXPECT_EQ(startedEvents, 0);
}

TEST_F(IconsFlyServiceTest, PositionsAreIconLayerPointsOfScreenPoints) {
    EXPECT_EQ(Tintora::Core::ServiceLocator::Get<IIconsFlyService>(), service);
    // The layer's origin is the centre of the 1080 x 1920 screen, so that screen point maps to (0,
    // 0).
    const Engine::Vector2 centre = service->GetRealRectPosition({540.0f, 960.0f, 0.0f});
    EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-3f);
    Engine::SceneObject& counter = RectAt("Counter", {1000.0f, 1800.0f}, {80, 80}, {0.0f, 0.0f});
    // With a rectangle given, the result is relative to it: (1010 - 1000, 1830 - 1800) = (10, 30).
    const Engine::Vector2 inCounter = service->GetRealRectPosition({1010.0f, 1830.0f, 0.0f}, &counter);
    EXPECT_NEAR(inCounter.x, 10.0f, 1e-3f);
    EXPECT_NEAR(inCounter.y, 30.0f, 1e-3f);

    // Zero is the answer as long as no target transform is set.
    EXPECT_EQ(service->GetDefaultTargetPosition(), Engine::Vector3::Zero());
    service->defaultTargetTransform = counter;
    const Engine::Vector3 target = service->GetDefaultTargetPosition();
    EXPECT_NEAR(target.x, 1000.0f, 1e-3f);
    EXPECT_NEAR(target.y, 1800.0f, 1e-3f);
}

TEST_F(IconsFlyServiceTest, ClearAllFlyEmptiesTheLayerAndLetsTheRunEnd) {
    auto flight = Flight();
    flight->containersToMake = 2;
    service->FlyIcon(flight);
    frames.Step();
    // The flight is still waiting for its release, so the run that ends below does not end because
    // the flight did.
    service->ClearAllFly();
    ASSERT_TRUE(StepUntil([&] { return finishedEvents > 0; }, 0.2));
    EXPECT_EQ(LayerChildren(), 0u);
    // The flight itself still ends in its own time.
    flight->release = true;
    frames.Step(2);
    EXPECT_EQ(finishCallbacks, 1);
}

TEST_F(IconsFlyServiceTest, TheTimerCountsGameTimeDownToItsEnd) {
    auto flight = Flight();
    flight->FlyTime = 0.5f;
    flight->StartTimer().Forget();
    EXPECT_FLOAT_EQ(flight->GetTimeLeft(), 0.5f);
    // Ten frames take 0.2 s, which leaves 0.5 - 0.2 = 0.3 s and a progress of 0.2 / 0.5 = 0.4.
    frames.Step(10);
    EXPECT_NEAR(flight->GetTimeLeft(), 0.3f, 1e-4f);
    EXPECT_NEAR(flight->GetProgress(), 0.4f, 1e-4f);
    frames.loop.FrameTime().SetTimeScale(0.0);
    frames.Step(10);
    EXPECT_NEAR(flight->GetTimeLeft(), 0.3f, 1e-4f) << "game time stands still";
    frames.loop.FrameTime().SetTimeScale(1.0);
    // Another 0.4 s goes past the remaining 0.3 s: the time left may drop below zero, but progress
    // stops at 1.
    frames.Step(20);
    EXPECT_LE(flight->GetTimeLeft(), 0.0f);
    EXPECT_FLOAT_EQ(flight->GetProgress(), 1.0f);

    auto instant = Flight();
    // A fly time of 0 has to give a progress of 0, not the undefined result of dividing 0 by 0.
    instant->FlyTime = 0.0f;
    instant->StartTimer().Forget();
    EXPECT_FLOAT_EQ(instant->GetProgress(), 0.0f);
    EXPECT_FLOAT_EQ(instant->GetTimeLeft(), 0.0f);
}
