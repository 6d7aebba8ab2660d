#pragma once
// The interfaces of the layout system.
//
// A layout is rebuilt in two passes per axis, horizontal first: sizes are calculated bottom-up
// (every ILayoutElement's CalculateLayoutInput..., children before parents), then set top-down
// (every ILayoutController's SetLayout..., self-controllers such as ContentSizeFitter before
// the groups that place children). Vertical sizes are calculated after widths are set, so an
// element whose height depends on its width (wrapped text) reports it through
// PreferredHeightForWidth.

namespace Engine::UI {

// Anything that reports sizes to a layout: a value below zero means "no opinion". Of the
// enabled elements of an object, the one with the highest priority that has an opinion wins
// (equal priorities: the largest value).
class ILayoutElement {
public:
    static constexpr float Unset = -1.0f;

    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return Unset; }
    virtual float PreferredWidth() const { return Unset; }
    virtual float FlexibleWidth() const { return Unset; }
    virtual float MinHeight() const { return Unset; }
    virtual float PreferredHeight() const { return Unset; }
    virtual float FlexibleHeight() const { return Unset; }
    // The preferred height when laid out at this width; by default the plain preferred height.
    virtual float PreferredHeightForWidth(float /*width*/) const { return PreferredHeight(); }
    virtual int LayoutPriority() const { return 0; }
};

// Sets the rects of its own object or of its children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its own rect (runs before the object's other controllers).
class ILayoutSelfController : public ILayoutController {};

// A controller of its children's rects (layout groups).
class ILayoutGroup : public ILayoutController {};

// An element a parent layout group leaves out.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

// Left, right, top, bottom insets.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    constexpr float Horizontal() const { return left + right; }
    constexpr float Vertical() const { return top + bottom; }
};

// Where children sit in a group with space to spare.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

}  // namespace Engine::UI
