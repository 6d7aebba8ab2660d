// Rect transforms: rects from anchors, pivot and offsets; world corners through scale,
// rotation and the canvas scale; the edge and size setters; point-in-rect.

#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectMath.h"

using namespace UiTests;

namespace {

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << label;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << label;
}

void ExpectPoint(Vector2 actual, Vector2 expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
}

// A 400 x 200 panel in the middle of the canvas; its local rect runs from (-200, -100).
SceneObject& Panel(UiScene& ui) {
    SceneObject& panel = ui.canvasObject->CreateChild("Panel");
    panel.GetRectTransform().sizeDelta = {400.0f, 200.0f};
    return panel;
}

}  // namespace

TEST(RectMath, RectInParentFollowsAnchorsPivotAndOffsets) {
    struct Case {
        const char* name;
        RectTransform rect;
        Rect expected;  // in the panel's local space
    };
    const Case cases[] = {
        {"centre point", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}}, {-50, -25, 100, 50}},
        {"bottom-left point", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}}, {-190, -80, 100, 50}},
        {"top-right point", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}}, {140, 40, 50, 50}},
        {"full stretch with insets", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}}, {-190, -80, 380, 160}},
        {"top strip", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 30}}, {-200, 65, 400, 30}},
        {"middle half, pivot bottom-left", {{0.25f, 0}, {0.75f, 1}, {0, 0}, {5, 0}, {0, 0}}, {-95, -100, 200, 200}},
    };
    UiScene ui;
    SceneObject& panel = Panel(ui);
    SceneObject& child = panel.CreateChild("Child");
    for (const Case& c : cases) {
        child.GetRectTransform() = c.rect;
        ExpectRect(RectInParent(child), c.expected, c.name);
    }
}

TEST(RectMath, OffsetsMoveOneEdgeAndKeepTheOther) {
    UiScene ui;
    SceneObject& child = Panel(ui).CreateChild("Child");
    child.GetRectTransform() = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}};
    ExpectPoint(OffsetMin(child), {10, 20}, "offsetMin");
    ExpectPoint(OffsetMax(child), {-10, -20}, "offsetMax");

    SetOffsetMin(child, {30, 5});
    ExpectPoint(OffsetMax(child), {-10, -20}, "offsetMax kept");
    SetOffsetMax(child, {-15, -25});
    ExpectPoint(OffsetMin(child), {30, 5}, "offsetMin kept");
    ExpectRect(RectInParent(child), {-170, -95, 355, 170}, "inset rect");
}

TEST(RectMath, SizeAndEdgeSettersWorkWhateverTheAnchors) {
    UiScene ui;
    SceneObject& child = Panel(ui).CreateChild("Child");
    child.GetRectTransform() = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    SetSizeWithCurrentAnchors(child, Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(RectSize(child).x, 300);
    EXPECT_FLOAT_EQ(child.GetRectTransform().sizeDelta.x, -100);

    SetInsetAndSizeFromParentEdge(child, RectEdge::Top, 10, 30);
    SetInsetAndSizeFromParentEdge(child, RectEdge::Right, 20, 50);
    ExpectRect(RectInParent(child), {130, 60, 50, 30}, "top-right inset");
    SetInsetAndSizeFromParentEdge(child, RectEdge::Left, 5, 40);
    SetInsetAndSizeFromParentEdge(child, RectEdge::Bottom, 0, 10);
    ExpectRect(RectInParent(child), {-195, -100, 40, 10}, "bottom-left inset");
}

TEST(RectMath, WorldCornersIncludeEveryScaleOnTheWayUp) {
    UiScene ui;  // 1000 x 1000 screen, scale factor 1: the canvas centre is (500, 500)
    SceneObject& panel = ui.canvasObject->CreateChild("Panel");
    panel.GetRectTransform().sizeDelta = {200, 100};
    panel.GetRectTransform().anchoredPosition = {100, 0};
    panel.GetTransform().scale = {2, 1, 1};
    const Corners corners = GetWorldCorners(panel);
    ExpectPoint(corners[0], {400, 450}, "bottom-left");
    ExpectPoint(corners[1], {400, 550}, "top-left");
    ExpectPoint(corners[2], {800, 550}, "top-right");
    ExpectPoint(corners[3], {800, 450}, "bottom-right");

    SceneObject& inner = ui.Box("Inner", panel, {0, 0, 50, 50});
    ExpectRect(WorldRect(inner), {400, 450, 100, 50}, "child of the scaled panel");

    // A canvas scaled by its scaler: canvas units are two pixels.
    ui.canvasObject->AddComponent<CanvasScaler>().SetReferenceResolution({500, 500});
    ui.frames.Step();
    ExpectRect(WorldRect(ui.Box("Scaled", {10, 10, 100, 100})), {20, 20, 200, 200}, "canvas scale");
}

TEST(RectMath, PointInRectFollowsRotation) {
    UiScene ui;
    SceneObject& panel = ui.canvasObject->CreateChild("Panel");
    panel.GetRectTransform().sizeDelta = {200, 100};
    EXPECT_TRUE(RectangleContainsScreenPoint(panel, {590, 500}));
    EXPECT_FALSE(RectangleContainsScreenPoint(panel, {500, 590}));

    panel.GetTransform().rotationZ = 90;  // now 100 wide and 200 tall
    EXPECT_FALSE(RectangleContainsScreenPoint(panel, {590, 500}));
    EXPECT_TRUE(RectangleContainsScreenPoint(panel, {500, 590}));

    panel.GetTransform().scale = {0, 1, 1};
    Vector2 local;
    EXPECT_FALSE(ScreenPointToLocalPoint(panel, {500, 500}, local));
    EXPECT_FALSE(RectangleContainsScreenPoint(panel, {500, 500}));
}
