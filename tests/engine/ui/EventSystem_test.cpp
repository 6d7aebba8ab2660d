// The event system: clicks, drags past a dpi-scaled threshold, the topmost target by sorting
// order and hierarchy, bubbling to parents, canvas groups and masks in raycasts, selection.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipping.h"
#include "support/AllocationCounter.h"

using namespace UiTests;
using ::testing::ElementsAre;

namespace {

// Takes presses and clicks, not drags.
class PressLog : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    explicit PressLog(std::vector<std::string>& lines) : _lines(lines) {}
    void OnPointerDown(PointerEventData&) override { _lines.push_back(GameObject().Name() + ".Down"); }
    void OnPointerUp(PointerEventData&) override { _lines.push_back(GameObject().Name() + ".Up"); }
    void OnPointerClick(PointerEventData&) override { _lines.push_back(GameObject().Name() + ".Click"); }

private:
    std::vector<std::string>& _lines;
};

// Notes the pointer entering and leaving its object, and presses, under its own name.
class HoverLog : public Component, public IPointerEnterHandler, public IPointerExitHandler, public IPointerDownHandler {
public:
    HoverLog(std::vector<std::string>& lines, std::string name) : _lines(lines), _name(std::move(name)) {}
    void OnPointerEnter(PointerEventData&) override { _lines.push_back(_name + ".Enter"); }
    void OnPointerExit(PointerEventData&) override { _lines.push_back(_name + ".Exit"); }
    void OnPointerDown(PointerEventData&) override { _lines.push_back(_name + ".Down"); }

private:
    std::vector<std::string>& _lines;
    std::string _name;
};

class EventSystemTest : public ::testing::Test {
protected:
    EventLog& Logged(SceneObject& object) { return object.AddComponent<EventLog>(lines); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    UiScene ui;
    std::vector<std::string> lines;
};

}  // namespace

TEST_F(EventSystemTest, PressAndReleaseOnTheSameTargetIsAClick) {
    EventLog& log = Logged(ui.Box("Button", {100, 100, 200, 100}));
    ui.Press({150, 150});
    ui.Move({155, 150});  // inside the threshold: still a click
    ui.Release({155, 150});
    EXPECT_THAT(Take(), ElementsAre("Button.Down", "Button.InitializeDrag", "Button.Up", "Button.Click"));
    EXPECT_EQ(log.lastClickCount, 1);

    ui.frames.Step(5);  // 0.1 s later: a double click
    ui.Click({150, 150});
    EXPECT_EQ(log.lastClickCount, 2);
    ui.frames.Step(20);
    ui.Click({150, 150});
    EXPECT_EQ(log.lastClickCount, 1);

    // Released elsewhere: up, but no click.
    ui.Box("Plain", {400, 400, 100, 100}).AddComponent<PressLog>(lines);
    Take();
    ui.Press({450, 450});
    ui.Release({900, 900});
    EXPECT_THAT(Take(), ElementsAre("Plain.Down", "Plain.Up"));
}

TEST_F(EventSystemTest, ADragPastTheThresholdIsNeverAClick) {
    Logged(ui.Box("Item", {100, 100, 200, 100}));
    ui.Press({150, 150});
    ui.Move({162, 150});
    ui.Move({170, 150});
    ui.Release({170, 150});
    EXPECT_THAT(Take(), ElementsAre("Item.Down", "Item.InitializeDrag", "Item.BeginDrag", "Item.Drag", "Item.Drag",
                                    "Item.Up", "Item.EndDrag"));

    // The press goes to a row, the drag to its list: the row is released as the drag starts.
    SceneObject& list = ui.Box("List", {400, 100, 300, 300});
    SceneObject& row = ui.Box("Row", list, {0, 0, 300, 50});
    Logged(list);
    row.AddComponent<PressLog>(lines);
    ui.Press({450, 120});
    ui.Move({450, 160});
    ui.Release({450, 160});
    EXPECT_THAT(Take(), ElementsAre("Row.Down", "List.InitializeDrag", "List.BeginDrag", "Row.Up", "List.Drag",
                                    "List.EndDrag"));
}

TEST_F(EventSystemTest, DragThresholdScalesWithDpi) {
    struct Case {
        float dpi;
        float move;
        bool drags;
    };
    const Case cases[] = {{160, 9, false}, {160, 11, true}, {320, 19, false}, {320, 21, true}, {80, 6, true}};
    for (const Case& c : cases) {
        UiScene scene({1000, 1000}, c.dpi);
        std::vector<std::string> events;
        scene.Box("Item", {0, 0, 500, 500}).AddComponent<EventLog>(events);
        EXPECT_FLOAT_EQ(scene.Events().PixelDragThreshold(), 10 * c.dpi / 160);
        scene.Press({100, 100});
        scene.Move({100, 100 + c.move});
        const bool dragged = std::find(events.begin(), events.end(), "Item.BeginDrag") != events.end();
        EXPECT_EQ(dragged, c.drags) << c.dpi << " dpi, " << c.move << " px";
    }
}

TEST_F(EventSystemTest, TopmostIsTheHighestSortingOrderThenTheLaterSibling) {
    SceneObject& a = ui.Box("A", {100, 100, 200, 200});
    SceneObject& b = ui.Box("B", {150, 150, 200, 200});
    EXPECT_EQ(ui.Hit({200, 200}), &b);
    b.SetSiblingIndex(0);
    EXPECT_EQ(ui.Hit({200, 200}), &a);
    SceneObject& child = ui.Box("Child", b, {0, 0, 100, 100});
    b.SetSiblingIndex(1);
    EXPECT_EQ(ui.Hit({200, 200}), &child);  // a child draws over its parent

    // A canvas with a higher sorting order wins whatever the hierarchy says.
    SceneObject& popup = ui.NewCanvas("Popup", 5);
    popup.SetSiblingIndex(0);
    ui.frames.Step();
    SceneObject& cover = ui.Box("Cover", popup, {0, 0, 1000, 1000});
    EXPECT_EQ(ui.Hit({200, 200}), &cover);

    // A nested canvas with its own raycaster and an overriding order beats both.
    SceneObject& badge = ui.Box("Badge", *ui.canvasObject, {180, 180, 40, 40});
    auto& badgeCanvas = badge.AddComponent<Canvas>();
    badge.AddComponent<GraphicRaycaster>();
    badgeCanvas.SetOverrideSorting(true);
    badgeCanvas.SetSortingOrder(10);
    EXPECT_EQ(ui.Hit({200, 200}), &badge);
    badgeCanvas.SetSortingOrder(1);
    EXPECT_EQ(ui.Hit({200, 200}), &cover);
    EXPECT_EQ(ui.Hit({1200, 200}), nullptr);
}

// Between branches of the tree the later branch is on top however deep either target lies, and
// finding the topmost allocates nothing once it has run (it runs for every pointer event).
TEST_F(EventSystemTest, TheLaterBranchIsOnTopAtAnyDepthAndFindingItAllocatesNothing) {
    SceneObject& a = ui.Box("A", {0, 0, 400, 400}, false);
    SceneObject& deep = ui.Box("Deep", ui.Box("A1", a, {0, 0, 400, 400}, false), {100, 100, 200, 200});
    SceneObject& b = ui.Box("B", {0, 0, 400, 400}, false);
    SceneObject& shallow = ui.Box("Shallow", b, {150, 150, 200, 200});
    EXPECT_EQ(ui.Hit({200, 200}), &shallow);
    b.SetSiblingIndex(a.SiblingIndex());
    EXPECT_EQ(ui.Hit({200, 200}), &deep);
    std::vector<RaycastResult> all;
    ui.Events().RaycastAll({200, 200}, all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].object.Get(), &deep);
    EXPECT_EQ(all[1].object.Get(), &shallow);

    const bool counting = TestSupport::ScopedAllocationCounter::IsSupported();
    TestSupport::ScopedAllocationCounter allocations;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ui.Hit({200, 200}), &deep);
    if (counting) {
        EXPECT_EQ(allocations.Count(), 0u);
    }
}

// Every handler of an object takes the event in the order they were added, however many there
// are; entering and leaving nested objects goes from the deepest up to the one both share, and
// neither allocates once the lines have room.
TEST_F(EventSystemTest, HandlersTakeEventsInOrderAndHoverWalksUpToTheSharedParentWithoutAllocating) {
    SceneObject& panel = ui.Box("Panel", {0, 0, 600, 600});
    SceneObject& left = ui.Box("Left", panel, {0, 0, 200, 200});
    SceneObject& right = ui.Box("Right", panel, {300, 0, 200, 200});
    panel.AddComponent<HoverLog>(lines, "Panel");
    left.AddComponent<HoverLog>(lines, "Left");
    for (int i = 0; i < 10; ++i) right.AddComponent<HoverLog>(lines, "Right" + std::to_string(i));
    ui.Press({50, 50});
    EXPECT_THAT(Take(), ElementsAre("Left.Enter", "Panel.Enter", "Left.Down"));
    ui.Move({350, 50});
    std::vector<std::string> expected{"Left.Exit"};
    for (int i = 0; i < 10; ++i) expected.push_back("Right" + std::to_string(i) + ".Enter");
    EXPECT_EQ(Take(), expected);
    ui.Release({350, 50});
    Take();
    lines.reserve(64);

    // Objects of a handler or two.
    ui.Box("Top", panel, {0, 300, 200, 200}).AddComponent<HoverLog>(lines, "Top");
    ui.Press({50, 50});
    ui.Move({50, 350});
    ui.Move({50, 50});
    lines.clear();
    const bool counting = TestSupport::ScopedAllocationCounter::IsSupported();
    {
        TestSupport::ScopedAllocationCounter allocations;
        ui.Move({50, 350});
        ui.Move({50, 50});
        if (counting) {
            EXPECT_EQ(allocations.Count(), 0u);
        }
    }
    EXPECT_THAT(lines, ElementsAre("Left.Exit", "Top.Enter", "Top.Exit", "Left.Enter"));
    ui.Release({50, 50});
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestParentWithAHandler) {
    SceneObject& card = ui.Box("Card", {100, 100, 300, 300});
    SceneObject& icon = ui.Box("Icon", card, {10, 10, 50, 50});
    Logged(card);
    ui.Click({120, 120});
    EXPECT_EQ(ui.Hit({120, 120}), &icon);
    EXPECT_THAT(Take(), ElementsAre("Card.Down", "Card.InitializeDrag", "Card.Up", "Card.Click"));

    // Not a raycast target: the click goes to what is under it.
    SceneObject& overlay = ui.Box("Overlay", {0, 0, 1000, 1000});
    Logged(overlay);
    overlay.GetComponent<Graphic>()->SetRaycastTarget(false);
    ui.Click({120, 120});
    EXPECT_THAT(Take(), ElementsAre("Card.Down", "Card.InitializeDrag", "Card.Up", "Card.Click"));
    overlay.GetComponent<Graphic>()->SetRaycastTarget(true);
    ui.Click({120, 120});
    EXPECT_THAT(Take(), ElementsAre("Overlay.Down", "Overlay.InitializeDrag", "Overlay.Up", "Overlay.Click"));
}

TEST_F(EventSystemTest, CanvasGroupsLetRaycastsThroughAndCombineUpTheTree) {
    SceneObject& below = ui.Box("Below", {0, 0, 500, 500});
    SceneObject& panel = ui.Box("Panel", {0, 0, 500, 500});
    SceneObject& inner = ui.Box("Inner", panel, {0, 0, 100, 100});
    auto& panelGroup = panel.AddComponent<CanvasGroup>();
    EXPECT_EQ(ui.Hit({50, 50}), &inner);

    panelGroup.SetBlocksRaycasts(false);
    EXPECT_EQ(ui.Hit({50, 50}), &below);
    auto& innerGroup = inner.AddComponent<CanvasGroup>();
    EXPECT_EQ(ui.Hit({50, 50}), &below);  // the parent group still forbids it
    innerGroup.SetIgnoreParentGroups(true);
    EXPECT_EQ(ui.Hit({50, 50}), &inner);

    panelGroup.SetBlocksRaycasts(true);
    panelGroup.SetInteractable(false);
    innerGroup.SetIgnoreParentGroups(false);
    EXPECT_FALSE(CanvasGroup::CombinedState(inner).interactable);
    EXPECT_TRUE(CanvasGroup::CombinedState(inner).blocksRaycasts);
}

TEST_F(EventSystemTest, MasksClipRaycastsToTheirRect) {
    SceneObject& below = ui.Box("Below", {0, 0, 1000, 1000});
    SceneObject& viewport = ui.Box("Viewport", {100, 100, 200, 200}, false);
    auto& mask = viewport.AddComponent<RectMask2D>();
    SceneObject& wide = ui.Box("Wide", viewport, {0, 0, 400, 100});
    EXPECT_EQ(ui.Hit({150, 150}), &wide);
    EXPECT_EQ(ui.Hit({350, 150}), &below);

    Rect clip;
    ASSERT_TRUE(wide.GetComponent<Graphic>()->ClipRect(clip));
    EXPECT_EQ(clip, (Rect{100, 100, 200, 200}));
    // Nested masks intersect.
    SceneObject& inner = ui.Box("Inner", viewport, {150, 0, 200, 200}, false);
    inner.AddComponent<Mask>();
    SceneObject& leaf = ui.Box("Leaf", inner, {0, 0, 200, 200});
    ASSERT_TRUE(leaf.GetComponent<Graphic>()->ClipRect(clip));
    EXPECT_EQ(clip, (Rect{250, 100, 50, 200}));

    mask.SetEnabled(false);
    EXPECT_EQ(ui.Hit({350, 150}), &leaf);
    EXPECT_FALSE(below.GetComponent<Graphic>()->ClipRect(clip));
}

TEST_F(EventSystemTest, WhileTouchIsBlockedPressesReachNothingAndAnEarlierPressStillEnds) {
    ui.Box("Button", {100, 100, 200, 100}).AddComponent<PressLog>(lines);
    EventSystem& events = ui.frames.loop.Ui().Events();

    events.SetTouchBlocked(true);
    ui.Click({150, 150});
    EXPECT_THAT(Take(), ElementsAre());

    events.SetTouchBlocked(false);
    ui.Press({150, 150});
    events.SetTouchBlocked(true);
    ui.Release({150, 150});
    EXPECT_THAT(Take(), ElementsAre("Button.Down", "Button.Up"));

    events.SetTouchBlocked(false);
    ui.Click({150, 150});
    EXPECT_THAT(Take(), ElementsAre("Button.Down", "Button.Up", "Button.Click"));
}
