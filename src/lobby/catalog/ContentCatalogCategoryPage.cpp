/*
 * Builds the picture lists of catalogue pages and binds them to the cells of virtualised grids. A
 * refresh fills _categoryContent first, then works out columns and cell side, then starts or
 * updates the grid, because the cell callbacks index that list. With the big picture on, the daily
 * page spreads one list over three places: entry 0 in a separate big cell, the next ones in a side
 * grid, the rest in the main grid. A callback that returns null makes the grid hide that view.
 */
#include "lobby/catalog/ContentCatalogCategoryPage.h"

#include <algorithm>

#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "lobby/cells/ContentCatalogItemView.h"
#include "lobby/cells/ContentCatalogItemViewDaily.h"

namespace Tintora::Lobby {
namespace {

// The catalogue's entries of a page, without the empty slots of pictures it does not have.
ContentApp::ContentInfoList Available(std::optional<ContentApp::ContentInfoList> list) {
    ContentApp::ContentInfoList entries = list ? std::move(*list) : ContentApp::ContentInfoList{};
    // Sorting and binding use the entries without a null check, so nulls go first.
    std::erase(entries, nullptr);
    return entries;
}

}  // namespace

// ---- ContentCatalogCategoryPage ----

ContentApp::ContentInfoList ContentCatalogCategoryPage::CatalogueList() {
    ContentApp::IContentCatalogService* catalog = Catalog();
    return catalog ? Available(catalog->GetCategoryContent(UniqueID())) : ContentApp::ContentInfoList{};
}

void ContentCatalogCategoryPage::Refresh() {
    _categoryContent = CatalogueList();
    if (ContentApp::IContentCatalogService* catalog = Catalog()) {
        for (const ContentApp::ContentCategoryInfo& category : catalog->GetCategories()) {
            if (category.ID != UniqueID() || category.SortingType == ContentApp::ContentCategoryInfo::SortingNone) continue;
            SortType = category.SortingType;
            // Ascending, complexities 3, 1, 3 become 1, 3, 3 with the two 3s still in catalogue
            // order. The strict < 0 makes equal entries compare false both ways, as the sort
            // requires.
            std::stable_sort(_categoryContent.begin(), _categoryContent.end(),
                             [this](const ContentApp::ContentInfo* a, const ContentApp::ContentInfo* b) {
                                 return CompareContent(*a, *b) < 0;
                             });
        }
    }
    InitGridView();
}

int ContentCatalogCategoryPage::CompareContent(const ContentApp::ContentInfo& a, const ContentApp::ContentInfo& b) const {
    const bool ascending = SortType == ContentApp::ContentCategoryInfo::SortingByComplexityAscending;
    if (a.Complexity > b.Complexity) return ascending ? 1 : -1;
    if (a.Complexity < b.Complexity) return ascending ? -1 : 1;
    return 0;
}

void ContentCatalogCategoryPage::UpdateItemSize() { _itemSize = FittedItemWidth(); }

GridViewSettings ContentCatalogCategoryPage::GetGridParam() const { return UniformGridParam({_itemSize, _itemSize}); }

void ContentCatalogCategoryPage::InitGridView() {
    _columnCount = GetColumCount();
    // GetGridParam reads _itemSize, so the size must be updated before the layout is asked for.
    UpdateItemSize();
    LayOutGrid(static_cast<int>(_categoryContent.size()), GetGridParam());
}

Engine::SceneObject* ContentCatalogCategoryPage::OnGetItemByRowColumn(LoopGridView& grid, int itemIndex, int, int) {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(_categoryContent.size()) || grid.ItemTemplates().empty()) {
        return nullptr;
    }
    // This is the view now being bound, possibly a recycled one, so Init has to run at every bind
    // to replace the earlier picture.
    Engine::SceneObject* object = grid.NewListViewItem(grid.ItemTemplates().front());
    auto* cell = object ? object->GetComponent<ContentCatalogItemView>() : nullptr;
    if (!cell) return nullptr;
    cell->Init(_categoryContent[static_cast<size_t>(itemIndex)], UniqueID());
    return object;
}

// ---- DailyCatalogCategoryPage ----

void DailyCatalogCategoryPage::Refresh() {
    _categoryContent = CatalogueList();
    LayOutDaily();
}

void DailyCatalogCategoryPage::LayOutDaily() {
    _columnCount = GetColumCount();
    // With 20 pictures in 4 columns and the big picture on, sideCount is 4 and baseCount 15: entry
    // 0 is big, 1 to 4 go beside it and 5 to 19 below.
    const GridLayoutMath::DailyLayout layout =
        GridLayoutMath::Daily(static_cast<int>(_categoryContent.size()), _columnCount, PageWidth(),
                              static_cast<float>(_itemPadding), static_cast<float>(_padding), _useBigPicture);
    // Stored before either grid is touched, because MainItem reads _sideCount while cells bind.
    _sideCount = layout.sideCount;
    _baseCount = layout.baseCount;
    _itemSize = layout.itemSize;
    LoopGridView* main = _loopGridView.Get();
    if (main && !_inited) {
        main->InitGridView(_baseCount, [this](LoopGridView& view, int index, int, int) { return MainItem(view, index); },
                           layout.main);
    } else if (main) {
        main->SetGridParam(layout.main);
        main->SetListItemCount(_baseCount);
    }
    // The side grid lies inside the main grid's content, which it takes as its view: it is laid
    // out once that content has its height.
    LoopGridView* side = _loopGridViewSide.Get();
    // In 2 columns sideCount is 0, so the side grid is switched off and its layout left alone.
    if (side) side->GameObject().SetActive(_useBigPicture && layout.HasSideGrid());
    if (side && _useBigPicture && layout.HasSideGrid()) {
        // The side grid has its own flag apart from _inited: a page first laid out in 2 columns
        // needs it only once a later refresh finds more.
        if (!side->IsInited()) {
            side->InitGridView(_sideCount, [this](LoopGridView& view, int index, int, int) { return SideItem(view, index); },
                               layout.side);
        } else {
            side->SetGridParam(layout.side);
            side->SetListItemCount(_sideCount);
        }
    }
    if (Engine::SceneObject* notice = _emptyNotice.Get()) notice->SetActive(_categoryContent.empty());
    if (!main) return;
    if (!_inited) {
        _inited = true;
        if (_useBigPicture) MakeBigCell();
        return;
    }
    if (Engine::SceneObject* big = BigCell()) big->SetActive(true);
}

Engine::SceneObject* DailyCatalogCategoryPage::MainItem(LoopGridView& grid, int itemIndex) {
    const int listIndex = _useBigPicture ? GridLayoutMath::DailyMainItem(itemIndex, _sideCount) : itemIndex;
    // Entry 0 counts as first here only when no big cell shows it.
    return DailyCell(grid, listIndex, !_useBigPicture && listIndex == 0);
}

Engine::SceneObject* DailyCatalogCategoryPage::SideItem(LoopGridView& grid, int itemIndex) {
    return DailyCell(grid, GridLayoutMath::DailySideItem(itemIndex), false);
}

Engine::SceneObject* DailyCatalogCategoryPage::DailyCell(LoopGridView& grid, int listIndex, bool isFirst) {
    if (listIndex < 0 || listIndex >= static_cast<int>(_categoryContent.size()) || grid.ItemTemplates().empty()) {
        return nullptr;
    }
    Engine::SceneObject* object = grid.NewListViewItem(grid.ItemTemplates().front());
    auto* cell = object ? object->GetComponent<ContentCatalogItemViewDaily>() : nullptr;
    if (!cell) return nullptr;
    cell->Init(_categoryContent[static_cast<size_t>(listIndex)], UniqueID());
    // Set at every bind, false included, since a recycled view may have shown the first picture
    // before.
    cell->UpdateView(isFirst);
    return object;
}

void DailyCatalogCategoryPage::MakeBigCell() {
    const LoopGridView* main = _loopGridView.Get();
    Engine::SceneObject* parent = _contentParent.Get();
    if (_categoryContent.empty() || !main || !parent || main->ItemTemplates().empty()) return;
    // Instantiated directly instead of taken with NewListViewItem, so the grid's recycling does
    // not touch it.
    Engine::SceneObject* object = OwnerLoop().PrefabRegistry().Instantiate(main->ItemTemplates().front(), parent).Get();
    if (!object) return;
    object->SetName(BigCellName);
    object->SetActive(true);
    Engine::Vector2 corner{0.0f, 1.0f};
    switch (main->_arrangement) {
        case GridItemArrangement::TopLeftToBottomRight: corner = {0.0f, 1.0f}; break;
        case GridItemArrangement::BottomLeftToTopRight: corner = {0.0f, 0.0f}; break;
        case GridItemArrangement::TopRightToBottomLeft: corner = {1.0f, 1.0f}; break;
        case GridItemArrangement::BottomRightToTopLeft: corner = {1.0f, 0.0f}; break;
    }
    Engine::RectTransform& rect = object->GetRectTransform();
    // One point for both anchors and the pivot makes sizeDelta the full size and anchoredPosition
    // an offset from that corner. At the top left, {15, -15} is 15 right and 15 down; a 200 unit
    // cell gives a big one of 500.
    rect.anchorMin = rect.anchorMax = rect.pivot = corner;
    rect.anchoredPosition = BigCellPosition;
    rect.sizeDelta = {BigCellScale * _itemSize, BigCellScale * _itemSize};
    if (auto* cell = object->GetComponent<ContentCatalogItemViewDaily>()) {
        cell->Init(_categoryContent.front(), UniqueID());
        cell->UpdateView(true);
    }
}

void DailyCatalogCategoryPage::SetCellsActive(bool active) const {
    ContentCatalogCategoryPage::SetCellsActive(active);
    // The side grid's cells belong to its own collection and the big cell to none, so both are
    // switched separately from the base call.
    if (LoopGridView* side = _loopGridViewSide.Get()) side->SetShownCellsActive(active);
    if (Engine::SceneObject* big = BigCell()) big->SetActive(active);
}

Engine::SceneObject* DailyCatalogCategoryPage::BigCell() const {
    const Engine::SceneObject* parent = _contentParent.Get();
    return parent && parent->ChildCount() > 0 ? parent->Child(0) : nullptr;
}

// ---- ContentCatalogAlbumPage ----

void ContentCatalogAlbumPage::Show(const std::any& data, bool forceRefresh) {
    // The pointer form of any_cast gives null for other data instead of throwing. The list is set
    // before ShowPage, so a refresh from there on lays out the new pictures.
    if (const auto* pictures = std::any_cast<ContentApp::ContentInfoList>(&data)) _categoryContent = Available(*pictures);
    ShowPage(data, forceRefresh, DragEvent);
}

// The inherited Refresh would replace the album's list with CatalogueList, so only the layout is
// redone.
void ContentCatalogAlbumPage::Refresh() { InitGridView(); }

GridViewSettings ContentCatalogAlbumPage::GetGridParam() const {
    GridViewSettings settings = ContentCatalogCategoryPage::GetGridParam();
    // The margins run left, right, top, bottom; cell size and spacing stay as inherited.
    settings.padding = {static_cast<float>(_paddingSide), static_cast<float>(_paddingSide),
                        static_cast<float>(_paddingTop), static_cast<float>(_paddingBottom)};
    return settings;
}

}  // namespace Tintora::Lobby
