/*
 * Lays out a grid of non-picture cells: a refresh reloads the items, works out columns and cell
 * size and passes them to the grid, whose requests for cells are answered by sizing a view and
 * binding its item.
 */
#include "lobby/catalog/ContentCatalogPage.h"

#include "engine/ui/RectMath.h"

namespace Tintora::Lobby {

void ContentCatalogPageBase::Refresh() {
    UpdateContentList();
    InitGridView();
}

void ContentCatalogPageBase::UpdateItemSize() {
    _itemSizeX = FittedItemWidth();
    // A fitted width of 200 with a coefficient of 1.5 gives cells of 200 by 300.
    _itemSizeY = _sizeCoefficient * _itemSizeX;
}

GridViewSettings ContentCatalogPageBase::GetGridParam() const { return UniformGridParam({_itemSizeX, _itemSizeY}); }

void ContentCatalogPageBase::InitGridView() {
    _columnCount = GetColumCount();
    UpdateItemSize();
    LayOutGrid(ItemsCount(), GetGridParam());
}

Engine::SceneObject* ContentCatalogPageBase::CellObject(LoopGridView& grid, int itemIndex) const {
    if (itemIndex < 0 || itemIndex >= ItemsCount() || grid.ItemTemplates().empty()) return nullptr;
    return grid.NewListViewItem(grid.ItemTemplates().front());
}

Engine::SceneObject* ContentCatalogPageBase::OnGetItemByRowColumn(LoopGridView& grid, int itemIndex, int, int) {
    Engine::SceneObject* object = CellObject(grid, itemIndex);
    IContentCatalogItemView* cell = object ? CellView(*object) : nullptr;
    // An object without the page's kind of cell also ends in null, so the grid hides that view.
    if (!cell) return nullptr;
    Engine::UI::SetSizeWithCurrentAnchors(*object, Engine::UI::Axis::Horizontal, _itemSizeX);
    Engine::UI::SetSizeWithCurrentAnchors(*object, Engine::UI::Axis::Vertical, _itemSizeY);
    cell->Init(GetItemData(itemIndex), UniqueID());
    return object;
}

}  // namespace Tintora::Lobby
