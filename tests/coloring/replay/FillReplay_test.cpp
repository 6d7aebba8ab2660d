// The pacing of a colouring replay: fills grouped by the frame time of the target frame rate.

#include <gtest/gtest.h>

#include <vector>

#include "coloring/replay/FillReplay.h"
#include "engine/Loop.h"
#include "support/SteppedLoop.h"

namespace ColoringTests {
namespace {

using Tintora::Coloring::FillReplayCallbacks;
using Tintora::Coloring::IFillReplayTarget;
using Tintora::Coloring::ReplayTimePerSegment;

// A replay controller stand-in: a history over a picture of `segments` segments; it notes every
// fill with the number of fills the replay had made at its last wait.
class ReplayRunner : public Engine::Component, public IFillReplayTarget {
public:
    size_t HistoryCount() const override { return history.size(); }
    int HistoryEntry(size_t position) const override {
        if (position < history.size()) return history[position];
        ++readsPastTheEnd;
        return -1;
    }
    bool ReplaySegment(int segmentIndex, float fillTime) override {
        if (segmentIndex < 0 || segmentIndex >= segments) return false;
        filled.push_back(segmentIndex);
        lastFillTime = fillTime;
        return true;
    }
    bool IsReadyToReplay() const override { return ready; }

    void Run(float duration) {
        FillReplayCallbacks callbacks;
        callbacks.start = [this] { ++starts; };
        callbacks.progress = [this](float share) {
            progress.push_back(share);
            fillsAtProgress.push_back(filled.size());
        };
        callbacks.end = [this] { ++ends; };
        const float perSegment = ReplayTimePerSegment(duration, history.size(), DefaultFillTime);
        StartRoutine(Tintora::Coloring::FillReplay(*this, perSegment, OwnerLoop().FrameTime().TargetFrameRate(),
                                                   std::move(callbacks), forceEnded));
    }

    static constexpr float DefaultFillTime = 0.2f;
    std::vector<int> history;
    int segments = 0;
    bool ready = true;
    bool forceEnded = false;
    std::vector<int> filled;
    std::vector<float> progress;
    std::vector<size_t> fillsAtProgress;
    float lastFillTime = 0.0f;
    int starts = 0;
    int ends = 0;
    mutable int readsPastTheEnd = 0;
};

class Replay : public ::testing::Test {
protected:
    ReplayRunner& Runner(int entries) {
        auto& runner = frames.Create("Replay").AddComponent<ReplayRunner>();
        runner.segments = entries;
        for (int i = 0; i < entries; ++i) runner.history.push_back(entries - 1 - i);
        return runner;
    }
    void RunToEnd(ReplayRunner& runner, int maxFrames = 5000) {
        for (int i = 0; i < maxFrames && runner.ends == 0; ++i) frames.Step();
    }

    TestSupport::SteppedLoop frames;
};

struct PacingCase {
    const char* name;
    int entries;
    float duration;
    int frameRate;
    size_t fillsPerWait;
};

class ReplayPacing : public Replay, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(ReplayPacing, GroupsFillsByTheFrameTimeOfTheTargetFrameRate) {
    const PacingCase& c = GetParam();
    frames.loop.FrameTime().SetTargetFrameRate(c.frameRate);
    ReplayRunner& runner = Runner(c.entries);
    runner.Run(c.duration);
    RunToEnd(runner);
    ASSERT_EQ(runner.ends, 1);
    EXPECT_EQ(runner.starts, 1);
    EXPECT_EQ(runner.filled.size(), static_cast<size_t>(c.entries));
    ASSERT_GE(runner.progress.size(), 2u);
    // Every wait comes after the same number of fills; the last progress is 1.
    for (size_t i = 0; i + 1 < runner.fillsAtProgress.size(); ++i) {
        EXPECT_EQ(runner.fillsAtProgress[i], (i + 1) * c.fillsPerWait) << "wait " << i;
        EXPECT_FLOAT_EQ(runner.progress[i], static_cast<float>((i + 1) * c.fillsPerWait - 1) / c.entries);
    }
    EXPECT_EQ(runner.progress.back(), 1.0f);
    EXPECT_EQ(runner.progress.size() - 1, c.entries / c.fillsPerWait);
}

// 5 s over 500 entries is 0.01 s a fill: two fills reach 1/60 s, four reach 1/30 s (three make
// only 0.03 s), one reaches 1/120 s. The default 0.2 s a fill waits after every fill.
INSTANTIATE_TEST_SUITE_P(Durations, ReplayPacing,
                         ::testing::Values(PacingCase{"FiveSecondsAt60", 500, 5.0f, 60, 2},
                                           PacingCase{"FiveSecondsAt30", 500, 5.0f, 30, 4},
                                           PacingCase{"FiveSecondsAt120", 500, 5.0f, 120, 1},
                                           PacingCase{"DefaultTime", 12, 0.0f, 60, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Replay, TheDefaultTimeIsTheControllersFillTime) {
    EXPECT_FLOAT_EQ(ReplayTimePerSegment(0.0f, 40, 0.2f), 0.2f);
    EXPECT_FLOAT_EQ(ReplayTimePerSegment(5.0f, 500, 0.2f), 0.01f);
    EXPECT_FLOAT_EQ(ReplayTimePerSegment(5.0f, 0, 0.2f), 0.2f);
}

TEST_F(Replay, AnEntryOutsideTheSegmentListIsSkippedButCountsForProgress) {
    ReplayRunner& runner = Runner(4);
    runner.history = {0, 9, 1, -3, 2};
    runner.Run(0.0f);
    RunToEnd(runner);
    EXPECT_EQ(runner.filled, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(runner.progress, (std::vector<float>{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}));
}

TEST_F(Replay, AnEmptyHistoryRunsStartProgressAndEndAfterTheHalfSecond) {
    ReplayRunner& runner = Runner(0);
    runner.Run(5.0f);
    frames.Step(20);
    EXPECT_EQ(runner.starts, 0);
    frames.Step(10);
    EXPECT_EQ(runner.starts, 1);
    EXPECT_EQ(runner.progress, (std::vector<float>{1.0f}));
    EXPECT_EQ(runner.ends, 1);
    EXPECT_TRUE(runner.filled.empty());
}

// A target whose picture is still being prepared in the background once the half second is over
// is waited for: nothing starts or fills until it is ready, then the replay runs as usual.
TEST_F(Replay, ATargetNotReadyAfterTheHalfSecondIsWaitedForBeforeTheFirstFill) {
    ReplayRunner& runner = Runner(3);
    runner.ready = false;
    runner.Run(0.0f);
    frames.Step(60);
    EXPECT_EQ(runner.starts, 0);
    EXPECT_TRUE(runner.filled.empty());
    runner.ready = true;
    RunToEnd(runner);
    EXPECT_EQ(runner.starts, 1);
    EXPECT_EQ(runner.filled, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(runner.ends, 1);
}

struct ShrinkCase {
    const char* name;
    size_t entriesLeft;
    size_t filledInAll;
};

class ReplayOfAShrinkingHistory : public Replay, public ::testing::WithParamInterface<ShrinkCase> {};

// The picture is restarted (or its history otherwise cut) after ten of its hundred entries were
// replayed: the replay reads no entry past the new end, fills what is left of the history and
// ends as usual.
TEST_P(ReplayOfAShrinkingHistory, ReadsNoEntryPastTheNewEndAndFinishes) {
    const ShrinkCase& c = GetParam();
    ReplayRunner& runner = Runner(100);
    runner.Run(0.0f);
    for (int i = 0; i < 200 && runner.filled.size() < 10; ++i) frames.Step();
    ASSERT_EQ(runner.filled.size(), 10u);
    runner.history.resize(c.entriesLeft);
    RunToEnd(runner);
    EXPECT_EQ(runner.readsPastTheEnd, 0);
    EXPECT_EQ(runner.filled.size(), c.filledInAll);
    EXPECT_EQ(runner.ends, 1);
    EXPECT_EQ(runner.progress.back(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cuts, ReplayOfAShrinkingHistory,
                         ::testing::Values(ShrinkCase{"Emptied", 0, 10}, ShrinkCase{"CutBehindTheReplay", 4, 10},
                                           ShrinkCase{"CutAheadOfTheReplay", 40, 40}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Replay, AForcedEndDuringTheFirstHalfSecondStillWaitsItThenFillsEverythingAtOnce) {
    ReplayRunner& runner = Runner(100);
    runner.Run(0.0f);
    frames.Step(5);
    runner.forceEnded = true;
    frames.Step(19);
    EXPECT_TRUE(runner.filled.empty());
    frames.Step(2);
    EXPECT_EQ(runner.filled.size(), 100u);
    EXPECT_EQ(runner.ends, 1);
    EXPECT_FLOAT_EQ(runner.lastFillTime, ReplayRunner::DefaultFillTime);
}

}  // namespace
}  // namespace ColoringTests
