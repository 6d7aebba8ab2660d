/*
 * Tests helpers that fit interface elements to their surroundings: content scaled to its parent, a
 * nested scroll view that passes drags outward, objects scaled by device size and a drag threshold
 * that follows pixel density. The fixture sets up a 1080 x 1920 canvas and steps once before a
 * test adds anything. Screen, profile and rect sizes are set before the widget that reads them
 * starts, and stepping the loop brings the result. The nested view is driven by direct calls
 * instead.
 */
#include <gtest/gtest.h>

#include "core/screen/ScreenUtility.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/ui/EventSystem.h"
#include "support/SteppedLoop.h"
#include "ui/UiBuild.h"
#include "ui/widgets/LayoutHelpers.h"

using namespace Tintora::UI;

namespace {

class LayoutHelpersTest : public ::testing::Test {
protected:
    LayoutHelpersTest() {
        frames.loop.Ui().SetScreen({{1080.0f, 1920.0f}});
        canvas = &frames.Create("Canvas");
        Build::RootCanvas(*canvas, 0);
        frames.Step();
    }

    // The content stays inactive until the rects, the aspect rule and the delay are in place, so
    // that activation starts the resize with them. A call adds a new area to the canvas and leaves
    // earlier ones there.
    ContentSizeScrollerHandler& Scroller(Engine::Vector2 parentSize, Engine::Vector2 contentSize, bool preserve,
                                         float delay = 0.0f) {
        Engine::SceneObject& parent = Build::Placed(*canvas, "Area", {0.5f, 0.5f}, {}, parentSize);
        Engine::SceneObject& content = Build::Placed(parent, "Content", {0.5f, 0.5f}, {}, contentSize);
        content.SetActive(false);
        auto& handler = content.AddComponent<ContentSizeScrollerHandler>();
        handler._parentRect = parent;
        handler._rect = content;
        handler._preserveAspect = preserve;
        handler._delay = delay;
        content.SetActive(true);
        return handler;
    }

    Engine::LogCapture log;
    TestSupport::SteppedLoop frames;
    Engine::SceneObject* canvas = nullptr;
};

// Keeps the drags handed to the outer view.
class DragJournal final : public Engine::Component,
                          public Engine::UI::IBeginDragHandler,
                          public Engine::UI::IDragHandler,
                          public Engine::UI::IEndDragHandler {
public:
    void OnBeginDrag(Engine::UI::PointerEventData&) override { ++begins; }
    void OnDrag(Engine::UI::PointerEventData&) override { ++drags; }
    void OnEndDrag(Engine::UI::PointerEventData&) override { ++ends; }
    int begins = 0;
    int drags = 0;
    int ends = 0;
};

}  // namespace

TEST_F(LayoutHelpersTest, TheContentScalesToItsParentAtTheNextFixedStep) {
    struct Case {
        bool preserve;
        Engine::Vector3 scale;
    };
    // Parent 400 x 100 over content 200 x 100 gives ratios 2 and 1. Keeping the aspect puts the
    // smaller, 1, on both axes. z ends at 0 either way.
    for (const Case c : {Case{false, {2.0f, 1.0f, 0.0f}}, Case{true, {1.0f, 1.0f, 0.0f}}}) {
        SCOPED_TRACE(c.preserve);
        ContentSizeScrollerHandler& handler = Scroller({400.0f, 100.0f}, {200.0f, 100.0f}, c.preserve);
        Engine::SceneObject& content = handler.GameObject();
        EXPECT_EQ(content.GetTransform().scale, Engine::Vector3::One()) << "not before the next fixed step";
        frames.Step();
        EXPECT_EQ(content.GetTransform().scale, c.scale);
    }
}

TEST_F(LayoutHelpersTest, ADelayedResizeWaitsGameTimeAndAnInactiveContentIgnoresScreenChanges) {
    ContentSizeScrollerHandler& handler = Scroller({300.0f, 300.0f}, {100.0f, 100.0f}, false, 0.1f);
    Engine::SceneObject& content = handler.GameObject();
    // At 0.02 s a frame, 4 frames make 0.08 s and 6 make 0.12 s, either side of the 0.1 s delay.
    // The scale is then 300 / 100 = 3.
    frames.Step(4);
    EXPECT_EQ(content.GetTransform().scale, Engine::Vector3::One());
    frames.Step(2);
    EXPECT_EQ(content.GetTransform().scale, (Engine::Vector3{3.0f, 3.0f, 0.0f}));

    // From one, a resize that still ran would show as 3 again. The 20 frames below are 0.4 s, four
    // times the delay.
    content.GetTransform().scale = Engine::Vector3::One();
    content.SetActive(false);
    handler.RefreshAfterScreenChange();
    frames.Step(20);
    EXPECT_EQ(content.GetTransform().scale, Engine::Vector3::One());
}

TEST_F(LayoutHelpersTest, AContentWithoutSizeIsNotScaled) {
    // A width of 0 would make the ratio 300 / 0, so the resize is given up and logged.
    ContentSizeScrollerHandler& handler = Scroller({300.0f, 300.0f}, {0.0f, 100.0f}, false);
    frames.Step();
    EXPECT_EQ(handler.GameObject().GetTransform().scale, Engine::Vector3::One());
    EXPECT_TRUE(log.ContainsSubstring("ContentSizeScrollerHandler: the content had no size"));
}

TEST_F(LayoutHelpersTest, ANestedViewHandsDragsAcrossItsAxesToTheOuterView) {
    Engine::SceneObject& outerObject = Build::Placed(*canvas, "Pages", {0.5f, 0.5f}, {}, {1000.0f, 1000.0f});
    auto& outer = outerObject.AddComponent<Engine::UI::ScrollRect>();
    // Sits on the same object as the outer view, so drags handed to that object are counted here.
    auto& journal = outerObject.AddComponent<DragJournal>();
    Engine::SceneObject& innerObject = Build::Placed(outerObject, "Grid", {0.5f, 0.5f}, {}, {800.0f, 800.0f});
    auto& inner = innerObject.AddComponent<NesteScrollRect>();
    inner.Init(&outer);

    struct Case {
        const char* name;
        bool horizontal;
        Engine::Vector2 firstMove;
        bool toOuter;
    };
    const Case cases[] = {
        {"vertical view, sideways drag", false, {12.0f, 3.0f}, true},
        {"vertical view, upward drag", false, {2.0f, 12.0f}, false},
        {"both ways, sideways drag", true, {12.0f, 3.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.begins = journal.drags = journal.ends = 0;
        inner.SetHorizontal(c.horizontal);
        inner.SetVertical(true);
        Engine::UI::PointerEventData data;
        data.delta = c.firstMove;
        // The route is chosen here from the first delta: 12 across against 3 up is sideways, which
        // a view without horizontal scrolling gives to the outer one. It holds until OnEndDrag
        // clears it.
        inner.OnBeginDrag(data);
        EXPECT_EQ(inner.RoutesToParent(), c.toOuter);
        data.delta = {0.0f, 30.0f};  // turning vertical later changes nothing
        inner.OnDrag(data);
        inner.OnEndDrag(data);
        EXPECT_EQ(journal.begins, c.toOuter ? 1 : 0);
        EXPECT_EQ(journal.drags, c.toOuter ? 1 : 0);
        EXPECT_EQ(journal.ends, c.toOuter ? 1 : 0);
        EXPECT_FALSE(inner.RoutesToParent());
    }
}

TEST_F(LayoutHelpersTest, AnAdaptiveObjectTakesItsTabletScaleOnATablet) {
    struct Case {
        const char* name;
        int width, height;
        float dpi;
        float scale;
    };
    // The diagonal of 1536 x 2048 is 2560 pixels, 9.7 inches at 264 dpi; the phone's is about 2632
    // pixels, but 6.7 inches at 392.8 dpi. Pixels alone would not tell them apart.
    for (const Case c : {Case{"9.7 inch", 1536, 2048, 264.0f, 1.5f}, Case{"phone", 1080, 2400, 392.8f, 0.8f}}) {
        SCOPED_TRACE(c.name);
        frames.loop.Render().GetScreen().SetProfile({"Desktop", "Linux", false, c.dpi, 0});
        frames.loop.Render().GetScreen().SetSize(c.width, c.height);
        Engine::SceneObject& object = frames.Create("Adaptive");
        auto& adaptive = object.AddComponent<AdaptiveSize>();
        adaptive._sizeOnBigScreen = 1.5f;
        adaptive._sizeOnSmallScreen = 0.8f;
        frames.Step();
        EXPECT_EQ(object.GetTransform().scale, (Engine::Vector3{c.scale, c.scale, c.scale}));
    }
}

TEST_F(LayoutHelpersTest, TheDragThresholdGrowsWithTheDensityButNeverShrinks) {
    struct Case {
        float dpi;
        float threshold;
    };
    // The expected value is 10 x dpi / 160, so 480 gives 30. For 120 that would be 7.5, and the
    // base of 10 stays.
    for (const Case c : {Case{480.0f, 30.0f}, Case{160.0f, 10.0f}, Case{120.0f, 10.0f}}) {
        SCOPED_TRACE(c.dpi);
        // The last two cases log the same 10, so a line left from the second would satisfy the
        // third.
        log.Clear();
        frames.loop.Ui().SetScreen({{1080.0f, 1920.0f}, c.dpi});
        // The event system outlives a round, so the 30 written in the first case has to be put
        // back to the base.
        frames.loop.Ui().Events().SetBaseDragThreshold(Engine::UI::EventSystem::BaseDragThresholdPixels);
        frames.Create("Normaliser").AddComponent<EventSystemDragThresholdNormaliser>();
        frames.Step();
        EXPECT_FLOAT_EQ(frames.loop.Ui().Events().PixelDragThreshold(), c.threshold);
        EXPECT_TRUE(log.Contains("Current event system drag: " + std::to_string(static_cast<int>(c.threshold))));
    }
}
