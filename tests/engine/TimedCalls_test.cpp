/*
 * Checks calls scheduled with a delay on behalf of an owning component. Each call writes a line to
 * the journal that the recorder also uses, so the tests see both whether it fired and where in the
 * frame. Stepping the loop moves time on; cancelling a call, or destroying or deactivating its
 * owner, drops it from the pending ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/Log.h"
#include "support/SteppedLoop.h"

using namespace Engine;
using EngineTests::Journal;
using EngineTests::Recorder;
using ::testing::ElementsAre;

namespace {

class TimedCallsTest : public ::testing::Test {
protected:
    // Without an owner the call belongs to the fixture's recorder. The line is captured by value
    // because the callback runs after this method has returned.
    TimedCallId After(double seconds, TimeMode mode, const std::string& line, Component* owner = nullptr) {
        return timers.Schedule(owner ? *owner : static_cast<Component&>(recorder), seconds, mode,
                               [this, line] { journal.Add(line); });
    }

    // The order of these members matters: each reference below is initialised from a member above
    // it, and the journal outlives the world.
    Journal journal;
    TestSupport::SteppedLoop world;
    SceneObject& object = world.Create("Owner");
    Recorder& recorder = object.AddComponent<Recorder>(journal, "r");
    TimedCalls& timers = world.loop.Timers();
};

}  // namespace

TEST_F(TimedCallsTest, FiresOnceAfterTheComponentUpdates) {
    world.Step();
    journal.Take();
    // Not due after two frames but due on the third, so the test relies on a frame length below
    // 0.025 s. The line must fall between Update and LateUpdate.
    After(0.05, TimeMode::Scaled, "fired");
    world.Step(2);
    EXPECT_THAT(journal.Take(), ElementsAre("r.FixedUpdate", "r.Update", "r.LateUpdate", "r.FixedUpdate", "r.Update",
                                            "r.LateUpdate"));
    world.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("r.FixedUpdate", "r.Update", "fired", "r.LateUpdate"));
    world.Step(5);
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "fired"), 0);
    EXPECT_EQ(timers.PendingCount(), 0u);
}

TEST_F(TimedCallsTest, ScaledCallsWaitAtTimeScaleZeroRealCallsDoNot) {
    world.loop.FrameTime().SetTimeScale(0.0);
    After(0.1, TimeMode::Scaled, "scaled");
    After(0.1, TimeMode::Real, "real");
    world.Step(10);
    const auto lines = journal.Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "real"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "scaled"), 0);
    // The scaled call was held, not dropped: once time runs again it fires within the next five
    // frames.
    world.loop.FrameTime().SetTimeScale(1.0);
    world.Step(5);
    const auto later = journal.Take();
    EXPECT_EQ(std::count(later.begin(), later.end(), "scaled"), 1);
}

TEST_F(TimedCallsTest, CancelledOrOrphanedCallsNeverFire) {
    SceneObject& other = world.Create("Other");
    auto& otherOwner = other.AddComponent<Recorder>(journal, "o");
    SceneObject& hidden = world.Create("Hidden");
    auto& hiddenOwner = hidden.AddComponent<Recorder>(journal, "h");

    const TimedCallId cancelled = After(0.0, TimeMode::Scaled, "cancelled");
    After(0.0, TimeMode::Scaled, "destroyed owner", &otherOwner);
    // The delay outlasts the first frame, so this call is still pending when its owner is
    // deactivated.
    After(0.04, TimeMode::Scaled, "deactivated owner", &hiddenOwner);
    EXPECT_TRUE(timers.Cancel(cancelled));
    // The first Cancel removed the call, so the same id now finds nothing and returns false.
    EXPECT_FALSE(timers.Cancel(cancelled));
    DestroyImmediate(other);
    world.Step();
    hidden.SetActive(false);
    world.Step();
    hidden.SetActive(true);  // back in the scene: the call stays dropped
    world.Step(5);
    for (const auto& line : journal.Take()) EXPECT_EQ(line.find("owner"), std::string::npos) << line;
    EXPECT_EQ(timers.PendingCount(), 0u);
}

TEST_F(TimedCallsTest, CallbacksMayScheduleAndCancelDuringFiring) {
    TimedCallId second = TimedCalls::NoCall;
    // Captures by reference because second gets its id after this call is scheduled. Both calls
    // have no delay, and the first one must be able to cancel the other before it runs.
    timers.Schedule(recorder, 0.0, TimeMode::Scaled, [&] {
        journal.Add("first");
        timers.Cancel(second);
        // Adds to the pending calls while they are being fired; the new call must run once within
        // the two frames.
        After(0.0, TimeMode::Scaled, "chained");
    });
    second = After(0.0, TimeMode::Scaled, "second");
    world.Step();
    world.Step();
    const auto lines = journal.Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "first"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "second"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "chained"), 1);
}

TEST_F(TimedCallsTest, EmptyCallbackIsRefused) {
    LogCapture log;
    EXPECT_EQ(timers.Schedule(recorder, 1.0, TimeMode::Real, nullptr), TimedCalls::NoCall);
    EXPECT_TRUE(log.Contains("TimedCalls: Schedule without a callback"));
}
