/*
 * Shared base of the layout groups: it gathers the children to lay out, keeps the totals per axis
 * and turns padding and alignment into positions. Axis 0 is horizontal, and other values are
 * treated as vertical.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectMath.h"

namespace Engine::UI {

void LayoutGroup::SetPadding(RectOffset padding) { SetProperty(_padding, padding); }

void LayoutGroup::SetChildAlignment(TextAnchor alignment) { SetProperty(_childAlignment, alignment); }

void LayoutGroup::OnEnable() { MarkDirty(); }
void LayoutGroup::OnDisable() {
    // The parent may be a group that laid this one out by its sizes.
    if (SceneObject* parent = GameObject().Parent()) LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

void LayoutGroup::MarkDirty() { LayoutRebuilder::MarkLayoutForRebuild(GameObject()); }

// Rebuilt in the horizontal calculation because that pass comes first. Inactive and ignoring
// children are left out.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    _rectChildren.clear();
    const SceneObject& object = GameObject();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject* child = object.Child(i);
        if (child->ActiveInHierarchy() && !LayoutUtility::IgnoresLayout(*child)) _rectChildren.push_back(child);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(_childAlignment);
    // The anchors are listed row by row in threes, so their order matters: MiddleRight is 5,
    // giving 2 * 0.5 = 1 across and 1 * 0.5 = 0.5 down.
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::SizeOfRect(int axis) const { return At(RectSize(GameObject()), axis); }

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padding = axis == 0 ? _padding.Horizontal() : _padding.Vertical();
    // With a width of 200, padding of 10 on both sides and 100 required, 80 is left; centred, the
    // content starts at 10 + 40 = 50.
    const float surplus = SizeOfRect(axis) - (requiredSpaceWithoutPadding + padding);
    return (axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(SceneObject& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, At(child.GetRectTransform().sizeDelta, axis));
}

void LayoutGroup::SetChildAlongAxis(SceneObject& child, int axis, float position, float size) {
    PlaceFromTopLeft(child, axis, position, size);
}

}  // namespace Engine::UI
