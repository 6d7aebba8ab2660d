/*
 * Passes layout settings to the VirtualGrid and turns a flat item index into the row and column
 * given to the owner's callback.
 */
#include "lobby/catalog/LoopGridView.h"

#include <algorithm>

namespace Tintora::Lobby {

void LoopGridView::InitGridView(int itemCount, GridItemCallback callback, const GridViewSettings& settings) {
    // Callback and layout go in before StartCells, which sets up the binding that uses them.
    _callback = std::move(callback);
    SetGridParam(settings);
    StartCells(itemCount);
}

void LoopGridView::SetGridParam(const GridViewSettings& settings) {
    Engine::UI::VirtualGrid* grid = _grid.Get();
    if (!grid) return;
    grid->SetPadding(settings.padding);
    grid->SetSpacing(settings.itemSpacing);
    grid->SetColumnCount(settings.fixedColumnCount);
    if (settings.itemSize.x > 0.0f && settings.itemSize.y > 0.0f) grid->SetItemSize(settings.itemSize);
}

Engine::SceneObject* LoopGridView::AskOwnerForCell(int index) {
    // Index 7 in 3 columns is row 2, column 1; the lower bound of 1 prevents division by zero.
    const int columns = std::max(1, Grid() ? Grid()->ColumnCount() : 1);
    return _callback ? _callback(*this, index, index / columns, index % columns) : nullptr;
}

}  // namespace Tintora::Lobby
