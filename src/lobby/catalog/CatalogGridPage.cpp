/*
 * Runs the common life of a grid page: first show, later shows, hiding, layout and teardown. The
 * first show subscribes to screen changes, refreshes, and connects the nested scroll view's drags.
 * Derived pages provide the cells and pass their settings to LayOutGrid, which creates the grid
 * once and afterwards updates it. The flag _inited, set there, is what makes later shows take the
 * short path.
 */
#include "lobby/catalog/CatalogGridPage.h"

#include "core/contracts/IAdsManager.h"
#include "core/screen/ScreenUtility.h"
#include "core/services/ServiceLocator.h"
#include "engine/ui/RectMath.h"
#include "ui/layout/LayoutContainers.h"

namespace Tintora::Lobby {

void CatalogGridPage::ShowPage(const std::any& data, bool forceRefresh, Engine::EventSource<float, float>& dragEvent) {
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    Page::Show(data, forceRefresh);
    if (_inited) {
        // A later show without a forced refresh keeps the existing cells and their scroll
        // position, and just switches them back on.
        if (forceRefresh) {
            Refresh();
        } else {
            SetCellsActive(true);
        }
        return;
    }
    _screenChange.Subscribe([this] { OnScreenChanged(); });
    Refresh();
    ConnectNestedScroll(dragEvent);
}

void CatalogGridPage::ConnectNestedScroll(Engine::EventSource<float, float>& dragEvent) {
    auto* nested = GetComponent<UI::ScrollRectNested>();
    // An existing subscription ends the call, so one drag is not passed on twice.
    if (!nested || _nestedDragSubscription) return;
    _scrollRectNested = nested;
    // dragEvent is captured by reference and must outlive this subscription.
    _nestedDragSubscription = nested->DragEvent.Subscribe([&dragEvent](float x, float y) { dragEvent.Raise(x, y); });
}

void CatalogGridPage::Hide() {
    Page::Hide();
    SetCellsActive(false);
}

void CatalogGridPage::SetCellsActive(bool active) const {
    if (LoopGridView* grid = _loopGridView.Get()) grid->SetShownCellsActive(active);
}

void CatalogGridPage::LayOutGrid(int itemCount, const GridViewSettings& settings) {
    LoopGridView* grid = _loopGridView.Get();
    if (!grid) return;
    if (!_inited) {
        // Set before InitGridView, so a layout requested from within a cell callback would update
        // the grid instead of initialising it again.
        _inited = true;
        grid->InitGridView(
            itemCount, [this](LoopGridView& view, int index, int row, int column) {
                return OnGetItemByRowColumn(view, index, row, column);
            },
            settings);
        return;
    }
    // The settings go first, so the cells bound by the new count already use them.
    grid->SetGridParam(settings);
    // A new count binds every cell in view again.
    grid->SetListItemCount(itemCount);
}

// Can still return null when resolving finds no catalogue, so callers have to check.
ContentApp::IContentCatalogService* CatalogGridPage::Catalog() {
    if (!_contentCatalogService) Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    return _contentCatalogService.Get();
}

// The fields named RowCount hold numbers of columns.
GridLayoutMath::ColumnCounts CatalogGridPage::Counts() const {
    return {_bigScreenHRowCount, _bigScreenVRowCount, _smallScreenRowCount};
}

int CatalogGridPage::GetColumCount() const {
    return GridLayoutMath::ColumnCount(Counts(), Core::ScreenUtility::IsTablet(), Core::ScreenUtility::IsHorizontal());
}

float CatalogGridPage::PageWidth() const { return Engine::UI::RectSize(GameObject()).x; }

// Uses the stored _columnCount, which starts at 0, so a page must set it before asking for a
// width.
float CatalogGridPage::FittedItemWidth() const {
    return GridLayoutMath::ItemSize(PageWidth(), _columnCount, static_cast<float>(_itemPadding),
                                    static_cast<float>(_padding));
}

GridViewSettings CatalogGridPage::UniformGridParam(Engine::Vector2 itemSize) const {
    const auto padding = static_cast<float>(_padding);
    const auto spacing = static_cast<float>(_itemPadding);
    return {{padding, padding, padding, padding}, {spacing, spacing}, _columnCount, itemSize};
}

void CatalogGridPage::OnDestroy() {
    _screenChange.Unsubscribe();
    // The scroll view may already be gone at teardown, in which case there is nothing to
    // unsubscribe from.
    if (UI::ScrollRectNested* nested = _scrollRectNested.Get(); nested && _nestedDragSubscription) {
        nested->DragEvent.Unsubscribe(_nestedDragSubscription);
    }
    _nestedDragSubscription = 0;
}

}  // namespace Tintora::Lobby
