#pragma once
// GridLayoutGroup: children in cells of one size, filled from a start corner along a start
// axis. The column (or row) count follows the group's size unless a constraint fixes it; the
// grid block is placed by the child alignment. Children are sized to the cell.

#include "engine/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { SetProperty(_cellSize, size); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { SetProperty(_spacing, spacing); }
    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) { SetProperty(_startCorner, corner); }
    StartAxis GetStartAxis() const { return _startAxis; }
    void SetStartAxis(StartAxis axis) { SetProperty(_startAxis, axis); }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { SetProperty(_constraint, constraint); }
    int ConstraintCount() const { return _constraintCount; }
    // At least 1.
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    // Cells that fit along an axis of the group's rect (at least 1).
    int CellsThatFit(int axis) const;
    void SetCellsAlongAxis(int axis);

    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing;
    Corner _startCorner = Corner::UpperLeft;
    StartAxis _startAxis = StartAxis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace Engine::UI
