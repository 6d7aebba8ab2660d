#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "support/AllocationCounter.h"

using namespace Engine;
using EngineTests::TweenTest;
using ::testing::ElementsAre;

namespace {

constexpr float Tolerance = 1e-4f;

struct EaseCase {
    Ease ease;
    double t;
    double expected;
};

}  // namespace

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::OutBounce); ++e) {
        EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 0.0), 0.0, 1e-9) << e;
        EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 1.0), 1.0, 1e-9) << e;
    }
}

TEST_F(TweenTest, ValuesFollowTheEaseAtGivenTimes) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.25, 0.25},       {Ease::InQuad, 0.5, 0.25},           {Ease::OutQuad, 0.5, 0.75},
        {Ease::InOutQuad, 0.25, 0.125},   {Ease::InCubic, 0.5, 0.125},         {Ease::OutCubic, 0.5, 0.875},
        {Ease::InSine, 0.5, 0.292893219}, {Ease::InOutSine, 0.25, 0.146446609}, {Ease::OutExpo, 0.5, 0.96875},
        {Ease::InBack, 0.5, -0.0876975},  {Ease::OutBack, 0.5, 1.0876975},     {Ease::OutBounce, 0.5, 0.765625},
        {Ease::InOutBack, 0.75, 1.0996818},
    };
    constexpr double Duration = 0.4;
    for (const auto& c : cases) {
        value = 0.0f;
        Tween tween = ValueTo(10.0f, Duration).SetEase(c.ease);
        Play(c.t * Duration);
        EXPECT_NEAR(value, 10.0 * c.expected, 1e-3) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
        tween.Kill();
    }
    value = 0.0f;
    ValueTo(10.0f, Duration).SetEaseCurve([](double t) { return t * t * t * t * t; });
    Play(0.5 * Duration);
    EXPECT_NEAR(value, 10.0 * 0.03125, 1e-3);
}

TEST_F(TweenTest, EveryValueTypeBlends) {
    int count = 0;
    Vector2 point;
    Color color = Color::Black();
    Rect rect;
    tweens.To<int>([&] { return count; }, [&](int v) { count = v; }, 9, 0.2).SetEase(Ease::Linear);
    tweens.To<Vector2>([&] { return point; }, [&](Vector2 v) { point = v; }, {4, -2}, 0.2).SetEase(Ease::Linear);
    tweens.To<Color>([&] { return color; }, [&](Color v) { color = v; }, Color::White(), 0.2).SetEase(Ease::Linear);
    tweens.To<Rect>([&] { return rect; }, [&](Rect v) { rect = v; }, {2, 4, 6, 8}, 0.2).SetEase(Ease::Linear);
    Play(0.1);
    EXPECT_EQ(count, 5);  // 4.5 rounds away from zero
    EXPECT_NEAR(point.x, 2.0f, Tolerance);
    EXPECT_NEAR(point.y, -1.0f, Tolerance);
    EXPECT_NEAR(color.g, 0.5f, Tolerance);
    EXPECT_NEAR(color.a, 1.0f, Tolerance);
    EXPECT_NEAR(rect.height, 4.0f, Tolerance);
    Play(0.1);
    EXPECT_EQ(count, 9);
    EXPECT_EQ(rect, (Rect{2, 4, 6, 8}));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadAfterIt) {
    Tween tween = ValueTo(10.0f, 0.2).SetDelay(0.1);
    Journaled(tween, "t");
    Play(0.08);
    EXPECT_TRUE(journal.lines.empty());
    value = 4.0f;  // changed during the delay: the tween starts from here
    Play(0.02);
    EXPECT_THAT(journal.Take(), ElementsAre("t.Start", "t.Update"));
    EXPECT_FLOAT_EQ(value, 4.0f);
    Play(0.1);
    EXPECT_NEAR(value, 7.0f, Tolerance);
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
    struct LoopCase {
        LoopType type;
        float midSecondLoop;
        float atEnd;
    };
    for (const auto& c : {LoopCase{LoopType::Restart, 3.0f, 10.0f}, LoopCase{LoopType::Yoyo, 7.0f, 0.0f}}) {
        value = 0.0f;
        int completions = 0;
        Tween tween = ValueTo(10.0f, 0.2).SetLoops(2, c.type).OnComplete([&] { ++completions; });
        Play(0.26);
        EXPECT_NEAR(value, c.midSecondLoop, Tolerance);
        Play(0.14);
        EXPECT_NEAR(value, c.atEnd, Tolerance);
        EXPECT_FALSE(tween.IsActive());
        Play(0.1);
        EXPECT_EQ(completions, 1);
    }
    Tween forever = ValueTo(10.0f, 0.04).SetLoops(Tween::InfiniteLoops, LoopType::Yoyo);
    Play(1.0);
    EXPECT_TRUE(forever.IsActive());
}

TEST_F(TweenTest, RelativeAddsToTheStartAndFromSetsTheStartAtOnce) {
    value = 5.0f;
    ValueTo(3.0f, 0.1).SetRelative();
    Play(0.1);
    EXPECT_NEAR(value, 8.0f, Tolerance);

    ValueTo(10.0f, 0.1).From(20.0f);
    EXPECT_FLOAT_EQ(value, 20.0f);
    Play(0.06);
    EXPECT_NEAR(value, 14.0f, Tolerance);

    LogCapture logs;
    Tween wrongType = ValueTo(1.0f, 0.1).From(2.0);  // a double for a float tween
    EXPECT_TRUE(logs.Contains("Tween: From refused: the value is not of the tween's type"));
    EXPECT_TRUE(wrongType.IsActive());
}

TEST_F(TweenTest, CallbacksComeInOrderOnStartOnceOnUpdateEveryFrame) {
    Tween tween = ValueTo(1.0f, 3 * Frame);
    Journaled(tween, "t");
    Play(10 * Frame);
    EXPECT_THAT(journal.Take(), ElementsAre("t.Start", "t.Update", "t.Update", "t.Update", "t.Complete", "t.Kill"));
}

TEST_F(TweenTest, KillByIdCompletesOnlyWhenAsked) {
    float other = 0.0f;
    Tween kept = ValueTo(10.0f, 0.2).SetId("fade");
    Journaled(kept, "kept");
    Tween completed = tweens.To<float>([&] { return other; }, [&](float v) { other = v; }, 10.0f, 0.2).SetId("slide");
    Journaled(completed, "done");
    Play(0.1);
    journal.Take();

    EXPECT_EQ(tweens.KillById("fade"), 1u);
    EXPECT_THAT(journal.Take(), ElementsAre("kept.Kill"));
    EXPECT_NEAR(value, 5.0f, Tolerance);

    EXPECT_EQ(tweens.KillById("slide", true), 1u);
    EXPECT_THAT(journal.Take(), ElementsAre("done.Update", "done.Complete", "done.Kill"));
    EXPECT_FLOAT_EQ(other, 10.0f);
    EXPECT_FALSE(tweens.IsTweeningId("fade"));
    EXPECT_FALSE(tweens.IsTweeningId("slide"));
    EXPECT_EQ(tweens.KillById("fade"), 0u);
    Play(0.2);
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    struct Card {
        float x = 0.0f;
    } card, other;
    tweens.To<float>([&] { return card.x; }, [&](float v) { card.x = v; }, 1.0f, 0.2).SetTarget(card);
    tweens.To<float>([&] { return other.x; }, [&](float v) { other.x = v; }, 1.0f, 0.2).SetTarget(other);
    EXPECT_TRUE(tweens.IsTweeningTarget(card));
    EXPECT_EQ(tweens.KillByTarget(card), 1u);
    EXPECT_FALSE(tweens.IsTweeningTarget(card));
    EXPECT_TRUE(tweens.IsTweeningTarget(other));
    Play(0.2);
    EXPECT_FLOAT_EQ(card.x, 0.0f);
    EXPECT_FLOAT_EQ(other.x, 1.0f);
}

TEST_F(TweenTest, PausePlayRestartAndComplete) {
    Tween tween = ValueTo(10.0f, 0.2);
    Play(0.1);
    tween.Pause();
    Play(0.1);
    EXPECT_NEAR(value, 5.0f, Tolerance);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Play(0.04);
    EXPECT_NEAR(value, 7.0f, Tolerance);
    tween.Restart();
    EXPECT_NEAR(value, 0.0f, Tolerance);
    Play(0.04);
    EXPECT_NEAR(value, 2.0f, Tolerance);
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
    tween.Restart();  // a dead handle does nothing
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, RealTimeTweensRunAtTimeScaleZeroScaledOnesStand) {
    float real = 0.0f;
    ValueTo(10.0f, 0.2);
    tweens.To<float>([&] { return real; }, [&](float v) { real = v; }, 10.0f, 0.2)
        .SetEase(Ease::Linear)
        .SetUnscaledTime();
    world.loop.FrameTime().SetTimeScale(0.0);
    Play(0.1);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_NEAR(real, 5.0f, Tolerance);
    world.loop.FrameTime().SetTimeScale(2.0);
    Play(0.04);
    EXPECT_NEAR(value, 4.0f, Tolerance);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensDuringThePass) {
    float late = 0.0f;
    Tween killer = ValueTo(1.0f, 0.2);
    Tween victim = tweens.To<float>([&] { return late; }, [&](float v) { late = v; }, 1.0f, 0.2);
    Tween created;
    killer.OnUpdate([&] {
        killer.Kill();  // itself, inside its own callback
        victim.Kill();  // one the pass has not reached yet
        created = tweens.To<float>([&] { return late; }, [&](float v) { late = v; }, 9.0f, 0.2)
                      .SetEase(Ease::Linear)
                      .OnStart([this] { journal.Add("created.Start"); });
    });
    Play(Frame);
    EXPECT_FALSE(killer.IsActive());
    EXPECT_FALSE(victim.IsActive());
    EXPECT_TRUE(created.IsActive());
    EXPECT_FLOAT_EQ(late, 0.0f);
    EXPECT_TRUE(journal.lines.empty());  // created during the pass: starts on the next one
    Play(Frame);
    EXPECT_THAT(journal.Take(), ElementsAre("created.Start"));
    EXPECT_NEAR(late, 0.9f, Tolerance);
}

TEST_F(TweenTest, ExceptionsInCallbacksAreLoggedAndTheTweenGoesOn) {
    LogCapture logs;
    Tween tween = ValueTo(10.0f, 0.1).OnUpdate([] { throw std::runtime_error("broken"); });
    Play(0.1);
    EXPECT_TRUE(logs.ContainsSubstring("broken"));
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ASteadyTweenFrameAllocatesNothing) {
    if (!TestSupport::ScopedAllocationCounter::IsSupported()) GTEST_SKIP() << "allocation counts need the sanitizer build";
    world.Step();  // the loop's first frame sets itself up
    int updates = 0;
    ValueTo(10.0f, 5.0).SetLoops(3, LoopType::Yoyo).OnUpdate([&updates] { ++updates; });
    SceneObject& card = world.Create("Card");
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(Tweens::Scale(card, Vector3{2, 2, 2}, 1.0)).Join(Tweens::MoveLocal(card, {1, 1, 0}, 2.0));
    sequence.AppendCallback([] {});
    world.Step(2);
    size_t allocations = 0;
    {
        TestSupport::ScopedAllocationCounter counter;
        world.Step(10);
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(updates, 12);

    tweens.KillAll();
    world.Step();
    TestSupport::ScopedAllocationCounter idle;
    world.Step(5);
    EXPECT_EQ(idle.Count(), 0u);
}
