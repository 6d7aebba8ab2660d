#pragma once
// LayoutGroup: the base of the groups that place their children (horizontal, vertical, grid).
// Children that are active and do not ignore layout take part, in sibling order. A placed
// child is anchored to the group's top-left corner; positions along y run downwards from the
// top edge.

#include <vector>

#include "engine/Component.h"
#include "engine/ui/Layout.h"

namespace Engine::UI {

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(RectOffset padding);
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    // Collects the children; derived groups call it first.
    void CalculateLayoutInputHorizontal() override;

    float MinWidth() const override { return _totalMin[0]; }
    float PreferredWidth() const override { return _totalPreferred[0]; }
    float FlexibleWidth() const override { return _totalFlexible[0]; }
    float MinHeight() const override { return _totalMin[1]; }
    float PreferredHeight() const override { return _totalPreferred[1]; }
    float FlexibleHeight() const override { return _totalFlexible[1]; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Queues the group's layout for the next rebuild.
    void MarkDirty();
    template <class T>
    void SetProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkDirty();
    }

    const std::vector<SceneObject*>& RectChildren() const { return _rectChildren; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float TotalMinSize(int axis) const { return _totalMin[axis]; }
    float TotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float TotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }

    // 0, 0.5 or 1: where along the axis the alignment puts spare space's children.
    float AlignmentOnAxis(int axis) const;
    // The offset from the start edge (left, or top) of a block of this size, aligned.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float SizeOfRect(int axis) const;
    // Anchors the child to the top-left corner and places its start edge at position.
    static void SetChildAlongAxis(SceneObject& child, int axis, float position);
    static void SetChildAlongAxis(SceneObject& child, int axis, float position, float size);

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<SceneObject*> _rectChildren;
    float _totalMin[2] = {0.0f, 0.0f};
    float _totalPreferred[2] = {0.0f, 0.0f};
    float _totalFlexible[2] = {0.0f, 0.0f};
};

inline bool operator==(const RectOffset& a, const RectOffset& b) {
    return a.left == b.left && a.right == b.right && a.top == b.top && a.bottom == b.bottom;
}

}  // namespace Engine::UI
