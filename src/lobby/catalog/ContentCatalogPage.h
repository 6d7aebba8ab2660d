#pragma once
// The grid page of cells that are not pictures: any cell kind T that implements
// IContentCatalogItemView. Columns follow the device and orientation as on every grid page
// (CatalogGridPage); cells are _sizeCoefficient times as high as they are wide and fill the
// page's width. A refresh reads the page's list again (UpdateContentList) and lays the grid
// out; each cell is bound to GetItemData of its index and the page's ID.
//
// The generic page has no items; its kinds say where their list comes from:
//   AlbumsPage  albums (AlbumAndStoryPages.h)
//   StoryPage   saved stories (AlbumAndStoryPages.h)

#include <any>
#include <type_traits>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "lobby/catalog/CatalogGridPage.h"
#include "lobby/catalog/IContentCatalogItemView.h"

namespace Tintora::Lobby {

// The page without its cell kind.
class ContentCatalogPageBase : public CatalogGridPage {
public:
    float _sizeCoefficient = 1.0f;

    void Refresh() override;
    virtual int ItemsCount() const { return 0; }
    // The item of a cell; nothing in the generic page.
    virtual std::any GetItemData(int /*itemIndex*/) const { return {}; }
    // Reads the page's list again; nothing in the generic page.
    virtual void UpdateContentList() {}
    virtual void InitGridView();
    virtual GridViewSettings GetGridParam() const;
    virtual void UpdateItemSize();
    Engine::SceneObject* OnGetItemByRowColumn(LoopGridView& grid, int itemIndex, int row, int column) override;

    Engine::Vector2 ItemSize() const { return {_itemSizeX, _itemSizeY}; }

protected:
    // The cell object the grid is binding for the index, taken from the grid's first template;
    // null for an index outside the items.
    Engine::SceneObject* CellObject(LoopGridView& grid, int itemIndex) const;
    // The page's kind of cell on a cell object; null when it has none.
    virtual IContentCatalogItemView* CellView(const Engine::SceneObject& cell) const = 0;

    float _itemSizeX = 0.0f;
    float _itemSizeY = 0.0f;
};

template <class T>
class ContentCatalogPage : public ContentCatalogPageBase {
    static_assert(std::is_base_of_v<IContentCatalogItemView, T>, "the cells of a catalogue page implement IContentCatalogItemView");

protected:
    IContentCatalogItemView* CellView(const Engine::SceneObject& cell) const override { return cell.GetComponent<T>(); }
    T* Cell(const Engine::SceneObject& cell) const { return cell.GetComponent<T>(); }
};

}  // namespace Tintora::Lobby
