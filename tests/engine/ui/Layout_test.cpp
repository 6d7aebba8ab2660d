// Layout: horizontal / vertical groups over tables of child sizes, grids with their start
// corner, axis and constraints, the content size fitter (with a width-dependent height), and
// the once-per-frame rebuild of marked layouts.

#include <gtest/gtest.h>

#include <cmath>

#include "UiScene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMath.h"

using namespace UiTests;

namespace {

// The three sizes of one child along a single axis; the axis is chosen when SizedChild applies
// them. The tables fill it by position, so {0, 50, 1} is no minimum, 50 preferred and a flexible
// weight of 1.
struct ChildSize {
    float min, preferred, flexible;
};

// A child's start edge from the group's left edge (axis 0) or top edge (axis 1), and its size.
struct Placed {
    float start, size;
};

// Both rects are in the group's local space, whose origin depends on the group's pivot, so
// subtracting the group's own edge makes the result independent of it. Local y grows upwards, so
// the distance from the top is taken between the two YMax values rather than the y values.
Placed PlacedOf(const SceneObject& child, int axis) {
    const Rect inParent = RectInParent(child);
    const Rect group = LocalRect(*child.Parent());
    return axis == 0 ? Placed{inParent.x - group.x, inParent.width}
                     : Placed{group.YMax() - inParent.YMax(), inParent.height};
}

// Sets sizes on the given axis alone and leaves the other axis of the element untouched. The
// element is returned so that a test can change it later, as the column test does with a preferred
// width.
LayoutElement& SizedChild(SceneObject& group, const std::string& name, ChildSize size, int axis) {
    auto& element = group.CreateChild(name).AddComponent<LayoutElement>();
    if (axis == 0) {
        element.SetMinWidth(size.min);
        element.SetPreferredWidth(size.preferred);
        element.SetFlexibleWidth(size.flexible);
    } else {
        element.SetMinHeight(size.min);
        element.SetPreferredHeight(size.preferred);
        element.SetFlexibleHeight(size.flexible);
    }
    return element;
}

// Reports a preferred width of 600 and, like wrapped text, 20 units of height per line of
// that width.
class WrappingText : public Component, public ILayoutElement {
public:
    float PreferredWidth() const override { return 600.0f; }
    // Counts whole lines: a width of 200 gives 3 lines and 60 units, a width of 400 gives 1.5
    // rounded up to 2 lines and 40 units. A width of zero or less returns 0, which keeps the
    // division away from zero.
    float PreferredHeightForWidth(float width) const override {
        return width > 0.0f ? std::ceil(600.0f / width) * 20.0f : 0.0f;
    }
    void CalculateLayoutInputHorizontal() override { ++calculations; }
    // Goes up by one for each horizontal input pass over this component, so the rebuild test reads
    // it as the number of rebuilds that reached the text.
    int calculations = 0;
};

// Cells of 100 x 50 with spacing (10, 5) and padding 5, and seven children.
GridLayoutGroup& SevenCellGrid(SceneObject& box) {
    // Three columns need 5 + 3 * 100 + 2 * 10 + 5 = 330 units of width. Columns are 110 apart and
    // rows 55 apart, which is where the expected cell positions come from. Seven cells leave the
    // last row of three columns with a single cell.
    auto& grid = box.AddComponent<GridLayoutGroup>();
    grid.SetPadding({5, 5, 5, 5});
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 5});
    for (int i = 0; i < 7; ++i) box.CreateChild("Cell" + std::to_string(i));
    return grid;
}

}  // namespace

// The row is 400 wide, so padding of 10 on both sides leaves 380. Three children of 50 with two
// gaps of 5 take 160 and leave 220 spare: centring starts at 10 + 110 = 120, right alignment at 10
// + 220 = 230. Force expand gives each child (380 - 10) / 3 = 123.333, while a single flexible
// child takes all the spare and becomes 270 wide.
TEST(LayoutGroups, RowSizesAndPositionsFollowPaddingSpacingAlignmentAndFlexibility) {
    struct Case {
        const char* name;
        RectOffset padding;
        float spacing;
        TextAnchor alignment;
        bool forceExpand;
        bool reverse;
        std::vector<ChildSize> children;
        std::vector<Placed> expected;
    };
    const ChildSize fixed50{0, 50, 0};
    // In the too narrow case the minimums add up to 60 and the preferred sizes to 600, with 400
    // available. Each child goes the same fraction of the way, 340 / 540, from 20 to 200, which
    // gives 133.333. In the reversed case the positions stay the same but child 0 takes the last
    // one.
    const Case cases[] = {
        {"left", {10, 10, 0, 0}, 5, TextAnchor::UpperLeft, false, false, {fixed50, fixed50, fixed50},
         {{10, 50}, {65, 50}, {120, 50}}},
        {"centre", {10, 10, 0, 0}, 5, TextAnchor::UpperCenter, false, false, {fixed50, fixed50, fixed50},
         {{120, 50}, {175, 50}, {230, 50}}},
        {"right", {10, 10, 0, 0}, 5, TextAnchor::MiddleRight, false, false, {fixed50, fixed50, fixed50},
         {{230, 50}, {285, 50}, {340, 50}}},
        {"force expand shares the rest", {10, 10, 0, 0}, 5, TextAnchor::UpperLeft, true, false,
         {fixed50, fixed50, fixed50}, {{10, 123.333f}, {138.333f, 123.333f}, {266.667f, 123.333f}}},
        {"one flexible child takes the rest", {10, 10, 0, 0}, 5, TextAnchor::UpperLeft, false, false,
         {fixed50, {0, 50, 1}, fixed50}, {{10, 50}, {65, 270}, {340, 50}}},
        {"too narrow: between min and preferred", {}, 0, TextAnchor::UpperLeft, false, false,
         {{20, 200, 0}, {20, 200, 0}, {20, 200, 0}}, {{0, 133.333f}, {133.333f, 133.333f}, {266.667f, 133.333f}}},
        {"reversed", {10, 10, 0, 0}, 5, TextAnchor::UpperLeft, false, true, {fixed50, fixed50, fixed50},
         {{120, 50}, {65, 50}, {10, 50}}},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps the settings and children of one case out of the next.
        UiScene ui;
        SceneObject& row = ui.Box("Row", {0, 0, 400, 100}, false);
        auto& group = row.AddComponent<HorizontalLayoutGroup>();
        group.SetPadding(c.padding);
        group.SetSpacing(c.spacing);
        group.SetChildAlignment(c.alignment);
        group.SetChildForceExpandWidth(c.forceExpand);
        group.SetReverseArrangement(c.reverse);
        for (size_t i = 0; i < c.children.size(); ++i) SizedChild(row, "Child" + std::to_string(i), c.children[i], 0);
        LayoutRebuilder::ForceRebuildLayoutImmediate(row);
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const Placed placed = PlacedOf(*row.Child(i), 0);
            // The tolerance is needed because the thirds in the table are written to three
            // decimals.
            EXPECT_NEAR(placed.start, c.expected[i].start, 1e-3f) << c.name << " child " << i;
            EXPECT_NEAR(placed.size, c.expected[i].size, 1e-3f) << c.name << " child " << i;
        }
    }
}

TEST(LayoutGroups, ColumnRunsDownFromTheTopAndFillsAcross) {
    UiScene ui;
    SceneObject& column = ui.Box("Column", {0, 0, 100, 400}, false);
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.SetPadding({5, 5, 20, 0});
    group.SetSpacing(10);
    // With expansion down the column off, the children keep their heights of 50, 30 and 50, and
    // the 230 units left over stay below them.
    group.SetChildForceExpandHeight(false);
    SizedChild(column, "A", {0, 50, 0}, 1);
    SizedChild(column, "B", {0, 30, 0}, 1);
    LayoutElement& narrow = SizedChild(column, "C", {0, 50, 0}, 1);
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    // The top padding of 20 comes first, then each start adds the previous height and the spacing:
    // 20 + 50 + 10 = 80, then 80 + 30 + 10 = 120.
    EXPECT_FLOAT_EQ(PlacedOf(*column.Child(0), 1).start, 20);
    EXPECT_FLOAT_EQ(PlacedOf(*column.Child(1), 1).start, 80);
    EXPECT_FLOAT_EQ(PlacedOf(*column.Child(2), 1).start, 120);
    EXPECT_FLOAT_EQ(PlacedOf(*column.Child(1), 1).size, 30);
    // Across: force-expanded children fill the padded width.
    EXPECT_FLOAT_EQ(PlacedOf(*column.Child(0), 0).start, 5);
    // The column's width of 100 less 5 on each side.
    EXPECT_FLOAT_EQ(PlacedOf(*column.Child(0), 0).size, 90);

    // Without force expand a child keeps its preferred width, aligned to the right.
    group.SetChildForceExpandWidth(false);
    group.SetChildAlignment(TextAnchor::UpperRight);
    narrow.SetPreferredWidth(40);
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_FLOAT_EQ(PlacedOf(*column.Child(2), 0).size, 40);
    // The right edge of the child meets the right padding: 100 - 5 - 40 = 55.
    EXPECT_FLOAT_EQ(PlacedOf(*column.Child(2), 0).start, 55);

    // An ignored child is left where it is and takes no space.
    column.Child(0)->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    // B moves up to the top padding, so the ignored child gives up its spacing as well as its
    // height.
    EXPECT_FLOAT_EQ(PlacedOf(*column.Child(1), 1).start, 20);
}

// The start corner and axis decide which cell of the block a child gets, and the alignment decides
// where the block stands in the box. Child 4 in three columns is in row 1, column 1, at (5 + 110,
// 5 + 55). From the lower left, child 0 goes to the bottom row of the block at 5 + 2 * 55 = 115,
// although the block itself stays at the top.
TEST(LayoutGroups, GridFillsCellsFromItsStartCornerAlongItsStartAxis) {
    using Grid = GridLayoutGroup;
    struct Case {
        const char* name;
        Grid::Constraint constraint;
        int count;
        Grid::Corner corner;
        Grid::StartAxis axis;
        TextAnchor alignment;
        int child;
        Vector2 expected;  // left and top of the cell from the group's top-left corner
    };
    // For the centred block, three rows take 160 of the 390 units inside the padding, so half of
    // the remaining 230 is added to the padding: 5 + 115 = 120. Its width of 320 fills the padded
    // width exactly, so x stays at 5.
    const Case cases[] = {
        {"flexible fits three columns", Grid::Constraint::Flexible, 0, Grid::Corner::UpperLeft,
         Grid::StartAxis::Horizontal, TextAnchor::UpperLeft, 4, {115, 60}},
        {"flexible, last row", Grid::Constraint::Flexible, 0, Grid::Corner::UpperLeft, Grid::StartAxis::Horizontal,
         TextAnchor::UpperLeft, 6, {5, 115}},
        {"two fixed columns", Grid::Constraint::FixedColumnCount, 2, Grid::Corner::UpperLeft,
         Grid::StartAxis::Horizontal, TextAnchor::UpperLeft, 6, {5, 170}},
        {"from the upper right", Grid::Constraint::Flexible, 0, Grid::Corner::UpperRight,
         Grid::StartAxis::Horizontal, TextAnchor::UpperLeft, 0, {225, 5}},
        {"down first, two fixed rows", Grid::Constraint::FixedRowCount, 2, Grid::Corner::UpperLeft,
         Grid::StartAxis::Vertical, TextAnchor::UpperLeft, 5, {225, 60}},
        {"from the lower left", Grid::Constraint::FixedColumnCount, 3, Grid::Corner::LowerLeft,
         Grid::StartAxis::Horizontal, TextAnchor::UpperLeft, 0, {5, 115}},
        {"centred block", Grid::Constraint::FixedColumnCount, 3, Grid::Corner::UpperLeft,
         Grid::StartAxis::Horizontal, TextAnchor::MiddleCenter, 0, {5, 120}},
    };
    for (const Case& c : cases) {
        UiScene ui;
        SceneObject& box = ui.Box("Grid", {0, 0, 330, 400}, false);
        auto& grid = SevenCellGrid(box);
        grid.SetConstraint(c.constraint);
        // The flexible cases carry a count of 0, which is never passed to the grid.
        if (c.count > 0) grid.SetConstraintCount(c.count);
        grid.SetStartCorner(c.corner);
        grid.SetStartAxis(c.axis);
        grid.SetChildAlignment(c.alignment);
        LayoutRebuilder::ForceRebuildLayoutImmediate(box);
        const SceneObject& cell = *box.Child(static_cast<size_t>(c.child));
        EXPECT_NEAR(PlacedOf(cell, 0).start, c.expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(PlacedOf(cell, 1).start, c.expected.y, 1e-3f) << c.name;
        // Whatever the constraint or alignment, the cell size comes from the grid and not from the
        // child.
        EXPECT_EQ(RectSize(cell), (Vector2{100, 50})) << c.name;
    }
}

TEST(ContentSizeFitter, SizesToThePreferredSizeOfTheGroupAndOfWidthDependentChildren) {
    UiScene ui;
    SceneObject& column = ui.Box("Column", {0, 0, 200, 10}, false);
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.SetPadding({0, 0, 5, 5});
    group.SetSpacing(10);
    group.SetChildForceExpandHeight(false);
    auto& fitter = column.AddComponent<ContentSizeFitter>();
    // Just the height is fitted. The width stays at 200, which the wrapping text added later
    // depends on for its line count.
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    SizedChild(column, "A", {0, 30, 0}, 1);
    SizedChild(column, "B", {10, 40, 0}, 1);
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_FLOAT_EQ(RectSize(column).y, 5 + 30 + 10 + 40 + 5);

    // Text 600 wide in a 200 wide column wraps to three lines of 20.
    auto& text = column.CreateChild("Text").AddComponent<WrappingText>();
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_FLOAT_EQ(RectSize(text.GameObject()).x, 200);
    EXPECT_FLOAT_EQ(RectSize(text.GameObject()).y, 60);
    // The 90 from before, one more gap of 10 and the 60 units of text.
    EXPECT_FLOAT_EQ(RectSize(column).y, 90 + 10 + 60);

    fitter.SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    // The terms run from top to bottom: padding, A's minimum of 0, a gap, B's minimum of 10, a
    // gap, the text's 0 and padding. Padding and spacing count in full even in a minimum size,
    // giving 40.
    EXPECT_FLOAT_EQ(RectSize(column).y, 5 + 0 + 10 + 10 + 10 + 0 + 5);

    // A grid of three columns reports its width and its rows' height.
    SceneObject& box = ui.Box("Grid", {0, 0, 10, 10}, false);
    auto& grid = SevenCellGrid(box);
    // The box starts only 10 wide, so the column count must be fixed for the fitted width to come
    // from the columns and not from the box's own width.
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    auto& gridFitter = box.AddComponent<ContentSizeFitter>();
    gridFitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    gridFitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    // Seven cells in three columns make three rows: 5 + 3 * 100 + 2 * 10 + 5 = 330 wide and 5 + 3
    // * 50 + 2 * 5 + 5 = 170 high.
    EXPECT_EQ(RectSize(box), (Vector2{330, 170}));
}

// The text sits two groups deep, so its counter shows both that a rebuild from the top reaches it
// and that nested groups do not make it run twice in a frame.
TEST(LayoutRebuilder, MarkedLayoutsRebuildOnceBeforeDrawing) {
    UiScene ui;
    SceneObject& row = ui.Box("Row", {0, 0, 400, 100}, false);
    row.AddComponent<HorizontalLayoutGroup>().SetChildForceExpandWidth(false);
    SceneObject& inner = row.CreateChild("Inner");
    inner.AddComponent<HorizontalLayoutGroup>();
    auto& text = inner.CreateChild("Text").AddComponent<WrappingText>();
    // No layout is marked by hand here: building the tree is enough for the first frame to lay it
    // out, and in one pass despite the several objects and components added.
    ui.frames.Step();
    EXPECT_EQ(text.calculations, 1);
    EXPECT_FLOAT_EQ(RectSize(inner).x, 400);  // squeezed from its preferred 600

    // Marking a deep child queues the outermost group of the chain, once.
    LayoutRebuilder::MarkLayoutForRebuild(text.GameObject());
    LayoutRebuilder::MarkLayoutForRebuild(inner);
    // Marking only queues the work; nothing is calculated until the next frame.
    EXPECT_EQ(text.calculations, 1);
    ui.frames.Step();
    EXPECT_EQ(text.calculations, 2);
    // Further frames without a new mark must leave the counter alone, which shows that the queue
    // was emptied by the rebuild.
    ui.frames.Step(3);
    EXPECT_EQ(text.calculations, 2);

    // A new screen size lays everything out again.
    ui.frames.loop.Ui().SetScreen({{800, 800}, 160});
    ui.frames.Step();
    EXPECT_EQ(text.calculations, 3);
}
