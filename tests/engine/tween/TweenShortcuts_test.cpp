#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/TransformSpace.h"
#include "engine/tween/TweenShortcuts.h"

using namespace Engine;
using EngineTests::TweenTest;
using ::testing::ElementsAre;

namespace {

constexpr float Tolerance = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, Tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, Tolerance) << what;
}

class ShortcutTest : public TweenTest {
protected:
    SceneObject& card = world.Create("Card");
};

}  // namespace

TEST_F(ShortcutTest, TransformAndRectTransformShortcutsReachTheirEnds) {
    Tweens::MoveLocal(card, {1, 2, 3}, 0.1);
    Tweens::Scale(card, {2, 2, 1}, 0.1);
    Tweens::RotateZ(card, 90.0f, 0.1);
    Tweens::AnchorPosition(card, {5, 6}, 0.1);
    Tweens::SizeDelta(card, {300, 200}, 0.1);
    Tweens::Pivot(card, {0, 1}, 0.1);
    EXPECT_TRUE(tweens.IsTweeningTarget(card));
    Play(0.1);
    const Transform& transform = card.GetTransform();
    const RectTransform& rect = card.GetRectTransform();
    EXPECT_EQ(transform.position, (Vector3{1, 2, 3}));
    EXPECT_EQ(transform.scale, (Vector3{2, 2, 1}));
    EXPECT_EQ(transform.rotationZ, 90.0f);
    EXPECT_EQ(rect.anchoredPosition, (Vector2{5, 6}));
    EXPECT_EQ(rect.sizeDelta, (Vector2{300, 200}));
    EXPECT_EQ(rect.pivot, (Vector2{0, 1}));
    EXPECT_FALSE(tweens.IsTweeningTarget(card));
}

TEST_F(ShortcutTest, MoveGoesToAWorldPositionUnderATransformedParent) {
    Transform& parent = card.GetTransform();
    parent.position = {10, 0, 0};
    parent.scale = {2, 2, 1};
    parent.rotationZ = 90.0f;
    SceneObject& child = world.Create("Child", &card);
    Tweens::Move(child, {10, 4, 0}, 0.1);
    Play(0.1);
    ExpectNear(WorldPosition(child), {10, 4, 0}, "world");
    ExpectNear(child.GetTransform().position, {2, 0, 0}, "local");
}

TEST_F(ShortcutTest, AnObjectLeavingTheSceneStopsItsTweens) {
    SceneObject& hidden = world.Create("Hidden");
    struct Watch : Component {};
    SceneObject& holder = world.Create("Holder");
    Watch& watch = holder.AddComponent<Watch>();
    float watched = 0.0f;

    Tween destroyed = Tweens::MoveLocal(card, {1, 0, 0}, 0.2);
    Journaled(destroyed, "destroyed");
    Tween deactivated = Tweens::Scale(hidden, {3, 3, 3}, 0.2);
    Tween componentGone = tweens.To<float>([&] { return watched; }, [&](float v) { watched = v; }, 1.0f, 0.2)
                              .SetTarget(watch);
    Play(0.1);
    Destroy(card);  // at the end of the frame
    hidden.SetActive(false);
    DestroyImmediate(watch);
    const float watchedWhenGone = watched;
    Play(Frame);
    hidden.SetActive(true);  // back, but the tween stays dead
    Play(0.2);

    EXPECT_FALSE(destroyed.IsActive());
    EXPECT_FALSE(deactivated.IsActive());
    EXPECT_FALSE(componentGone.IsActive());
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "destroyed.Complete"), 0);
    EXPECT_EQ(journal.lines.back(), "destroyed.Kill");
    EXPECT_LT(hidden.GetTransform().scale.x, 3.0f);
    EXPECT_EQ(watched, watchedWhenGone);
}

TEST_F(ShortcutTest, PunchSwingsAndReturnsToTheStart) {
    card.GetTransform().scale = {1, 1, 1};
    std::vector<float> samples;
    Tweens::PunchScale(card, {1, 1, 0}, 0.4, 4, 0.5).OnUpdate([&] { samples.push_back(card.GetTransform().scale.x); });
    Play(0.4);
    ASSERT_EQ(samples.size(), 20u);
    EXPECT_GT(*std::max_element(samples.begin(), samples.end()), 1.5f);
    const float lowest = *std::min_element(samples.begin(), samples.end());
    EXPECT_LT(lowest, 1.0f);           // swings back past the start...
    EXPECT_GT(lowest, 1.0f - 0.5f);    // ...by at most the elasticity
    EXPECT_EQ(card.GetTransform().scale, (Vector3{1, 1, 1}));

    Tweens::PunchPosition(card, {0, 2, 0}, 0.2);
    Play(0.2);
    EXPECT_EQ(card.GetTransform().position, Vector3::Zero());
}

TEST_F(ShortcutTest, JumpPassesTheApexOfEveryHop) {
    Tweens::Jump(card, {10, 0, 0}, 2.0f, 2, 0.16);
    Play(0.04);
    ExpectNear(card.GetTransform().position, {2.5f, 2, 0}, "first apex");
    Play(0.04);
    ExpectNear(card.GetTransform().position, {5, 0, 0}, "landing");
    Play(0.04);
    ExpectNear(card.GetTransform().position, {7.5f, 2, 0}, "second apex");
    Play(0.04);
    EXPECT_EQ(card.GetTransform().position, (Vector3{10, 0, 0}));
}

TEST_F(ShortcutTest, PropertyIsTheOneLineExtensionPoint) {
    class Gauge : public Component {
    public:
        float Level() const { return _level; }
        void SetLevel(float level) { _level = level; }

    private:
        float _level = 0.0f;
    };
    Gauge& gauge = card.AddComponent<Gauge>();
    Tweens::Property(gauge, &Gauge::Level, &Gauge::SetLevel, 8.0f, 0.2).SetEase(Ease::Linear);
    Play(0.1);
    EXPECT_NEAR(gauge.Level(), 4.0f, Tolerance);
    EXPECT_EQ(tweens.KillByTarget(gauge), 1u);
}
