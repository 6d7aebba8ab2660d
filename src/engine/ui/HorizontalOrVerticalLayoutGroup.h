#pragma once
// Horizontal and vertical layout groups: children in a row (or column) with spacing between
// them. Along the main axis, children get sizes between their min and preferred sizes as the
// space allows, then share any space left in proportion to their flexible sizes; with no
// flexible child, the row is placed by the child alignment. Across it, each child fills the
// group (up to its preferred size unless flexible) and is aligned.
//   controlChildSize: the group sets the children's sizes from their layout sizes; otherwise
//                     their own sizes count and are kept.
//   childForceExpand: every child counts as flexible (at least 1).
//   reverseArrangement: the last child comes first.

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetProperty(_spacing, spacing); }
    bool ChildForceExpandWidth() const { return _forceExpand[0]; }
    bool ChildForceExpandHeight() const { return _forceExpand[1]; }
    void SetChildForceExpandWidth(bool value) { SetProperty(_forceExpand[0], value); }
    void SetChildForceExpandHeight(bool value) { SetProperty(_forceExpand[1], value); }
    bool ChildControlWidth() const { return _controlSize[0]; }
    bool ChildControlHeight() const { return _controlSize[1]; }
    void SetChildControlWidth(bool value) { SetProperty(_controlSize[0], value); }
    void SetChildControlHeight(bool value) { SetProperty(_controlSize[1], value); }
    bool ReverseArrangement() const { return _reverseArrangement; }
    void SetReverseArrangement(bool value) { SetProperty(_reverseArrangement, value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(const SceneObject& child, int axis) const;
    void CalculateAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

    bool _vertical;
    float _spacing = 0.0f;
    bool _forceExpand[2] = {true, true};
    bool _controlSize[2] = {true, true};
    bool _reverseArrangement = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace Engine::UI
