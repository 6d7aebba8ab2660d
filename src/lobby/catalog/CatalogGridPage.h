#pragma once
// What every grid page of the lobby shares: a page that shows one virtualised grid of cells,
// as many columns as the device and orientation ask for (6 on a tablet held sideways, 4 upright,
// 2 on a phone). Its first show lays the grid out, follows screen-size changes (each lays the
// grid out again through Refresh) and passes the drags of the page's nested scroll view on to a
// drag event. Hiding the page deactivates its cells (picture cells drop their preview textures);
// showing it again without a refresh reactivates them.
//
//   ContentCatalogCategoryPage  picture cells of one catalogue category (and its daily and
//                               album pages)
//   ContentCatalogPage<T>       cells of any other kind (albums, story covers)

#include <any>

#include "content/catalog/IContentCatalogService.h"
#include "core/screen/ScreenChangeSubscription.h"
#include "core/services/LocatorMarks.h"
#include "engine/EventSource.h"
#include "lobby/catalog/GridLayoutMath.h"
#include "lobby/catalog/LoopGridView.h"
#include "lobby/pages/Page.h"

namespace Tintora::UI {
class ScrollRectNested;
}

namespace Tintora::Lobby {

class CatalogGridPage : public Page, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(CatalogGridPage, Core::LocatorMarks, TINTORA_INJECT(_contentCatalogService))
public:
    // Drags of the page's nested scroll view (pointer delta), for whoever follows them.
    Engine::EventSource<float, float> DragEvent;

    int _padding = 30;
    int _itemPadding = 30;
    int _bigScreenHRowCount = 6;
    int _bigScreenVRowCount = 4;
    int _smallScreenRowCount = 2;
    Engine::Ref<LoopGridView> _loopGridView;

    void Show(const std::any& data, bool forceRefresh) override { ShowPage(data, forceRefresh, DragEvent); }
    void Hide() override;
    // Tablets by orientation, phones one count.
    virtual int GetColumCount() const;
    virtual Engine::SceneObject* OnGetItemByRowColumn(LoopGridView& grid, int itemIndex, int row, int column) = 0;

    int ColumnCount() const { return _columnCount; }
    bool IsGridInited() const { return _inited; }

    void OnDestroy() override;

protected:
    // Page::Show, for pages that add their own steps.
    void OnPageShow(const std::any& data, bool forceRefresh) { Page::Show(data, forceRefresh); }
    // The show: the base show, then a refresh or the cells back on; the first show also follows
    // screen-size changes and connects the nested scroll view's drags to dragEvent.
    void ShowPage(const std::any& data, bool forceRefresh, Engine::EventSource<float, float>& dragEvent);
    // The first time initialises the grid with OnGetItemByRowColumn as callback; later the
    // settings and the count are applied to it (which binds every cell in view again and
    // returns the grid to its start).
    void LayOutGrid(int itemCount, const GridViewSettings& settings);
    virtual void SetCellsActive(bool active) const;
    float PageWidth() const;
    // The width of a cell when _columnCount cells with their spacing and the page's margins
    // fill the page's width.
    float FittedItemWidth() const;
    // Margins _padding on all sides, spacing _itemPadding both ways, _columnCount columns.
    GridViewSettings UniformGridParam(Engine::Vector2 itemSize) const;
    void OnScreenChanged() { Refresh(); }
    GridLayoutMath::ColumnCounts Counts() const;
    // Resolves the injected services when the catalogue is not held yet.
    ContentApp::IContentCatalogService* Catalog();

    Engine::Ref<ContentApp::IContentCatalogService> _contentCatalogService;
    bool _inited = false;
    int _columnCount = 0;
    Core::ScreenChangeSubscription _screenChange;

private:
    void ConnectNestedScroll(Engine::EventSource<float, float>& dragEvent);

    Engine::Ref<UI::ScrollRectNested> _scrollRectNested;
    Engine::SubscriptionId _nestedDragSubscription = 0;
};

}  // namespace Tintora::Lobby
