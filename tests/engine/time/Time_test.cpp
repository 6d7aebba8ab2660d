/*
 * Drives frame timing, stopwatch, current clock, phase hooks and logging with inputs the tests
 * control. A SteppedClock moves just when told to, so a frame is made by advancing the clock and
 * then calling BeginFrame, which turns the elapsed time into deltas and totals. The hook and log
 * tests instead gather calls, records or files and inspect them afterwards.
 */
#include <gtest/gtest.h>

#include "engine/FramePhases.h"
#include "engine/Log.h"
#include "engine/io/FileLogSink.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

using namespace Engine;

TEST(Time, DeltasFollowTheSteppedClockAndTheTimeScale) {
    SteppedClock clock;
    Time time(clock);
    clock.AdvanceSeconds(0.1);
    time.BeginFrame();
    EXPECT_DOUBLE_EQ(time.DeltaTime(), 0.1);
    EXPECT_EQ(time.FrameCount(), 1);

    // The 0.2 s frame counts as 0.2 * 0.5 = 0.1 s of game time, giving totals of 0.2 scaled and
    // 0.3 unscaled.
    time.SetTimeScale(0.5);
    clock.AdvanceSeconds(0.2);
    time.BeginFrame();
    EXPECT_DOUBLE_EQ(time.DeltaTime(), 0.1);
    EXPECT_DOUBLE_EQ(time.UnscaledDeltaTime(), 0.2);
    EXPECT_NEAR(time.GameTime(), 0.2, 1e-12);
    EXPECT_NEAR(time.UnscaledTime(), 0.3, 1e-12);

    // A scale of 0 freezes game time at 0.2 while real time runs on to 0.1 + 0.2 + 0.25 = 0.55.
    time.SetTimeScale(0.0);
    clock.AdvanceSeconds(0.25);
    time.BeginFrame();
    EXPECT_DOUBLE_EQ(time.DeltaTime(), 0.0);
    EXPECT_NEAR(time.GameTime(), 0.2, 1e-12);
    EXPECT_NEAR(time.RealTimeSinceStartup(), 0.55, 1e-12);
}

TEST(Time, LongHitchIsCappedForGameTimeButNotForUnscaledTime) {
    SteppedClock clock;
    Time time(clock);
    clock.AdvanceSeconds(5.0);
    time.BeginFrame();
    EXPECT_DOUBLE_EQ(time.DeltaTime(), Time::DefaultMaximumDeltaTime);
    EXPECT_DOUBLE_EQ(time.UnscaledDeltaTime(), 5.0);
}

TEST(Time, FixedStepsAccumulateAcrossFrames) {
    SteppedClock clock;
    Time time(clock);
    int total = 0;
    for (int i = 0; i < 10; ++i) {
        clock.AdvanceSeconds(0.015);
        time.BeginFrame();
        // What doesn't fill a step is carried over: the first 0.015 s gives none, the second makes
        // 0.030 s, which gives one step and leaves 0.010.
        total += time.TakeFixedSteps();
    }
    EXPECT_EQ(total, 7);  // 0.15 s of 0.02 s steps
    EXPECT_NEAR(time.FixedTime(), 0.14, 1e-12);
}

TEST(Time, InvalidSettingsAreRefusedWithAWarning) {
    SteppedClock clock;
    Time time(clock);
    LogCapture log;
    time.SetTargetFrameRate(0);
    // A negative scale becomes 0 instead of leaving the initial 1, unlike the other two settings,
    // which keep their defaults.
    time.SetTimeScale(-1);
    time.SetFixedDeltaTime(0);
    EXPECT_EQ(time.TargetFrameRate(), Time::DefaultTargetFrameRate);
    EXPECT_EQ(time.TimeScale(), 0.0);
    EXPECT_EQ(time.FixedDeltaTime(), Time::DefaultFixedDeltaTime);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
}

TEST(Stopwatch, MeasuresMillisecondsOnTheGivenClock) {
    SteppedClock clock;
    Stopwatch watch(clock);
    watch.Start();
    clock.AdvanceSeconds(1.2345);
    // 1234.5 ms reads as 1234: the part below a millisecond is dropped.
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1234);
    watch.Stop();
    clock.AdvanceSeconds(1.0);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1234);
    watch.Restart();
    EXPECT_EQ(watch.ElapsedMilliseconds(), 0);
}

TEST(Clock, ScopedCurrentClockInstallsAndRestores) {
    IClock* before = &CurrentClock();
    {
        SteppedClock stepped;
        // Declared after the clock so it is destroyed first, restoring the former clock before the
        // stepped one goes away.
        ScopedCurrentClock scope(stepped);
        EXPECT_EQ(&CurrentClock(), &stepped);
        EXPECT_EQ(CurrentClock().UtcNowTicks(), SteppedClock::DefaultUtcTicks);
    }
    EXPECT_EQ(&CurrentClock(), before);
}

namespace {
// Notes its id on each call and can unhook itself in the middle of a run. It owns neither pointer,
// and hooks must be set when removeSelf is true, as it is used unchecked.
struct Recorder : IFramePhaseHandler {
    Recorder(std::vector<int>* c, int i, FramePhaseHooks* h = nullptr, bool r = false)
        : calls(c), id(i), hooks(h), removeSelf(r) {}
    std::vector<int>* calls;
    int id;
    FramePhaseHooks* hooks;
    bool removeSelf;
    void OnFramePhase(FramePhase) override {
        calls->push_back(id);
        if (removeSelf) hooks->Remove(FramePhase::Update, this);
    }
};
}  // namespace

TEST(FramePhaseHooks, RunInOrderAndSurviveRemovalDuringTheRun) {
    FramePhaseHooks hooks;
    std::vector<int> calls;
    Recorder a(&calls, 1, &hooks, true);
    Recorder b(&calls, 2);
    hooks.Add(FramePhase::Update, &a);
    hooks.Add(FramePhase::Update, &b);
    hooks.Add(FramePhase::Update, &b);  // added once only
    hooks.Run(FramePhase::Update);
    hooks.Run(FramePhase::Update);
    hooks.Run(FramePhase::LateUpdate);
    // The first run calls 1, which removes itself, and still reaches 2; the second calls 2 alone,
    // and LateUpdate has no handlers.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(hooks.Count(FramePhase::Update), 1u);
}

TEST(Log, FileSinkRollsOverPastItsLimit) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("tintora-log-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto sink = std::make_shared<FileLogSink>(dir / "log.txt", 64);
    Log::AddSink(sink);
    // Ten messages of 13 characters make 130 bytes before any prefix, well past the limit of 64,
    // so a rollover is certain.
    for (int i = 0; i < 10; ++i) Log::Info("line number " + std::to_string(i));
    // The sink is taken out of the log and the test's own reference dropped before the files are
    // looked at.
    Log::RemoveSink(sink);
    sink.reset();
    EXPECT_TRUE(std::filesystem::exists(dir / "log.txt.1"));
    // The bound leaves 32 bytes above the limit, so the test doesn't demand a cut at exactly 64.
    EXPECT_LE(std::filesystem::file_size(dir / "log.txt"), 64u + 32u);
    std::filesystem::remove_all(dir);
}

TEST(Log, CaptureSeesLevelsContextAndWholeExceptions) {
    struct Named : ILogContext {
        std::string LogContextName() const override { return "Player"; }
    } named;
    LogCapture log;
    Log::Warning("Loader: x", &named);
    Log::Exception(std::runtime_error("boom"));
    auto records = log.Records();
    // Stops the test here on a wrong count, as the lines below index both records.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].contextName, "Player");
    EXPECT_EQ(records[1].level, LogLevel::Exception);
    EXPECT_EQ(records[1].message, "std::runtime_error: boom");
}
