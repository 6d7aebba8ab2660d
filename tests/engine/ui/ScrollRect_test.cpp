// Scroll rects on the stepped clock: inertia decaying after a drag, the elastic rubber band
// and its spring back, clamped limits, the normalized position, the wheel, and nested scroll
// rects handing a cross-axis drag to their parent.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "UiScene.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"

using namespace UiTests;

namespace {

constexpr float FrameSeconds = static_cast<float>(TestSupport::SteppedLoop::FrameSeconds);

// A viewport with its own raycast target and a content anchored to its top edge.
struct ScrollView {
    SceneObject* viewport;
    SceneObject* content;
    ScrollRect* scroll;

    float ContentY() const { return content->GetRectTransform().anchoredPosition.y; }
    float ContentX() const { return content->GetRectTransform().anchoredPosition.x; }
};

// Vertical: 300 x 400 at (100, 100), content 1200 tall, so it scrolls from 0 to 800.
ScrollView VerticalList(UiScene& ui, SceneObject& parent) {
    SceneObject& viewport = ui.Box("List", parent, {100, 100, 300, 400});
    SceneObject& content = viewport.CreateChild("Content");
    content.GetRectTransform() = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1200}};
    auto& scroll = viewport.AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    return {&viewport, &content, &scroll};
}

}  // namespace

TEST(ScrollRect, InertiaCarriesTheDragVelocityAndDecaysItOnTheClock) {
    UiScene ui;
    ScrollView view = VerticalList(ui, *ui.canvasObject);
    ui.Drag({250, 200}, {250, 300}, 5);  // 20 px a frame, upwards
    EXPECT_FLOAT_EQ(view.ContentY(), 80);  // the first 20 px went to the drag threshold
    const float released = view.scroll->Velocity().y;
    EXPECT_GT(released, 300);

    const float before = view.ContentY();
    ui.frames.Step();
    const float decayed = released * std::pow(ScrollRect::DefaultDecelerationRate, FrameSeconds);
    EXPECT_NEAR(view.scroll->Velocity().y, decayed, 1e-2f);
    EXPECT_NEAR(view.ContentY() - before, decayed * FrameSeconds, 1e-3f);

    ui.frames.Step(400);  // 8 s: long stopped
    EXPECT_EQ(view.scroll->Velocity().y, 0.0f);
    const float rest = view.ContentY();
    EXPECT_GT(rest, before);
    EXPECT_LT(rest, 800);
    ui.frames.Step(5);
    EXPECT_EQ(view.ContentY(), rest);

    // Without inertia the content stops where the drag left it.
    view.scroll->SetInertia(false);
    ui.Drag({250, 200}, {250, 300}, 5);
    const float dropped = view.ContentY();
    ui.frames.Step(10);
    EXPECT_EQ(view.ContentY(), dropped);
}

TEST(ScrollRect, ElasticContentStretchesPastItsEdgeAndSpringsBack) {
    UiScene ui;
    ScrollView view = VerticalList(ui, *ui.canvasObject);
    ui.Drag({250, 400}, {250, 250}, 3, false);  // pulled down by 100 past the threshold move
    const float rubber = ScrollRect::RubberDelta(100, 400);
    EXPECT_NEAR(rubber, (1 - 1 / (100 * 0.55f / 400 + 1)) * 400, 1e-4f);
    EXPECT_NEAR(view.ContentY(), -rubber, 1e-3f);
    ui.Release({250, 250});

    // The drag's own velocity carries it a little further, then it springs back without
    // crossing the edge.
    float lowest = view.ContentY();
    for (int frame = 0; frame < 15; ++frame) {
        ui.frames.Step();
        lowest = std::min(lowest, view.ContentY());
        EXPECT_LE(view.ContentY(), 0.0f);
    }
    EXPECT_GT(lowest, -2 * rubber);
    EXPECT_GT(view.ContentY(), -rubber * 0.2f);
    ui.frames.Step(50);
    EXPECT_NEAR(view.ContentY(), 0.0f, 1e-2f);
}

TEST(ScrollRect, ClampedContentNeverLeavesItsLimits) {
    UiScene ui;
    ScrollView view = VerticalList(ui, *ui.canvasObject);
    view.scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    ui.Drag({250, 400}, {250, 250}, 3);
    EXPECT_FLOAT_EQ(view.ContentY(), 0);
    ui.frames.Step(20);
    EXPECT_FLOAT_EQ(view.ContentY(), 0);

    view.content->GetRectTransform().anchoredPosition.y = 780;
    ui.Drag({250, 150}, {250, 400}, 5);
    EXPECT_FLOAT_EQ(view.ContentY(), 800);
    ui.frames.Step(50);  // inertia pushes against the end: still clamped
    EXPECT_FLOAT_EQ(view.ContentY(), 800);
}

TEST(ScrollRect, NormalizedPositionMapsTheScrollRangeAndReportsChanges) {
    UiScene ui;
    ScrollView view = VerticalList(ui, *ui.canvasObject);
    std::vector<float> reported;
    view.scroll->OnValueChanged().AddListener([&reported](Vector2 position) { reported.push_back(position.y); });
    ui.frames.Step();
    EXPECT_FLOAT_EQ(view.scroll->VerticalNormalizedPosition(), 1.0f);  // at the top
    EXPECT_TRUE(reported.empty());

    view.scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(view.ContentY(), 800);
    view.scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(view.ContentY(), 600);
    ui.frames.Step();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FLOAT_EQ(reported[0], 0.25f);

    // Content no taller than the view: nothing hidden.
    view.content->GetRectTransform().sizeDelta.y = 300;
    view.content->GetRectTransform().anchoredPosition.y = 0;
    EXPECT_FLOAT_EQ(view.scroll->VerticalNormalizedPosition(), 0.0f);
}

TEST(ScrollRect, WheelScrollsBySensitivityAndAcrossAOneAxisRect) {
    UiScene ui;
    ScrollView view = VerticalList(ui, *ui.canvasObject);
    view.scroll->SetScrollSensitivity(30);
    view.scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    ui.Events().ProcessScroll({0, -2}, {250, 300});  // two ticks towards the user: down the list
    EXPECT_FLOAT_EQ(view.ContentY(), 60);
    ui.Events().ProcessScroll({1, 0}, {250, 300});  // sideways on a vertical list: forward
    EXPECT_FLOAT_EQ(view.ContentY(), 90);
    ui.Events().ProcessScroll({0, 10}, {250, 300});
    EXPECT_FLOAT_EQ(view.ContentY(), 0);
    ui.Events().ProcessScroll({0, -1}, {900, 900});  // not over the list
    EXPECT_FLOAT_EQ(view.ContentY(), 0);
}

TEST(ScrollRect, CrossAxisDragOnANestedListMovesTheParentScroll) {
    UiScene ui;
    // Horizontal pages over the whole screen, three screens wide.
    SceneObject& pages = ui.Box("Pages", {0, 0, 1000, 1000});
    SceneObject& strip = pages.CreateChild("Strip");
    strip.GetRectTransform() = {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {3000, 0}};
    auto& pageScroll = pages.AddComponent<ScrollRect>();
    pageScroll.SetContent(&strip);
    pageScroll.SetVertical(false);
    ScrollView list = VerticalList(ui, strip);

    ui.Drag({250, 300}, {50, 300}, 4);  // sideways on the list
    EXPECT_FLOAT_EQ(list.ContentY(), 0);
    EXPECT_FLOAT_EQ(strip.GetRectTransform().anchoredPosition.x, -150);  // 200 less the first step
    EXPECT_TRUE(list.scroll->Velocity() == Vector2{});

    ui.frames.Step(300);
    const float pagesAt = strip.GetRectTransform().anchoredPosition.x;
    const float listX = WorldRect(*list.viewport).Center().x;  // the page has moved it
    ui.Drag({listX, 200}, {listX, 400}, 4);  // along the list: the list scrolls
    EXPECT_FLOAT_EQ(list.ContentY(), 150);
    EXPECT_FLOAT_EQ(strip.GetRectTransform().anchoredPosition.x, pagesAt);
}
