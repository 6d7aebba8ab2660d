/*
 * Plays tweens grouped on one timeline and checks where each value stands at chosen times. Tweens
 * write into the fixture's fields, callbacks write lines into its journal, and Play moves time
 * forward, so a test builds a sequence, plays part of it and reads both. Building has to be
 * finished before the first Play, because a sequence that has started refuses additions. Linear
 * easing keeps expected values proportional to time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/Log.h"

using namespace Engine;
using EngineTests::TweenTest;
using ::testing::ElementsAre;

namespace {

constexpr float Tolerance = 1e-4f;

class SequenceTest : public TweenTest {
protected:
    // The lambdas hold a reference to the field, so it must outlive the tween; the fixture's
    // members do. Linear easing makes half the duration give half the change.
    Tween Linear(float& field, float end, double duration) {
        return tweens.To<float>([&field] { return field; }, [&field](float v) { field = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Counts whole-line matches, so "callback" would not match a longer line containing it.
    size_t Lines(const std::string& line) const {
        return static_cast<size_t>(std::count(journal.lines.begin(), journal.lines.end(), line));
    }

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

}  // namespace

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceTweensInTime) {
    // Join shares the start of the tween appended before it, while Insert and InsertCallback take
    // a time from the start of the sequence. PrependInterval comes last and moves all of them: 0.2
    // + 0.1 + 0.2 makes 0.5, and the shift makes 0.6.
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(Linear(x, 10.0f, 0.2))  // 0.1 .. 0.3 once everything is shifted by the prepended interval
        .Join(Linear(y, 1.0f, 0.1))         // 0.1 .. 0.2
        .AppendInterval(0.1)                // 0.3 .. 0.4
        .Append(Linear(x, 20.0f, 0.2))      // 0.4 .. 0.6, from wherever x is then
        .Insert(0.1, Linear(z, 4.0f, 0.2))  // 0.2 .. 0.4
        .InsertCallback(0.25, [this] { journal.Add("callback"); })  // 0.35
        .PrependInterval(0.1);
    sequence.OnComplete([this] { journal.Add("complete"); });
    EXPECT_NEAR(sequence.Duration(), 0.6, 1e-9);

    struct At {
        double time;
        float x, y, z;
        // Calls so far, not calls since the row before.
        size_t callbacks;
    };
    const At expected[] = {
        {0.1, 0, 0, 0, 0}, {0.2, 5, 1, 0, 0}, {0.3, 10, 1, 2, 0}, {0.4, 10, 1, 4, 1}, {0.5, 15, 1, 4, 1},
        {0.6, 20, 1, 4, 1},
    };
    double now = 0.0;
    for (const auto& at : expected) {
        // Play takes a length of time while the table holds absolute times, hence the difference.
        Play(at.time - now);
        now = at.time;
        EXPECT_NEAR(x, at.x, Tolerance) << "at " << at.time;
        EXPECT_NEAR(y, at.y, Tolerance) << "at " << at.time;
        EXPECT_NEAR(z, at.z, Tolerance) << "at " << at.time;
        EXPECT_EQ(Lines("callback"), at.callbacks) << "at " << at.time;
    }
    EXPECT_EQ(Lines("complete"), 1u);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, LoopsReplayChildrenAndCallbacks) {
    Sequence restart = tweens.CreateSequence();
    restart.Append(Linear(x, 10.0f, 0.1)).Append(Linear(x, 20.0f, 0.1));
    restart.AppendCallback([this] { journal.Add("restart end"); });
    // The count is total passes, not extra ones: two passes of 0.2 s end at 0.4, which the two
    // Play calls add up to.
    restart.SetLoops(2, LoopType::Restart);

    Sequence yoyo = tweens.CreateSequence();
    yoyo.Append(Linear(y, 10.0f, 0.1)).Append(Linear(y, 20.0f, 0.1));
    yoyo.InsertCallback(0.0, [this] { journal.Add("yoyo start"); });
    yoyo.SetLoops(2, LoopType::Yoyo);

    Play(0.26);
    EXPECT_NEAR(x, 6.0f, Tolerance);   // second loop, first tween again from 0
    // At 0.26 the yoyo is 0.06 into its way back, at 0.14 on the timeline: 0.04 of 0.1 through the
    // second tween, so 10 + 4 = 14.
    EXPECT_NEAR(y, 14.0f, Tolerance);  // coming back: second tween halfway down
    Play(0.14);
    EXPECT_NEAR(x, 20.0f, Tolerance);
    EXPECT_NEAR(y, 0.0f, Tolerance);
    EXPECT_EQ(Lines("restart end"), 2u);
    EXPECT_EQ(Lines("yoyo start"), 2u);  // going out and coming back
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SequenceTest, OneEaseShapesTheWholeTimeline) {
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(Linear(x, 10.0f, 0.2)).Append(Linear(y, 10.0f, 0.2));
    sequence.SetEase(Ease::InQuad).SetDelay(0.1);
    // The delay takes 0.1 of the 0.3, leaving 0.2 of 0.4. InQuad turns 0.5 into 0.25, which is 0.1
    // s on the timeline.
    Play(0.3);  // halfway through: a quarter of the timeline, half of the first tween
    EXPECT_NEAR(x, 5.0f, Tolerance);
    // Exactly 0, as the eased timeline hasn't reached the second tween, though 0.2 s have been
    // played.
    EXPECT_EQ(y, 0.0f);
    Play(0.2);
    EXPECT_NEAR(y, 10.0f, Tolerance);
}

TEST_F(SequenceTest, TweensInsideAreControlledByTheSequenceOnly) {
    Tween child = Linear(x, 10.0f, 0.2).SetId("child");
    Journaled(child, "child");
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(child).SetId("sequence");

    LogCapture logs;
    child.Kill();
    EXPECT_TRUE(logs.Contains("Tween: Kill refused: a tween inside a sequence is controlled by the sequence"));
    // Ids of tweens inside a sequence aren't found by the manager's lookups, so nothing is killed
    // and the count is 0.
    EXPECT_EQ(tweens.KillById("child"), 0u);
    EXPECT_FALSE(tweens.IsTweeningId("child"));
    EXPECT_TRUE(tweens.IsTweeningId("sequence"));
    Play(0.1);
    EXPECT_NEAR(x, 5.0f, Tolerance);

    tweens.KillById("sequence");
    // The single Kill line comes from killing the sequence, which takes its child along; the
    // refused Kill left no line.
    EXPECT_THAT(journal.Take(), ElementsAre("child.Start", "child.Update", "child.Update", "child.Update",
                                            "child.Update", "child.Update", "child.Kill"));
    EXPECT_FALSE(child.IsActive());
}

TEST_F(SequenceTest, BuildingMistakesAreRefusedWithAReason) {
    LogCapture logs;
    Tween running = Linear(x, 1.0f, 0.2);
    Sequence started = tweens.CreateSequence();
    started.AppendInterval(1.0);
    // Starts both running and started, which their refusals depend on. The tween forever is made
    // afterwards, so it is refused for its loops and not for having started.
    Play(Frame);
    Tween forever = Linear(y, 1.0f, 0.2).SetLoops(Tween::InfiniteLoops);

    Sequence sequence = tweens.CreateSequence();
    // A refused Append still returns the sequence, so the chain goes on and each mistake logs its
    // own reason in order.
    sequence.Append(running).Append(forever).Append(sequence).Append(Tween{});
    started.Append(Linear(z, 1.0f, 0.1));
    EXPECT_THAT(logs.Messages(LogLevel::Error),
                ElementsAre("Sequence: Append refused: the tween has started",
                            "Sequence: Append refused: the tween loops forever",
                            "Sequence: Append refused: a sequence can't contain itself",
                            "Sequence: Append refused: the tween is not active",
                            "Sequence: Append refused: the sequence has started"));
    EXPECT_TRUE(running.IsActive());  // a refused tween keeps running on its own
    // None of the refused tweens added any length.
    EXPECT_EQ(sequence.Duration(), 0.0);
}
