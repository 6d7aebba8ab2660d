// Rect transforms: rects from anchors, pivot and offsets; world corners through scale,
// rotation and the canvas scale; the edge and size setters; point-in-rect.

#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectMath.h"

using namespace UiTests;

namespace {

// Each field is compared on its own with EXPECT, so one failure still reports the other three. The
// label goes into every message because a failure is reported at these lines and not at the
// caller's, which would leave a row of a case table unnamed.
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
    // Only the size is set; the position relies on a new rect transform having its anchors and
    // pivot in the middle of the parent. The expected rects below are measured from that pivot,
    // which is why the left and bottom edges are negative.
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
    // The braces give anchor min, anchor max, pivot, anchored position and size delta. The size is
    // the parent's size times the anchor span, plus the size delta; the anchored position moves
    // the pivot away from the anchors. For the top strip the width is 400 * 1 + 0 = 400 and the
    // height 200 * 0 + 30 = 30. Its pivot is the top edge, at 100 - 5 = 95, so the rect starts at
    // 95 - 30 = 65.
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
        // The whole transform is replaced, so no case inherits a value from the one before it.
        child.GetRectTransform() = c.rect;
        ExpectRect(RectInParent(child), c.expected, c.name);
    }
}

TEST(RectMath, OffsetsMoveOneEdgeAndKeepTheOther) {
    UiScene ui;
    SceneObject& child = Panel(ui).CreateChild("Child");
    // With the pivot in the middle, half the size delta falls on each side: the minimum offset is
    // 0 - (-20, -40) / 2 = (10, 20) and the maximum is the same with the sign turned.
    child.GetRectTransform() = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}};
    ExpectPoint(OffsetMin(child), {10, 20}, "offsetMin");
    ExpectPoint(OffsetMax(child), {-10, -20}, "offsetMax");

    // Moving one corner alone has to change both stored values: offsets of (30, 5) and (-10, -20)
    // need a size delta of (-40, -25) and an anchored position of (10, -7.5).
    SetOffsetMin(child, {30, 5});
    ExpectPoint(OffsetMax(child), {-10, -20}, "offsetMax kept");
    SetOffsetMax(child, {-15, -25});
    ExpectPoint(OffsetMin(child), {30, 5}, "offsetMin kept");
    // The left edge is -200 + 30 = -170 and the right one 200 - 15 = 185, which gives 355;
    // vertically -100 + 5 = -95 and 100 - 25 = 75 give 170.
    ExpectRect(RectInParent(child), {-170, -95, 355, 170}, "inset rect");
}

TEST(RectMath, SizeAndEdgeSettersWorkWhateverTheAnchors) {
    UiScene ui;
    SceneObject& child = Panel(ui).CreateChild("Child");
    child.GetRectTransform() = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    // The anchors alone already make the child 400 wide, so a width of 300 has to be stored as a
    // size delta of -100.
    SetSizeWithCurrentAnchors(child, Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(RectSize(child).x, 300);
    EXPECT_FLOAT_EQ(child.GetRectTransform().sizeDelta.x, -100);

    // Each call settles one axis, so it takes a pair to place the rect. The top edge lands at 100
    // - 10 = 90 and the bottom at 90 - 30 = 60; the right edge lands at 200 - 20 = 180 and the
    // left at 180 - 50 = 130.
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
    // The panel's pivot is at (600, 500) and the scale works around it, so the doubled width of
    // 400 reaches from 400 to 800. The corners start at the bottom left and go round clockwise.
    const Corners corners = GetWorldCorners(panel);
    ExpectPoint(corners[0], {400, 450}, "bottom-left");
    ExpectPoint(corners[1], {400, 550}, "top-left");
    ExpectPoint(corners[2], {800, 550}, "top-right");
    ExpectPoint(corners[3], {800, 450}, "bottom-right");

    // The box is placed from the panel's bottom-left corner, and its own width of 50 doubles with
    // the panel's scale.
    SceneObject& inner = ui.Box("Inner", panel, {0, 0, 50, 50});
    ExpectRect(WorldRect(inner), {400, 450, 100, 50}, "child of the scaled panel");

    // A canvas scaled by its scaler: canvas units are two pixels.
    ui.canvasObject->AddComponent<CanvasScaler>().SetReferenceResolution({500, 500});
    // The step lets the scaler act before anything is measured. The factor is 1000 / 500 = 2, so
    // an offset of 10 becomes 20 pixels and a size of 100 becomes 200.
    ui.frames.Step();
    ExpectRect(WorldRect(ui.Box("Scaled", {10, 10, 100, 100})), {20, 20, 200, 200}, "canvas scale");
}

TEST(RectMath, PointInRectFollowsRotation) {
    UiScene ui;
    SceneObject& panel = ui.canvasObject->CreateChild("Panel");
    panel.GetRectTransform().sizeDelta = {200, 100};
    // The panel covers 400 to 600 across and 450 to 550 up. Both points are 90 from the centre, so
    // they must swap results once the panel is turned.
    EXPECT_TRUE(RectangleContainsScreenPoint(panel, {590, 500}));
    EXPECT_FALSE(RectangleContainsScreenPoint(panel, {500, 590}));

    panel.GetTransform().rotationZ = 90;  // now 100 wide and 200 tall
    EXPECT_FALSE(RectangleContainsScreenPoint(panel, {590, 500}));
    EXPECT_TRUE(RectangleContainsScreenPoint(panel, {500, 590}));

    // A zero scale flattens the panel to a line, and no screen point can be mapped back through
    // it. The failure has to come back as false, even for the panel's own centre.
    panel.GetTransform().scale = {0, 1, 1};
    Vector2 local;
    EXPECT_FALSE(ScreenPointToLocalPoint(panel, {500, 500}, local));
    EXPECT_FALSE(RectangleContainsScreenPoint(panel, {500, 500}));
}

// A root canvas is placed on the screen whatever its parents are; a nested canvas is placed in
// its parent like any element, and a disabled canvas above counts as no canvas.
TEST(RectMath, ARootCanvasIgnoresItsParentsAndANestedOneIsPlacedInItsParent) {
    UiScene ui;
    SceneObject& holder = ui.frames.Create("Holder");
    // The offset and the triple scale are there to show up in every expected rect below if the
    // root canvas took them from its parent.
    holder.GetRectTransform().anchoredPosition = {300, 200};
    holder.GetTransform().scale = {3, 3, 1};
    SceneObject& root = holder.CreateChild("Root");
    root.AddComponent<Canvas>();
    ui.frames.Step();  // the root canvas takes the screen's size
    SceneObject& box = ui.Box("Box", root, {10, 20, 300, 400});
    ExpectRect(WorldRect(box), {10, 20, 300, 400}, "in the root canvas");

    box.AddComponent<Canvas>();
    // The box is scaled from its bottom-left corner at (10, 20), so a child 5 units in starts at
    // 10 + 5 * 2 = 20 across and 20 + 5 = 25 up.
    box.GetTransform().scale = {2, 1, 1};
    SceneObject& inner = ui.Box("Inner", box, {5, 5, 50, 50});
    ExpectRect(WorldRect(inner), {20, 25, 100, 50}, "in the nested canvas");
    SceneObject& stretched = box.CreateChild("Stretched");
    // The nested canvas keeps its own 300 x 400 instead of taking the screen's size: the child is
    // 300 - 100 = 200 wide, doubled to 400 by the scale, and 400 - 200 = 200 tall.
    stretched.GetRectTransform() = {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {-100, -200}};
    ExpectRect(WorldRect(stretched), {10, 20, 400, 200}, "stretched over the nested canvas, inset");

    holder.AddComponent<Canvas>().SetEnabled(false);
    ExpectRect(WorldRect(inner), {20, 25, 100, 50}, "under a disabled canvas");
    holder.GetComponent<Canvas>()->SetEnabled(true);
    // Now the holder is the root canvas (placed on the screen) and Root a nested one in it.
    ui.frames.Step();
    const Rect holderRect = WorldRect(holder);
    ExpectRect(holderRect, {0, 0, 1000, 1000}, "the new root canvas");
    Vector2 local;
    // Root sits at the middle of the holder, now the middle of the screen, and local points are
    // measured from the pivot, hence zero. The assertion stops the test when the mapping fails,
    // since the point would then mean nothing.
    ASSERT_TRUE(ScreenPointToLocalPoint(root, {500, 500}, local));
    ExpectPoint(local, {0, 0}, "the nested canvas's centre");
}
