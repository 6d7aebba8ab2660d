#pragma once
// The virtualised grid of a catalogue page: a VirtualGrid on the content of the page's scroll
// view that asks its owner for the cell of an item index, row and column through a callback
// (see LoopCellsView for how a callback makes its cell).

#include <functional>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Layout.h"
#include "engine/ui/VirtualCollection.h"
#include "lobby/catalog/LoopCellsView.h"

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

class LoopGridView : public LoopCellsView {
public:
    GridItemArrangement _arrangement = GridItemArrangement::TopLeftToBottomRight;
    // The grid's own configured layout (used by pages that take it as it is).
    GridViewSettings _configured;
    // The grid on the scroll view's content.
    Engine::Ref<Engine::UI::VirtualGrid> _grid;

    void InitGridView(int itemCount, GridItemCallback callback, const GridViewSettings& settings);
    void SetGridParam(const GridViewSettings& settings);
    Engine::UI::VirtualGrid* Grid() const { return _grid.Get(); }

protected:
    Engine::UI::VirtualCollection* Collection() const override { return _grid.Get(); }
    Engine::UI::Axis ScrollAxis() const override { return Engine::UI::Axis::Vertical; }
    Engine::SceneObject* AskOwnerForCell(int index) override;

private:
    GridItemCallback _callback;
};

}  // namespace Tintora::Lobby
