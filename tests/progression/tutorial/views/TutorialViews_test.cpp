// The base tutorial views: showing, keeping or destroying themselves, the skip button's
// visibility, and the timed fades, moves, turns and resizes of the view with a mask, including
// the dim's hole that the strips around it follow.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Loop.h"
#include "engine/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "progression/tutorial/views/CutOutBackground.h"
#include "progression/tutorial/views/TutorialContentViewWithMaskObject.h"
#include "support/SteppedLoop.h"

namespace Tintora::ProgressionTests {
namespace {

using Progression::CutOutBackground;

// The mask view's timed operations, open to the test.
class OpenMaskView final : public Progression::TutorialContentViewWithMaskObject {
public:
    using TutorialContentViewWithMaskObject::ChangeMaskAlpha;
    using TutorialContentViewWithMaskObject::MoveArrow;
    using TutorialContentViewWithMaskObject::MoveMask;
    using TutorialContentViewWithMaskObject::RotateMaskObject;
    using TutorialContentViewWithMaskObject::СhangeMaskSize;
    // These two expose the end positions that the view stores for its moves, so a test can compare
    // them with the targets it passed.
    Engine::Vector3 ArrowEnd() const { return _arrowEndPosition; }
    Engine::Vector3 MaskEnd() const { return _maskEndPosition; }
};

// Builds a small view by hand inside a stepped loop: a root of 1000 x 2000 with a skip button, an
// arrow and a dim whose child is the hole. The hole's image serves as the view's mask object, so
// moving or resizing the mask changes the hole, and fading it changes the image and the dim
// together.
class TutorialViewsTest : public ::testing::Test {
protected:
    TutorialViewsTest() {
        Engine::SceneObject& root = world.Create("View");
        root.GetRectTransform().sizeDelta = {1000.0f, 2000.0f};
        view = &root.AddComponent<OpenMaskView>();
        Engine::SceneObject& skip = root.CreateChild("Skip");
        view->_skipBttn = skip.AddComponent<Booster::TutorialContentSkipButton>();
        Engine::SceneObject& dim = root.CreateChild("Dim");
        dim.GetRectTransform().anchorMin = {0.0f, 0.0f};
        dim.GetRectTransform().anchorMax = {1.0f, 1.0f};
        // Anchors at opposite corners and no extra size make the dim exactly as large as the root,
        // which the strip sizes in the last test rely on.
        dim.GetRectTransform().sizeDelta = {};
        hole = &dim.CreateChild(CutOutBackground::HoleName);
        hole->GetRectTransform().sizeDelta = {200.0f, 100.0f};
        highlight = &hole->AddComponent<Engine::UI::Image>();
        // The two colours differ in each of red, green and blue, so a fade that overwrote more
        // than the alpha would show.
        highlight->SetColor({1.0f, 0.5f, 0.0f, 1.0f});
        view->_maskObject = highlight;
        background = &dim.AddComponent<CutOutBackground>();
        background->SetColor({0.0f, 0.0f, 0.2f, 0.6f});
        view->_maskBG = background;
        arrow = &root.CreateChild("Arrow");
        view->_arrow = arrow;
        // One frame passes before the test body starts.
        world.Step();
    }
    Engine::TweenManager& Tweens() { return world.loop.Tweens(); }
    // Two steps are added so that a tween is past its end in spite of rounding: 0.2 seconds give
    // 10 + 2 steps, or 0.24 seconds.
    void Pass(double seconds) { world.Step(static_cast<int>(seconds / 0.02) + 2, 0.02); }

    TestSupport::SteppedLoop world;
    OpenMaskView* view = nullptr;
    Engine::SceneObject* hole = nullptr;
    Engine::SceneObject* arrow = nullptr;
    Engine::UI::Image* highlight = nullptr;
    CutOutBackground* background = nullptr;
};

TEST_F(TutorialViewsTest, AKeptViewIsDeactivatedAndADestroyedOneIsGone) {
    view->Show(0, "a", {});
    EXPECT_TRUE(view->OnScene());
    // Hide answers whether the view is being destroyed: false here, as it was just deactivated and
    // can be shown again.
    EXPECT_FALSE(view->Hide(true));
    EXPECT_FALSE(view->OnScene());
    view->Show(1, "b", {});
    EXPECT_TRUE(view->OnScene());

    // The plain pointer must not be used once the view is destroyed, so a handle is taken first;
    // it reads null after the next step.
    const Engine::Ref<OpenMaskView> handle(view);
    EXPECT_TRUE(view->Hide(false));
    world.Step();
    EXPECT_EQ(handle.Get(), nullptr);
}

TEST_F(TutorialViewsTest, HidingTheSkipButtonLeavesTheViewShown) {
    view->Show(0, "a", {});
    EXPECT_TRUE(view->SkipVisible());
    view->SetSkipVisible(false);
    EXPECT_FALSE(view->SkipVisible());
    // The button's own object is switched off, while the view's object stays active.
    EXPECT_FALSE(view->_skipBttn->GameObject().ActiveSelf());
    EXPECT_TRUE(view->OnScene());
}

TEST_F(TutorialViewsTest, AFadeOfNoTimeSetsOnlyTheAlphaWithoutItsCallbackAndATimedOneStartsFromItsStartAlpha) {
    int calls = 0;
    // With no duration the end alpha, 0.3, is set at once and the start alpha plays no part. The
    // callback is not called, unlike that of a move without duration.
    view->ChangeMaskAlpha(0.0f, 0.3f, 0.0, [&calls] { ++calls; });
    EXPECT_EQ(background->GetColor(), (Engine::Color{0.0f, 0.0f, 0.2f, 0.3f}));
    EXPECT_EQ(highlight->GetColor(), (Engine::Color{1.0f, 0.5f, 0.0f, 0.3f}));
    EXPECT_EQ(calls, 0);

    // The start alpha is applied within the call itself, before a frame passes: the shown 0.3
    // jumps to 1.0 and then falls to 0.5.
    view->ChangeMaskAlpha(1.0f, 0.5f, 0.2, [&calls] { ++calls; });
    EXPECT_FLOAT_EQ(background->GetColor().a, 1.0f) << "from the start alpha, not the one shown";
    EXPECT_FLOAT_EQ(highlight->GetColor().a, 1.0f);
    Pass(0.2);
    EXPECT_FLOAT_EQ(background->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(highlight->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(background->GetColor().b, 0.2f) << "the colour kept";
    // The count is one in total, since the first fade added nothing.
    EXPECT_EQ(calls, 1);
}

TEST_F(TutorialViewsTest, AMoveOfNoTimeStillCallsBackAndATimedMoveEndsAtItsTarget) {
    int calls = 0;
    // Without a duration the position is set and the callback runs before MoveMask returns, so no
    // step is needed.
    view->MoveMask({300.0f, 400.0f, 0.0f}, 0.0, false, [&calls] { ++calls; });
    EXPECT_EQ(hole->GetRectTransform().anchoredPosition, (Engine::Vector2{300.0f, 400.0f}));
    EXPECT_EQ(calls, 1);

    // This overload takes the target first and the start second. The mask leaves (300, 400) for
    // the start at once.
    view->MoveMask({100.0f, 50.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.3, false, [&calls] { ++calls; });
    EXPECT_EQ(hole->GetRectTransform().anchoredPosition, (Engine::Vector2{0.0f, 0.0f})) << "from its start";
    // The arrow moves during the same 0.3 seconds, which shows that the two moves do not stop each
    // other.
    view->MoveArrow({20.0f, 30.0f, 0.0f}, 0.3);
    Pass(0.3);
    EXPECT_EQ(hole->GetRectTransform().anchoredPosition, (Engine::Vector2{100.0f, 50.0f}));
    EXPECT_EQ(arrow->GetRectTransform().anchoredPosition, (Engine::Vector2{20.0f, 30.0f}));
    EXPECT_EQ(view->MaskEnd(), (Engine::Vector3{100.0f, 50.0f, 0.0f}));
    EXPECT_EQ(view->ArrowEnd(), (Engine::Vector3{20.0f, 30.0f, 0.0f}));
    // One call came from the immediate move and one from the timed move; the arrow was given no
    // callback.
    EXPECT_EQ(calls, 2);
}

TEST_F(TutorialViewsTest, ATurnGoesTheShorterWayRound) {
    struct Case {
        float start, end, reached;
    };
    // From 350 to 10 the plain difference is -340, so the turn goes +20 and ends at 370. From 10
    // to 350 it goes -20 and ends at -10. The reached angle is not brought back into 0 to 360,
    // while 0 to 90 is already the shorter way.
    for (const Case& c : {Case{350.0f, 10.0f, 370.0f}, Case{10.0f, 350.0f, -10.0f}, Case{0.0f, 90.0f, 90.0f}}) {
        view->RotateMaskObject(*arrow, c.start, c.end, 0.2, false);
        EXPECT_FLOAT_EQ(arrow->GetTransform().rotationZ, c.start);
        Pass(0.2);
        EXPECT_NEAR(arrow->GetTransform().rotationZ, c.reached, 1e-3f) << c.start << " to " << c.end;
    }
    // With no duration the end angle is set directly, without a frame in between.
    view->RotateMaskObject(*arrow, 0.0f, 45.0f, 0.0, false);
    EXPECT_FLOAT_EQ(arrow->GetTransform().rotationZ, 45.0f);
}

TEST_F(TutorialViewsTest, ResizingToTheCurrentSizeStartsNoTween) {
    // Floats near 100 lie about 0.0000076 apart, so this height is stored as 100 and equals the
    // current one. The first letter of the method's name is a Cyrillic letter: typed with a Latin
    // C, the name would not match.
    view->СhangeMaskSize({200.0f, 100.000001f}, 0.3);
    EXPECT_FALSE(Tweens().IsTweeningTarget(*hole));
    view->СhangeMaskSize({400.0f, 120.0f}, 0.0);
    EXPECT_EQ(hole->GetRectTransform().sizeDelta, (Engine::Vector2{400.0f, 120.0f}));
    view->СhangeMaskSize({100.0f, 100.0f}, 0.3);
    // The tween is registered on the hole's object, so that is the target to ask about.
    EXPECT_TRUE(Tweens().IsTweeningTarget(*hole));
    Pass(0.3);
    EXPECT_EQ(hole->GetRectTransform().sizeDelta, (Engine::Vector2{100.0f, 100.0f}));
}

TEST_F(TutorialViewsTest, TheDimCoversEverythingButItsHoleAndFollowsIt) {
    // Both anchors sit in the dim's bottom-left corner, so the positions below are measured from
    // there and not from its centre.
    hole->GetRectTransform().anchorMin = hole->GetRectTransform().anchorMax = {0.0f, 0.0f};
    view->MoveMask({500.0f, 300.0f, 0.0f}, 0.0, false);
    // The move itself is immediate, but the strips are read after a frame so that they have
    // followed the hole.
    world.Step();
    std::vector<Engine::Rect> strips;
    // Searching by name fixes the order of the results, whatever the order of the children: 0 is
    // below, 1 above, 2 left and 3 right. The hole is a child too and is passed over.
    for (const char* name : {"Below", "Above", "Left", "Right"}) {
        for (size_t i = 0; i < background->GameObject().ChildCount(); ++i) {
            const Engine::SceneObject& child = *background->GameObject().Child(i);
            if (child.Name() == name) strips.push_back(Engine::UI::RectInParent(child));
        }
    }
    ASSERT_EQ(strips.size(), 4u);
    const Engine::Rect area = Engine::UI::LocalRect(background->GameObject());
    // The hole is 200 x 100 about (500, 300) from the dim's bottom-left corner.
    const float holeLeft = area.x + 400.0f, holeBottom = area.y + 250.0f;
    // The strips above and below take the dim's full width, while those at the sides are just as
    // high as the hole, so they meet without overlapping. The hole spans 400 to 600 across and 250
    // to 350 up.
    EXPECT_FLOAT_EQ(strips[0].height, 250.0f);
    EXPECT_FLOAT_EQ(strips[0].width, 1000.0f);
    EXPECT_FLOAT_EQ(strips[1].y, holeBottom + 100.0f);
    EXPECT_FLOAT_EQ(strips[1].YMax(), area.YMax());
    EXPECT_FLOAT_EQ(strips[2].XMax(), holeLeft);
    EXPECT_FLOAT_EQ(strips[3].x, holeLeft + 200.0f);
    EXPECT_FLOAT_EQ(strips[3].height, 100.0f);

    // The hole now starts at 100 - 50 = 50 from the bottom, and its left edge touches the dim's.
    view->MoveMask({100.0f, 100.0f, 0.0f}, 0.0, false);
    world.Step();
    for (size_t i = 0; i < background->GameObject().ChildCount(); ++i) {
        const Engine::SceneObject& child = *background->GameObject().Child(i);
        if (child.Name() == "Below") {
            EXPECT_FLOAT_EQ(Engine::UI::RectInParent(child).height, 50.0f);
        }
    }
}

}  // namespace
}  // namespace Tintora::ProgressionTests
