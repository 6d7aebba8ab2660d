// Virtualised grids and lists: only the items in view (plus a line of buffer) have views,
// views are recycled as the content scrolls, and MoveToIndex / ScrollToIndex bring an item in.

#include <gtest/gtest.h>

#include <map>

#include "UiScene.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VirtualCollection.h"

using namespace UiTests;

namespace {

// Checks which items of a virtual grid or list have views, where those views stand, and how many
// were ever created. The fixture puts a 1000-cell grid, four columns of 100 x 100 cells, in a 400
// x 400 viewport, and its bind callback notes the index last given to each view. Tests move the
// content by hand or through the grid, then compare the shown range, the pool size and the notes
// with values worked out from the cell size. After a move by hand a frame has to be stepped before
// the grid catches up; its own move and count calls are checked at once.
class VirtualGridTest : public ::testing::Test {
protected:
    VirtualGridTest() {
        SceneObject& viewport = ui.Box("Viewport", {0, 0, 400, 400});
        content = &viewport.CreateChild("Content");
        // Anchored to the viewport's top edge with the pivot on top, so a larger
        // anchoredPosition.y moves the content up and brings later rows into view.
        content->GetRectTransform() = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}};
        scroll = &viewport.AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        grid = &content->AddComponent<VirtualGrid>();
        grid->SetColumnCount(4);
        grid->SetItemSize({100, 100});
        // Columns and cell size are set before Init, which receives the item count and two
        // callbacks: one creates a bare view, the other ties a view to an index.
        grid->Init(1000, {[](SceneObject& parent) -> SceneObject& { return parent.CreateChild("Cell"); },
                          [this](SceneObject& view, int index) { boundTo[&view] = index; }});
    }

    float ContentY() const { return content->GetRectTransform().anchoredPosition.y; }
    void ScrollTo(float y) {
        content->GetRectTransform().anchoredPosition.y = y;
        ui.frames.Step();
    }

    UiScene ui;
    SceneObject* content = nullptr;
    ScrollRect* scroll = nullptr;
    VirtualGrid* grid = nullptr;
    std::map<SceneObject*, int> boundTo;
};

}  // namespace

TEST_F(VirtualGridTest, OnlyTheVisibleCellsAndOneBufferRowExist) {
    // 1000 cells in four columns make 250 rows.
    EXPECT_FLOAT_EQ(RectSize(*content).y, 250 * 100);
    // Rows 0..3 are in view, row 4 is the buffer below.
    EXPECT_EQ(grid->ShownCount(), 20);
    // Five rows of four. At the very top there is no row above to serve as a buffer.
    EXPECT_EQ(grid->CreatedViewCount(), 20);
    EXPECT_EQ(content->ChildCount(), 20u);
    EXPECT_EQ(grid->ViewForIndex(20), nullptr);
    SceneObject* fifth = grid->ViewForIndex(5);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(boundTo[fifth], 5);
    // Index 5 is row 1, column 1. Its top is 100 below the viewport's top at 400, so its bottom
    // edge is at 400 - 200 = 200.
    EXPECT_EQ(WorldRect(*fifth), (Rect{100, 200, 100, 100}));
}

TEST_F(VirtualGridTest, ScrollingRecyclesViewsOutOfSight) {
    ScrollTo(1000);  // rows 10..13 in view, 9 and 14 as buffer
    // The buffer row above is row 9, and 9 * 4 = 36. Rows 9 to 14 make six rows, or 24 cells.
    EXPECT_EQ(grid->FirstShownIndex(), 36);
    EXPECT_EQ(grid->ShownCount(), 24);
    EXPECT_EQ(grid->CreatedViewCount(), 24);

    // A jump of 40 rows: rows 49 to 54 share none with 9 to 14, so all 24 views must be given new
    // indices.
    ScrollTo(5000);
    EXPECT_EQ(grid->CreatedViewCount(), 24);  // every view came from the pool
    EXPECT_EQ(content->ChildCount(), 24u);
    SceneObject* view = grid->ViewForIndex(200);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(boundTo[view], 200);
    EXPECT_TRUE(view->ActiveSelf());
    size_t active = 0;
    for (size_t i = 0; i < content->ChildCount(); ++i) active += content->Child(i)->ActiveSelf() ? 1 : 0;
    // As many active views as children, so none is left idle in the pool.
    EXPECT_EQ(active, 24u);

    // Part of a row scrolled in: one more row of views; a scroll within the same rows rebinds nothing.
    ScrollTo(5020);
    // The view spans 5020 to 5420 and touches rows 50 to 54. With buffer rows 49 and 55 that makes
    // seven rows, 28 cells.
    EXPECT_EQ(grid->ShownCount(), 28);
    EXPECT_EQ(grid->CreatedViewCount(), 28);
    const size_t binds = boundTo.size();
    ScrollTo(5060);
    EXPECT_EQ(boundTo.size(), binds);
    EXPECT_EQ(boundTo[view], 200);
}

TEST_F(VirtualGridTest, MoveToIndexBringsTheItemToTheTopWithinTheLimits) {
    grid->MoveToIndex(40);
    EXPECT_FLOAT_EQ(ContentY(), 1000);
    EXPECT_EQ(grid->FirstShownIndex(), 36);

    grid->MoveToIndex(999);  // the last row cannot reach the top
    // Row 249 begins at 24900, but the content can move only its height less the viewport's,
    // 24600. The last cell therefore ends up at the bottom right.
    EXPECT_FLOAT_EQ(ContentY(), 25000 - 400);
    SceneObject* last = grid->ViewForIndex(999);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(WorldRect(*last), (Rect{300, 0, 100, 100}));

    grid->ScrollToIndex(500, 0.2f);
    ui.frames.Step(5);  // halfway in time, three quarters of the way with the ease-out
    // Index 500 is in row 125, at 12500. Half the time gives 1 - 0.5 * 0.5 = 0.75 of the way,
    // about 15525.
    EXPECT_NEAR(ContentY(), 24600 + (12500 - 24600) * 0.75f, 1.0f);
    ui.frames.Step(10);
    EXPECT_FLOAT_EQ(ContentY(), 12500);
    EXPECT_NE(grid->ViewForIndex(500), nullptr);
}

TEST_F(VirtualGridTest, ChangingTheCountResizesAndRebinds) {
    grid->MoveToIndex(400);
    grid->SetCount(10);
    // Ten cells need three rows, the last one partly filled. They all fit in the viewport, so the
    // old position far down the list must not hide them.
    EXPECT_FLOAT_EQ(RectSize(*content).y, 300);
    EXPECT_EQ(grid->ShownCount(), 10);
    EXPECT_EQ(boundTo[grid->ViewForIndex(9)], 9);
    grid->SetCount(0);
    EXPECT_EQ(grid->ShownCount(), 0);
    grid->SetCount(8);
    grid->Refresh();
    EXPECT_EQ(grid->ShownCount(), 8);
    // The move to index 400 brought the pool to 24 views. Shrinking, emptying and growing the grid
    // again neither adds to that nor starts over.
    EXPECT_EQ(grid->CreatedViewCount(), 24);
}

TEST(VirtualList, HorizontalListLaysItemsFromTheLeftWithSpacingAndPadding) {
    UiScene ui;
    SceneObject& viewport = ui.Box("Viewport", {0, 0, 500, 100});
    SceneObject& content = viewport.CreateChild("Content");
    // Pinned to the left edge at full height, so the content extends to the right.
    content.GetRectTransform() = {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}};
    auto& scroll = viewport.AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetVertical(false);
    auto& list = content.AddComponent<VirtualList>();
    list.SetAxis(Axis::Horizontal);
    list.SetItemSize({80, 100});
    list.SetSpacing({20, 0});
    list.SetPadding({10, 10, 0, 0});
    int binds = 0;
    list.Init(50, {[](SceneObject& parent) -> SceneObject& { return parent.CreateChild("Item"); },
                   [&binds](SceneObject&, int) { ++binds; }});
    EXPECT_FLOAT_EQ(RectSize(content).x, 10 + 50 * 80 + 49 * 20 + 10);
    // Item i starts at 10 + 100 * i: item 4 at 410 is in the 500 wide view, item 5 at 510 is just
    // past it.
    EXPECT_EQ(list.ShownCount(), 6);  // items 0..4 reach into view, 5 is the buffer
    EXPECT_EQ(WorldRect(*list.ViewForIndex(1)), (Rect{110, 0, 80, 100}));

    list.MoveToIndex(10);
    // Item 10 starts at 10 + 10 * 100 = 1010. The content moves left to bring it to the edge,
    // hence the minus sign. Item 9, ending at 990, is the buffer before it.
    EXPECT_FLOAT_EQ(content.GetRectTransform().anchoredPosition.x, -1010);
    EXPECT_EQ(list.FirstShownIndex(), 9);
    EXPECT_EQ(WorldRect(*list.ViewForIndex(10)), (Rect{0, 0, 80, 100}));
}
