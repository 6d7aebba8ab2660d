/*
 * Lays children out in equal cells in two passes, horizontal before vertical. The input methods
 * report the size the grid wants, and the layout methods then write to the children. The vertical
 * steps depend on the width already being settled, since CellsThatFit reads the group's current
 * rect. Cell positions need both counts, so the horizontal pass only sizes the children and the
 * vertical pass places them on both axes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/UiMath.h"

namespace Engine::UI {

namespace {

// Rounds up without adding to count first, which matters because per can be INT_MAX: 5 children
// then give 0 + 1 = 1, with no overflow. 7 by 3 gives 3, and 6 by 3 gives 2.
int CeilDivide(int count, int per) { return per <= 0 ? 0 : count / per + (count % per != 0 ? 1 : 0); }

}  // namespace

void GridLayoutGroup::SetConstraintCount(int count) { SetProperty(_constraintCount, std::max(1, count)); }

int GridLayoutGroup::CellsThatFit(int axis) const {
    const float stride = At(_cellSize, axis) + At(_spacing, axis);
    // Cells that take no room never fill the axis. This also guards the division below, and
    // SetCellsAlongAxis later clamps the huge count to the number of children.
    if (stride <= 0.0f) return INT_MAX;
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    // A little slack so a size that is an exact multiple is not lost to rounding.
    const float fit = (SizeOfRect(axis) - padding + At(_spacing, axis) + 0.001f) / stride;
    // One spacing was added to the room because n cells have only n - 1 gaps: 320 wide without
    // padding, cells of 100 and spacing 10 give 330 / 110 = 3. A group smaller than one cell still
    // gets one.
    return std::max(1, static_cast<int>(std::floor(fit)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 1, preferredColumns = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDivide(count, _constraintCount);
    } else {
        // Prefers a block about as wide as it is high in cells: 10 children ask for 4 columns,
        // while the minimum stays at 1.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const auto width = [this](int columns) {
        return Padding().Horizontal() + (_cellSize.x + _spacing.x) * static_cast<float>(columns) - _spacing.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    int minRows = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        minRows = CeilDivide(count, _constraintCount);
    } else if (_constraint == Constraint::FixedRowCount) {
        minRows = _constraintCount;
    } else {
        // Uses the width as it is now, so a stale width would give a wrong height. With 7 children
        // and 3 columns fitting, it is 3 rows.
        minRows = CeilDivide(count, CellsThatFit(0));
    }
    const float height = Padding().Vertical() + (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }

void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const std::vector<SceneObject*>& children = RectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first; positions need both axes and are set in the vertical pass.
        for (SceneObject* child : children) {
            RectTransform& rect = child->GetRectTransform();
            // With both anchors on the parent's top-left corner, sizeDelta is the child's size
            // itself, whatever the parent's size.
            rect.anchorMin = {0.0f, 1.0f};
            rect.anchorMax = {0.0f, 1.0f};
            rect.sizeDelta = _cellSize;
        }
        return;
    }
    // The clamps below use count as an upper bound with 1 as the lower, which std::clamp allows
    // only when count is at least 1.
    if (count == 0) return;

    int columns = 1, rows = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        columns = _constraintCount;
        rows = std::max(1, CeilDivide(count, columns));
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = _constraintCount;
        columns = std::max(1, CeilDivide(count, rows));
    } else {
        columns = CellsThatFit(0);
        rows = CellsThatFit(1);
    }

    int cellsPerMainAxis = 0, usedColumns = 0, usedRows = 0;
    if (_startAxis == StartAxis::Horizontal) {
        cellsPerMainAxis = columns;
        // The block counts only columns that hold children, so that alignment works on what is
        // visible: 2 children where 5 columns fit make a block 2 columns wide.
        usedColumns = std::clamp(columns, 1, count);
        usedRows = std::clamp(rows, 1, std::max(1, CeilDivide(count, cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = rows;
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, std::max(1, CeilDivide(count, cellsPerMainAxis)));
    }

    const float requiredWidth = static_cast<float>(usedColumns) * _cellSize.x + static_cast<float>(usedColumns - 1) * _spacing.x;
    const float requiredHeight = static_cast<float>(usedRows) * _cellSize.y + static_cast<float>(usedRows - 1) * _spacing.y;
    const float startX = StartOffset(0, requiredWidth);
    const float startY = StartOffset(1, requiredHeight);
    const bool fromRight = _startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight;
    const bool fromBottom = _startCorner == Corner::LowerLeft || _startCorner == Corner::LowerRight;

    for (int i = 0; i < count; ++i) {
        // With 3 cells per line, child 5 lands in column 2, row 1 when filling horizontally, and
        // in column 1, row 2 when filling vertically.
        int column = _startAxis == StartAxis::Horizontal ? i % cellsPerMainAxis : i / cellsPerMainAxis;
        int row = _startAxis == StartAxis::Horizontal ? i / cellsPerMainAxis : i % cellsPerMainAxis;
        // Mirrors within the used columns, not all that fit, so the cells stay inside the aligned
        // block: of 3 used columns, 0 becomes 2.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        SetChildAlongAxis(*children[i], 0, startX + (_cellSize.x + _spacing.x) * static_cast<float>(column), _cellSize.x);
        SetChildAlongAxis(*children[i], 1, startY + (_cellSize.y + _spacing.y) * static_cast<float>(row), _cellSize.y);
    }
}

}  // namespace Engine::UI
