/*
 * Lays children out in one row or column, with the same code serving both axes. For each axis,
 * CalculateAlongAxis sums up the children's sizes and stores the totals, and SetChildrenAlongAxis
 * later reads those totals to share out the actual size, so it must run after it. Both take child
 * sizes from SizesOf, which keeps the measured and the placed sizes in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace Engine::UI {

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() { CalculateAlongAxis(1); }

void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0); }

void HorizontalOrVerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1); }

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(const SceneObject& child,
                                                                                     int axis) const {
    ChildSizes sizes{};
    if (_controlSize[axis]) {
        sizes = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
                 LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        const float own = At(child.GetRectTransform().sizeDelta, axis);
        sizes = {own, own, 0.0f};
    }
    // This applies to children whose size is not controlled too: their cell grows, while the child
    // keeps its size and is aligned inside the cell.
    if (_forceExpand[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(int axis) {
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    // True when the axis is not the one the children are lined up on: a vertical group gives true
    // for axis 0 and false for axis 1.
    const bool acrossMainAxis = _vertical != (axis == 1);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0.0f;
    for (const SceneObject* child : RectChildren()) {
        const ChildSizes sizes = SizesOf(*child, axis);
        if (acrossMainAxis) {
            // Across the line the largest child decides, and along it the sizes add up.
            totalMin = std::max(sizes.min + padding, totalMin);
            totalPreferred = std::max(sizes.preferred + padding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + _spacing;
            totalPreferred += sizes.preferred + _spacing;
            totalFlexible += sizes.flexible;
        }
    }
    // The loop added a spacing after each child, one too many: three children of 50 with spacing
    // 10 come to 180, then 170. An empty group added none, so none is taken off.
    if (!acrossMainAxis && !RectChildren().empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = SizeOfRect(axis);
    const bool acrossMainAxis = _vertical != (axis == 1);
    const float alignment = AlignmentOnAxis(axis);
    const std::vector<SceneObject*>& children = RectChildren();

    if (acrossMainAxis) {
        const float innerSize = size - (axis == 0 ? Padding().Horizontal() : Padding().Vertical());
        for (SceneObject* child : children) {
            const ChildSizes sizes = SizesOf(*child, axis);
            // A flexible child may fill the inner size, others stop at their preferred size. With
            // 180 inside a group of 200, a child with minimum 50 and preferred 120 gets 120, or
            // 180 if flexible. The inner max keeps the upper bound from falling below the minimum,
            // as std::clamp requires.
            const float space = std::clamp(innerSize, sizes.min, std::max(sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred));
            const float start = StartOffset(axis, space);
            if (_controlSize[axis]) {
                SetChildAlongAxis(*child, axis, start, space);
            } else {
                const float offsetInCell = (space - At(child->GetRectTransform().sizeDelta, axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float position = axis == 0 ? Padding().left : Padding().top;
    float flexibleMultiplier = 0.0f;
    const float surplus = size - TotalPreferredSize(axis);
    if (surplus > 0.0f) {
        // With no flexible child to take the surplus, the whole block is shifted by the alignment
        // instead. Otherwise each unit of flexible size gets an equal share: a surplus of 90 over
        // a total of 3 gives 30 per unit.
        if (TotalFlexibleSize(axis) == 0.0f) {
            const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
            position = StartOffset(axis, TotalPreferredSize(axis) - padding);
        } else {
            flexibleMultiplier = surplus / TotalFlexibleSize(axis);
        }
    }
    float minToPreferred = 0.0f;
    // Equal totals would divide by zero, and 0 then leaves children at their minimum. Otherwise,
    // totals of 100 and 200 in a size of 150 give 0.5, so a child with minimum 20 and preferred 60
    // gets 40.
    if (TotalMinSize(axis) != TotalPreferredSize(axis)) {
        minToPreferred = Clamp01((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)));
    }
    for (size_t n = 0; n < children.size(); ++n) {
        // Reversing changes only which child takes each place, so the last child comes first while
        // positions still grow from the start.
        SceneObject& child = *children[_reverseArrangement ? children.size() - 1 - n : n];
        const ChildSizes sizes = SizesOf(child, axis);
        const float childSize = Lerp(sizes.min, sizes.preferred, minToPreferred) + sizes.flexible * flexibleMultiplier;
        if (_controlSize[axis]) {
            SetChildAlongAxis(child, axis, position, childSize);
        } else {
            const float offsetInCell = (childSize - At(child.GetRectTransform().sizeDelta, axis)) * alignment;
            SetChildAlongAxis(child, axis, position + offsetInCell);
        }
        // Moves on by the cell's size, not the child's own, so a child that keeps its size still
        // holds its full share.
        position += childSize + _spacing;
    }
}

}  // namespace Engine::UI
