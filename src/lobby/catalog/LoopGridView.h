#pragma once
// The virtualised grid of a catalogue page: a VirtualGrid on the content of the page's scroll
// view that asks its owner for the cell of an item index through a callback. The callback takes
// a cell object with NewListViewItem (the view the grid is binding: new or recycled) and returns
// it, or returns null for an index that has no item (that view is hidden). Only the rows in view
// hold cells; cells that scroll out are deactivated and recycled by the next rows.
//
// Cells are made from the prefab at the first of the grid's cell template addresses.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Layout.h"
#include "engine/ui/VirtualCollection.h"

namespace Tintora::Lobby {

class LoopGridView;

// The corner where the first cell sits.
enum class GridItemArrangement { TopLeftToBottomRight, BottomLeftToTopRight, TopRightToBottomLeft, BottomRightToTopLeft };

struct GridViewSettings {
    Engine::UI::RectOffset padding;
    Engine::Vector2 itemSpacing;
    int fixedColumnCount = 1;
    Engine::Vector2 itemSize{100.0f, 100.0f};
};

using GridItemCallback = std::function<Engine::SceneObject*(LoopGridView& grid, int itemIndex, int row, int column)>;

class LoopGridView : public Engine::Component {
public:
    // Prefab addresses of the cell templates; the pages use the first.
    std::vector<std::string> _itemTemplates;
    GridItemArrangement _arrangement = GridItemArrangement::TopLeftToBottomRight;
    // The grid's own configured layout (used by pages that take it as it is).
    GridViewSettings _configured;
    // The grid on the scroll view's content.
    Engine::Ref<Engine::UI::VirtualGrid> _grid;

    void InitGridView(int itemCount, GridItemCallback callback, const GridViewSettings& settings);
    bool IsInited() const { return _inited; }
    void SetGridParam(const GridViewSettings& settings);
    // A new item count; the grid returns to its start.
    void SetListItemCount(int itemCount, bool resetPosition = true);
    void RefreshAllShownItem();
    // Deactivates the cells in view, or activates them again (a hidden page's cells drop their
    // previews; shown again, they reload them).
    void SetShownCellsActive(bool active);
    // The view being bound by the grid; null outside a bind or for another template.
    Engine::SceneObject* NewListViewItem(const std::string& templateName);

    const std::vector<std::string>& ItemTemplates() const { return _itemTemplates; }
    // The object the cells live under.
    Engine::SceneObject* Container() const;
    Engine::UI::VirtualGrid* Grid() const { return _grid.Get(); }
    int ItemCount() const { return _itemCount; }

private:
    Engine::SceneObject& CreateCell(Engine::SceneObject& content);
    void BindCell(Engine::SceneObject& view, int index);

    GridItemCallback _callback;
    Engine::SceneObject* _binding = nullptr;
    int _itemCount = 0;
    bool _inited = false;
};

}  // namespace Tintora::Lobby
