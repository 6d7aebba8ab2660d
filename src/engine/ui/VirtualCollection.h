#pragma once
// Virtualised lists and grids: components on a ScrollRect's content that keep item views only
// for the items in view, plus one line before and after. A view that scrolls out goes to a
// pool and is bound to the next item that scrolls in; the provider creates a view when the
// pool is empty and binds a view to an item index.
//
// Items are laid out from the content's start edge (the top for a vertical collection, the
// left for a horizontal one): padding, then lines of `crossCount` items of itemSize with
// spacing between them. The content's size along the scroll axis follows the count.
//   VirtualList  one item per line, vertical or horizontal.
//   VirtualGrid  `columnCount` items per row, scrolling vertically.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiMath.h"

namespace Engine::UI {

class ScrollRect;

struct VirtualItemProvider {
    // Makes a new item view under the content and returns it.
    std::function<SceneObject&(SceneObject& content)> createItem;
    // Shows item `index` in a view (new or recycled).
    std::function<void(SceneObject& view, int index)> bindItem;
};

class VirtualCollection : public Component {
public:
    // Lines kept beyond the visible ones on each side.
    static constexpr int BufferLines = 1;
    static constexpr float DefaultScrollSeconds = 0.3f;

    // Starts showing count items; earlier views are kept for reuse.
    void Init(int count, VirtualItemProvider provider);
    // Changes the count; the content resizes and the views follow.
    void SetCount(int count);
    int Count() const { return _count; }
    // Binds every visible view again (the items' data changed).
    void Refresh();

    // Puts the item's line at the start of the viewport (as far as the content can move).
    void MoveToIndex(int index);
    // The same, moved smoothly over unscaled seconds.
    void ScrollToIndex(int index, float seconds = DefaultScrollSeconds);

    Vector2 ItemSize() const { return _itemSize; }
    void SetItemSize(Vector2 size);
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing);
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(RectOffset padding);

    // The view bound to the item, or null when it is not shown.
    SceneObject* ViewForIndex(int index) const;
    // The shown range [FirstShownIndex, FirstShownIndex + ShownCount).
    int FirstShownIndex() const { return _firstShown; }
    int ShownCount() const { return static_cast<int>(_shown.size()); }
    // Views made by the provider so far (shown and pooled).
    int CreatedViewCount() const { return _createdViews; }

    // Brings the shown views in line with the scroll position (called when it changes).
    void UpdateViews();

    void OnEnable() override;
    void OnDisable() override;

protected:
    int ScrollAxis() const { return AxisIndex(_axis); }
    void SetScrollAxis(Axis axis);
    int CrossCount() const { return _crossCount; }
    void SetCrossCount(int count);

private:
    int LineCount() const;
    float Stride() const { return At(_itemSize, ScrollAxis()) + At(_spacing, ScrollAxis()); }
    float StartPadding() const { return ScrollAxis() == 1 ? _padding.top : _padding.left; }
    // How far the viewport's start edge is from the content's start edge, and its length.
    bool VisibleSpan(float& start, float& length) const;
    // The scroll distance that puts the item's line at the start edge, within the limits.
    float DistanceForIndex(int index) const;
    // The scroll distance that shows the content's end.
    float FarthestDistance(float viewLength) const;
    void MoveToDistance(float distance);
    void ResizeContent();
    void Place(SceneObject& view, int index) const;
    SceneObject& TakeView();
    void ReleaseAll();
    void Relayout();
    Routine ScrollRoutine(float from, float to, float seconds);

    VirtualItemProvider _provider;
    Ref<ScrollRect> _scrollRect;
    ListenerId _scrollListener = 0;
    std::vector<Ref<SceneObject>> _shown;
    std::vector<Ref<SceneObject>> _nextShown;
    std::vector<Ref<SceneObject>> _pool;
    RoutineHandle _scrollRoutine;
    Vector2 _itemSize{100.0f, 100.0f};
    Vector2 _spacing;
    RectOffset _padding;
    Axis _axis = Axis::Vertical;
    int _crossCount = 1;
    int _count = 0;
    int _firstShown = 0;
    int _createdViews = 0;
};

class VirtualList : public VirtualCollection {
public:
    Axis GetAxis() const { return static_cast<Axis>(ScrollAxis()); }
    void SetAxis(Axis axis) { SetScrollAxis(axis); }
};

class VirtualGrid : public VirtualCollection {
public:
    int ColumnCount() const { return CrossCount(); }
    // At least 1.
    void SetColumnCount(int columns) { SetCrossCount(columns); }
};

}  // namespace Engine::UI
