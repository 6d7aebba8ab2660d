/*
 * Runs the UI fly effects in a stepped loop and checks when their copies leave, land and vanish,
 * and where they are on the way. The fixture puts a start and an end marker on one canvas and
 * gives each effect a canvas of its own, so positions are compared after moving the marker points
 * into centre-based units. Two builders cover the two parameter types, and a small wrapper of
 * function objects lets one test body run on every component. Events are heard through the
 * effect's own sources and, separately, through a component on the end marker. A test has to
 * listen before it starts a flight, because event times count from the moment of listening.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "core/utils/MathUtils.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/ui/RectMath.h"
#include "support/SteppedLoop.h"
#include "ui/UiBuild.h"
#include "ui/iconsfly/FlyElementsEffects.h"
#include "ui/iconsfly/FlyUIElementEffects.h"

using namespace Tintora::UI;

namespace {

// Every timed wait is a whole number of these frames, and an event is only seen on a frame, hence
// the tolerance of one frame plus a rounding margin in the timing checks.
constexpr double Frame = 0.01;
// At the reference resolution the canvases have scale 1: their units are screen pixels.
constexpr Engine::Vector2 ScreenSize{1080.0f, 1920.0f};

// Keeps every arrival message it hears.
class ArrivalJournal final : public Engine::Component, public IElementsFlyCompleteMessage {
public:
    // Unlike the index in the effects' arrival event, current counts from 1, so the last of ten
    // copies is heard as {10, 10}.
    void ElementFlyComplete(int current, int total) override { messages.push_back({current, total}); }
    std::vector<std::pair<int, int>> messages;
};

// What one effect reported, with the real time of each event since the start.
struct Journal {
    std::vector<double> departures;
    std::vector<int> departed;
    std::vector<int> arrived;
    std::vector<double> ends;
};

// One effect of either family behind one face, so each test runs on every component.
struct EffectUnderTest {
    const char* name = "";
    Engine::Component* component = nullptr;
    std::function<void(int, bool)> start;
    std::function<bool()> isFlying;
    std::function<void()> clear;
    // These point at sources owned by the component, so they may be used only while its scene
    // object exists.
    Engine::EventSource<int, int>* departures = nullptr;
    Engine::EventSource<int, int>* arrivals = nullptr;
    Engine::EventSource<>* ends = nullptr;
};

class FlyEffectsTest : public ::testing::Test {
protected:
    static constexpr Engine::Vector2 StartPoint{200.0f, 100.0f};
    static constexpr Engine::Vector2 EndPoint{800.0f, 900.0f};

    FlyEffectsTest() {
        frames.loop.Ui().SetScreen({ScreenSize});
        markers = &frames.Create("Markers");
        Build::RootCanvas(*markers, 0);
        startMarker = &Build::Placed(*markers, "Start", {0.0f, 0.0f}, StartPoint, {10.0f, 10.0f});
        endMarker = &Build::Placed(*markers, "End", {0.0f, 0.0f}, EndPoint, {10.0f, 10.0f});
        // Arrival messages go to the object a flight is aimed at. All effects here share this
        // marker, so one journal hears them all and has to be cleared between effects.
        journal = &endMarker->AddComponent<ArrivalJournal>();
        // The canvases need a frame to take the screen's size; before it the marker positions
        // can't be relied on.
        frames.Step();
    }

    // Used as the copy factory of both families. It makes the copy in the middle of its parent, so
    // a copy found at the start marker was moved there by the effect.
    static Engine::SceneObject& Star(Engine::SceneObject& parent) {
        return Build::Placed(parent, "Star", {0.5f, 0.5f}, {}, {10.0f, 10.0f});
    }
    // The effect's object: a canvas of its own over the screen, fitted to it by one frame.
    Engine::SceneObject& EffectObject(const char* name) {
        Engine::SceneObject& object = frames.Create(name);
        Build::RootCanvas(object, 10);
        frames.Step(1, Frame);
        return object;
    }
    // The families take the same settings through different types: here the target is flyTarget in
    // the editable parameters, in the newer family it is endTarget in the default ones.
    template <class Effect>
    Effect& OlderFamily(const char* name, float duration, float spread) {
        auto& effect = EffectObject(name).AddComponent<Effect>();
        FlyTweenParameters& parameters = effect.EditFlyParameters();
        parameters.startTarget = *startMarker;
        parameters.flyTarget = *endMarker;
        parameters.flyElementTemplate = &Star;
        parameters.duration = duration;
        parameters.elementInsertTimeMultipler = spread;
        return effect;
    }
    template <class Effect>
    Effect& NewerFamily(const char* name, float duration, float spread) {
        auto& effect = EffectObject(name).AddComponent<Effect>();
        FlyBaseTweenParams& parameters = effect.DefaultParams();
        parameters.startTarget = *startMarker;
        parameters.endTarget = *endMarker;
        parameters.flyElementTemplate = &Star;
        parameters.duration = duration;
        parameters.elementInsertTimeMultipler = spread;
        return effect;
    }
    template <class Effect>
    static EffectUnderTest Face(const char* name, Effect& effect) {
        EffectUnderTest face;
        face.name = name;
        face.component = &effect;
        face.start = [&effect](int count, bool force) { effect.StartFly(count, force); };
        face.isFlying = [&effect] { return effect.IsFlying(); };
        // The way to drop an effect's copies has two names. The choice is made at compile time
        // from what the component offers, so a component needs only one of them.
        if constexpr (requires { effect.ClearPool(); }) {
            face.clear = [&effect] { effect.ClearPool(); };
        } else {
            face.clear = [&effect] { effect.ClearAll(); };
        }
        face.departures = &effect.OnFlyElementStart();
        face.arrivals = &effect.OnElementFlyComplete();
        face.ends = &effect.OnFlyTweenComplete();
        return face;
    }
    // Every component, with the given timing.
    std::vector<EffectUnderTest> AllEffects(float duration, float spread) {
        // The list is built in full before any test body runs, and each entry steps a frame for
        // its canvas. All the effects then exist side by side, but a test starts them one after
        // another.
        return {
            Face("FlyUIElementLinearEffect", OlderFamily<FlyUIElementLinearEffect>("Linear", duration, spread)),
            Face("FlyUIElementLinearCurvedEffect", OlderFamily<FlyUIElementLinearCurvedEffect>("Curved", duration, spread)),
            Face("FlyUIElementLinearScaledEffect", OlderFamily<FlyUIElementLinearScaledEffect>("Scaled", duration, spread)),
            Face("FlyUIElementFromCircleEffect", OlderFamily<FlyUIElementFromCircleEffect>("Circle", duration, spread)),
            Face("FlyLinearEffect", NewerFamily<FlyLinearEffect>("Linear2", duration, spread)),
            Face("FlyLinearCurvedEffect", NewerFamily<FlyLinearCurvedEffect>("Curved2", duration, spread)),
            Face("FlyFromCircleEffect", NewerFamily<FlyFromCircleEffect>("Circle2", duration, spread)),
        };
    }
    double Now() const { return frames.loop.FrameTime().UnscaledTime(); }
    void Listen(EffectUnderTest& effect, Journal& into) {
        // The clock has already moved while the canvases were built, so times are kept relative to
        // this moment. Step no frames between listening and starting, or every expected time
        // shifts.
        const double began = Now();
        // The journal is captured by reference and the subscription is not undone here, so the
        // flight must be over before the journal goes out of scope.
        effect.departures->Subscribe([this, &into, began](int i, int) {
            into.departures.push_back(Now() - began);
            into.departed.push_back(i);
        });
        effect.arrivals->Subscribe([&into](int i, int) { into.arrived.push_back(i); });
        effect.ends->Subscribe([this, &into, began] { into.ends.push_back(Now() - began); });
    }
    // Rounds instead of cutting off, because the division can land just below a whole number and
    // would then lose a frame.
    void StepSeconds(double seconds) { frames.Step(static_cast<int>(std::lround(seconds / Frame)), Frame); }
    // The position of a copy in the effect's canvas.
    static Engine::Vector2 At(const Engine::SceneObject& copy) { return Engine::UI::LocalPosition(copy); }
    // Takes half of the 1080 x 1920 screen off a point measured from the bottom left: the start
    // (200, 100) becomes (-340, -860) and the end (800, 900) becomes (260, -60).
    static Engine::Vector2 Local(Engine::Vector2 screen) { return {screen.x - 540.0f, screen.y - 960.0f}; }

    Engine::LogCapture log;
    TestSupport::SteppedLoop frames;
    Engine::SceneObject* markers = nullptr;
    Engine::SceneObject* startMarker = nullptr;
    Engine::SceneObject* endMarker = nullptr;
    ArrivalJournal* journal = nullptr;
};

}  // namespace

TEST_F(FlyEffectsTest, TenCopiesWithSpreadHalfAndDurationPoint8DepartAndLandOnTime) {
    for (EffectUnderTest& effect : AllEffects(0.8f, 0.5f)) {
        const std::string name = effect.name;
        if (name.find("Circle") != std::string::npos) continue;  // a stage of its own first; below
        SCOPED_TRACE(name);
        journal->messages.clear();
        Journal events;
        Listen(effect, events);
        effect.start(10, false);
        // The flag is up as soon as start returns, before any frame has run.
        EXPECT_TRUE(effect.isFlying());
        StepSeconds(1.3);
        const bool departureEvents = name != "FlyUIElementLinearScaledEffect";
        if (departureEvents) {
            ASSERT_EQ(events.departures.size(), 10u);
            // The spread is shared out over the copies: 0.5 s / 10 gives a gap of 0.05 s, so the
            // copy with index 3 leaves at 0.15 s.
            EXPECT_NEAR(events.departures[3], 0.15, Frame + 1e-6);
            for (int i = 0; i < 10; ++i) EXPECT_EQ(events.departed[static_cast<size_t>(i)], i);
        } else {
            EXPECT_TRUE(events.departures.empty());
        }
        ASSERT_EQ(events.ends.size(), 1u);
        // The last copy leaves after nine gaps, at 0.45 s, and flies for 0.8 s, so the end comes
        // at 1.25 s. The 1.3 s stepped above leave five frames to spare.
        EXPECT_NEAR(events.ends[0], 1.25, Frame + 1e-6);
        EXPECT_FALSE(effect.isFlying());
        ASSERT_EQ(events.arrived.size(), 10u);
        ASSERT_EQ(journal->messages.size(), 10u);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(events.arrived[static_cast<size_t>(i)], i) << "the event counts from 0";
            EXPECT_EQ(journal->messages[static_cast<size_t>(i)], (std::pair{i + 1, 10})) << "the marker from 1";
        }
    }
}

TEST_F(FlyEffectsTest, TheCircleEffectBurstsFirstAndTakesTwoDurationsPlusTheSpread) {
    for (EffectUnderTest& effect : AllEffects(0.8f, 0.5f)) {
        if (std::string(effect.name).find("Circle") == std::string::npos) continue;
        SCOPED_TRACE(effect.name);
        Journal events;
        Listen(effect, events);
        effect.start(10, false);
        StepSeconds(2.2);
        EXPECT_TRUE(events.departures.empty()) << "no departure events";
        ASSERT_EQ(events.ends.size(), 1u);
        // The burst takes one duration, the nine gaps 0.45 s and the last copy's flight another
        // duration: 2.05 s in all, within the 2.2 s stepped above.
        EXPECT_NEAR(events.ends[0], 0.8 + 0.45 + 0.8, Frame + 1e-6);
        EXPECT_EQ(events.arrived.size(), 10u);
    }
}

TEST_F(FlyEffectsTest, AStartWithNoCopiesEndsAtOnceInEveryComponent) {
    for (EffectUnderTest& effect : AllEffects(0.8f, 0.5f)) {
        SCOPED_TRACE(effect.name);
        Journal events;
        Listen(effect, events);
        effect.start(0, false);
        // Even an empty start raises the flag and reports its end on the next frame, so code that
        // waits for the end event isn't left hanging.
        EXPECT_TRUE(effect.isFlying());
        frames.Step(1, Frame);
        EXPECT_EQ(events.ends.size(), 1u);
        EXPECT_FALSE(effect.isFlying());
        EXPECT_EQ(effect.component->GameObject().ChildCount(), 0u);
    }
}

TEST_F(FlyEffectsTest, TheCopiesOfOneStartAreCapped) {
    auto& older = OlderFamily<FlyUIElementLinearEffect>("Older", 0.1f, 0.0f);
    older.StartFly(80, false);
    EXPECT_EQ(older.GameObject().ChildCount(), 50u);
    // A limit of 3 applies to the next start only, not to the copies already there. No frame has
    // run, so the first flight is still on and the second needs force: 50 + 3 = 53. The template
    // has to be set again on the new parameters.
    older.SetFlyParameters(FlyTweenParameters(3));
    older.EditFlyParameters().flyElementTemplate = &Star;
    older.StartFly(80, true);
    EXPECT_EQ(older.GameObject().ChildCount(), 53u);

    auto& newer = NewerFamily<FlyLinearEffect>("Newer", 0.1f, 0.0f);
    newer.DefaultParams().SetCount(4);
    newer.StartFly(9, false);
    EXPECT_EQ(newer.GameObject().ChildCount(), 4u);
    // A count of 0 means the default maximum, not that no copies may fly.
    newer.DefaultParams().SetCount(0);
    EXPECT_EQ(newer.DefaultParams().MaxElements(), FlyBaseTweenParams::MaxFlyElements);
}

TEST_F(FlyEffectsTest, AStartDuringAFlightNeedsForceAndThenRunsBesideIt) {
    auto& effect = NewerFamily<FlyLinearEffect>("Effect", 0.5f, 0.0f);
    Journal events;
    EffectUnderTest face = Face("FlyLinearEffect", effect);
    Listen(face, events);
    effect.StartFly(2, false);
    StepSeconds(0.1);
    effect.StartFly(3, false);
    EXPECT_EQ(effect.GameObject().ChildCount(), 2u) << "without force nothing happens";
    effect.StartFly(3, true);
    EXPECT_EQ(effect.GameObject().ChildCount(), 5u);
    // Now 0.55 s after the first start: its two copies landed at 0.5 s, while the forced three,
    // started at 0.1 s, land at 0.6 s. The flag is therefore already down with copies still in the
    // air, and only the end events tell the flights apart.
    StepSeconds(0.45);
    EXPECT_EQ(events.ends.size(), 1u);
    EXPECT_FALSE(effect.IsFlying()) << "the first main sequence to finish clears it";
    StepSeconds(0.2);
    EXPECT_EQ(events.ends.size(), 2u);
    EXPECT_EQ(events.arrived.size(), 5u);
}

TEST_F(FlyEffectsTest, TheCurvedFlightUsesHalfTheVectorPlusTheRangesAsItsControlPoint) {
    // The vector is (200, 500), its half (100, 250), and the range adds 20 to x. The start point
    // is not added, so this is not the midpoint of the two ends, which would be (0, 50).
    const Engine::Vector2 control = FlyElementsRunner::CurveControlPoint({-100.0f, -200.0f}, {100.0f, 300.0f}, {20.0f, 0.0f});
    EXPECT_EQ(control, (Engine::Vector2{120.0f, 250.0f}));

    auto& effect = NewerFamily<FlyLinearCurvedEffect>("Curved", 1.0f, 0.0f);
    effect.horizontalRange = 20.0f;
    effect.StartFly(1, false);
    // Copies are made inside the start call, so the child can be fetched before any frame.
    Engine::SceneObject& copy = *effect.GameObject().Child(0);
    EXPECT_NEAR(At(copy).x, Local(StartPoint).x, 1e-3f) << "waiting at the start";
    EXPECT_NEAR(At(copy).y, Local(StartPoint).y, 1e-3f);
    StepSeconds(0.5);
    const Engine::Vector2 start = Local(StartPoint);
    const Engine::Vector2 end = Local(EndPoint);
    // With the markers' local points the control point is (320, 400), which puts the middle of a
    // quadratic curve at (140, -30). Half of the one-second duration corresponds to 0.5 on the
    // curve.
    const Engine::Vector2 expected = Tintora::Core::Utils::GetBezierQuadraticPoint(
        start, FlyElementsRunner::CurveControlPoint(start, end, {20.0f, 0.0f}), end, 0.5f);
    EXPECT_NEAR(At(copy).x, expected.x, 1e-2f);
    EXPECT_NEAR(At(copy).y, expected.y, 1e-2f);
}

TEST_F(FlyEffectsTest, CircleCopiesSitAtWholeDegreeStepsAroundTheStart) {
    // The step is 360 divided by the count in whole degrees: 360 / 7 gives 51, and any count above
    // 360 gives 0.
    EXPECT_EQ(FlyElementsRunner::CircleAngleStep(7), 51);
    EXPECT_EQ(FlyElementsRunner::CircleAngleStep(360), 1);
    EXPECT_EQ(FlyElementsRunner::CircleAngleStep(361), 0) << "every copy gets a random angle";
    // A count of zero has to yield a step too, without dividing by it.
    EXPECT_EQ(FlyElementsRunner::CircleAngleStep(0), 0);

    auto& effect = NewerFamily<FlyFromCircleEffect>("Circle", 1.0f, 0.0f);
    effect.radius = 100.0f;
    effect.StartFly(7, false);
    StepSeconds(1.0);  // the burst is over; the flight stage is about to begin
    const Engine::Vector2 start = Local(StartPoint);
    Engine::SceneObject& canvas = effect.GameObject();
    ASSERT_EQ(canvas.ChildCount(), 7u);
    for (size_t k = 0; k < canvas.ChildCount(); ++k) {
        SCOPED_TRACE(k);
        // The first copy sits one step round, not at zero: 51, 102 and so on up to 357 degrees.
        // With sine for x and cosine for y the angle runs clockwise from straight up.
        const float angle = static_cast<float>(51 * (k + 1)) * std::numbers::pi_v<float> / 180.0f;
        const Engine::Vector2 at = At(*canvas.Child(k));
        EXPECT_NEAR(at.x, start.x + std::sin(angle) * 100.0f, 0.5f);
        EXPECT_NEAR(at.y, start.y + std::cos(angle) * 100.0f, 0.5f);
        EXPECT_TRUE(canvas.Child(k)->ActiveSelf());
    }
}

TEST_F(FlyEffectsTest, TheScaledVariantSwellsToItsPeakHalfwayAndEndsAtOne) {
    auto& effect = OlderFamily<FlyUIElementLinearScaledEffect>("Scaled", 1.0f, 0.0f);
    effect.EditFlyParameters().maxScale = 2.0f;
    effect.StartFly(1, false);
    // The reference can be kept past the landing because a pooled copy is switched off, not
    // destroyed.
    Engine::SceneObject& copy = *effect.GameObject().Child(0);
    StepSeconds(0.5);
    EXPECT_NEAR(copy.GetTransform().scale.x, 2.0f, 1e-3f);
    // At 0.99 s the copy is one frame short of landing, so its scale is still just above 1; the
    // two frames after that take it past the end.
    StepSeconds(0.49);
    EXPECT_GT(copy.GetTransform().scale.x, 1.0f);
    StepSeconds(0.02);
    EXPECT_NEAR(copy.GetTransform().scale.x, 1.0f, 1e-3f);
    EXPECT_FALSE(copy.ActiveSelf()) << "landed and pooled";
}

TEST_F(FlyEffectsTest, PooledCopiesAreReusedAndThrownAwayOnesAreDestroyedASecondLater) {
    auto& pooled = OlderFamily<FlyUIElementLinearEffect>("Pooled", 0.2f, 0.0f);
    pooled.StartFly(3, false);
    StepSeconds(0.3);
    EXPECT_EQ(pooled.PooledCount(), 3u);
    pooled.StartFly(2, false);
    EXPECT_EQ(pooled.GameObject().ChildCount(), 3u) << "two pooled copies flew again";
    EXPECT_EQ(pooled.PooledCount(), 1u);

    auto& discarding = NewerFamily<FlyLinearEffect>("Discarding", 0.2f, 0.0f);
    discarding.DefaultParams().usePooling = false;
    discarding.StartFly(3, false);
    Engine::SceneObject& canvas = discarding.GameObject();
    // The reference turns false once the object is destroyed, which a plain pointer could not
    // show.
    const Engine::Ref<Engine::SceneObject> first = canvas.Child(0);
    StepSeconds(0.21);
    EXPECT_FALSE(first->ActiveSelf()) << "it disappears when it lands";
    EXPECT_EQ(discarding.PooledCount(), 0u);
    StepSeconds(0.5);
    EXPECT_TRUE(first) << "destroyed only a second later";
    // The copies landed at about 0.2 s and go a second later, at about 1.2 s; this brings the
    // clock to 1.31 s.
    StepSeconds(0.6);
    EXPECT_FALSE(first);
    EXPECT_EQ(canvas.ChildCount(), 0u);
    discarding.StartFly(2, false);
    EXPECT_EQ(canvas.ChildCount(), 2u);
}

TEST_F(FlyEffectsTest, ClearingOneEffectStopsTheFlightsOfEveryFlyEffect) {
    auto& older = OlderFamily<FlyUIElementLinearEffect>("Older", 1.0f, 0.0f);
    auto& newer = NewerFamily<FlyFromCircleEffect>("Newer", 1.0f, 0.0f);
    older.StartFly(3, false);
    newer.StartFly(3, false);
    StepSeconds(0.2);
    newer.ClearAll();
    // Long enough for both flights had they gone on: the straight one needs 1 s, the circle one 2
    // s for burst and flight.
    StepSeconds(2.5);
    EXPECT_TRUE(journal->messages.empty()) << "no copy of either effect arrived";
    // The flag comes down when a flight finishes, and a stopped flight never does.
    EXPECT_TRUE(older.IsFlying()) << "the flags stay as they were";
    EXPECT_TRUE(newer.IsFlying());
    EXPECT_EQ(newer.GameObject().ChildCount(), 0u);
    EXPECT_EQ(older.GameObject().ChildCount(), 3u) << "only the cleared effect loses its copies";
}

TEST_F(FlyEffectsTest, TheMarkerSwellsOnArrivalsAndSettlesAtTheLast) {
    auto& bounce = endMarker->AddComponent<FlyElementCompleteScaleEffect>();
    // Three frames are 0.03 s here, which sets how long the marker stays swollen after an arrival.
    bounce._frameDelay = 3;
    int drops = 0;
    bounce.OnFlyElementDropComplete.Subscribe([&] { ++drops; });

    auto& single = NewerFamily<FlyLinearEffect>("Single", 0.1f, 0.0f);
    single.StartFly(1, false);
    StepSeconds(0.11);
    EXPECT_EQ(endMarker->GetTransform().scale, Engine::Vector3::One()) << "one copy: swells and settles at once";
    EXPECT_FALSE(bounce.IsBouncing());

    // Four copies over a spread of 1 s leave 0.25 s apart and land at about 0.1, 0.35, 0.6 and
    // 0.85 s. The checks at 0.11 and 0.16 s thus see the first arrival alone.
    auto& several = NewerFamily<FlyLinearEffect>("Several", 0.1f, 1.0f);
    several.StartFly(4, false);
    StepSeconds(0.11);  // the first has landed
    EXPECT_EQ(endMarker->GetTransform().scale, bounce._startScale);
    EXPECT_TRUE(bounce.IsBouncing());
    StepSeconds(0.05);
    EXPECT_EQ(endMarker->GetTransform().scale, Engine::Vector3::One()) << "held for three frames, then back";
    // The count spans both flights, since it is not reset after the single copy.
    EXPECT_EQ(drops, 3);
    several.ClearAll();  // cut short: the routine goes on
    StepSeconds(0.2);
    // The bounce ends with the message of the last copy. The three remaining copies were stopped,
    // so that message never comes, and waiting longer changes nothing.
    EXPECT_TRUE(bounce.IsBouncing());
}
