#pragma once
// The page of one catalogue category: a virtualised grid of picture cells, as many columns as
// the device and orientation ask for (6 on a tablet held sideways, 4 upright, 2 on a phone), with
// square cells sized to fill the page's width. Its list is the category's pictures (sorted by
// complexity when the category asks for it), read again at every refresh, so a shown page always
// reflects the catalogue and the device's saved pictures, and its grid starts at the top.
//
// Hiding the page deactivates its cells (they drop their preview textures); showing it again
// without a refresh reactivates them. A screen-size change lays the grid out again.
//
//   DailyCatalogCategoryPage  the daily pictures, the newest big in the top corner
//   ContentCatalogAlbumPage   an album's pictures inside the album popup, with its own margins

#include <optional>
#include <string>
#include <vector>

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

class ContentCatalogCategoryPage : public Page, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(ContentCatalogCategoryPage, Core::LocatorMarks, TINTORA_INJECT(_contentCatalogService))
public:
    // Drags of the page's nested scroll view (pointer delta), for whoever follows them.
    Engine::EventSource<float, float> DragEvent;

    int _padding = 30;
    int _itemPadding = 30;
    int _bigScreenHRowCount = 6;
    int _bigScreenVRowCount = 4;
    int _smallScreenRowCount = 2;
    Engine::Ref<LoopGridView> _loopGridView;
    // 1 = ascending complexity, any other non-zero value descending.
    int SortType = 0;

    void Show(const std::any& data, bool forceRefresh) override;
    void Hide() override;
    void Refresh() override;
    virtual void InitGridView();
    virtual GridViewSettings GetGridParam() const;
    virtual int GetColumCount() const;
    virtual void UpdateItemSize();
    virtual Engine::SceneObject* OnGetItemByRowColumn(LoopGridView& grid, int itemIndex, int row, int column);

    // The sort order of SortType: 1 when a goes after b, -1 before, 0 equal.
    int CompareContent(const ContentApp::ContentInfo& a, const ContentApp::ContentInfo& b) const;

    const ContentApp::ContentInfoList& CategoryContent() const { return _categoryContent; }
    float ItemSize() const { return _itemSize; }
    int ColumnCount() const { return _columnCount; }
    bool IsGridInited() const { return _inited; }

    void OnDestroy() override;

protected:
    // Page::Show, for pages that add their own steps.
    void OnPageShow(const std::any& data, bool forceRefresh) { Page::Show(data, forceRefresh); }
    // The common show: the base show, then a refresh or the cells back on.
    void ShowPage(const std::any& data, bool forceRefresh, Engine::EventSource<float, float>& dragEvent);
    virtual void SetCellsActive(bool active) const;
    float PageWidth() const;
    void OnScreenChanged() { Refresh(); }
    GridLayoutMath::ColumnCounts Counts() const;

    Engine::Ref<ContentApp::IContentCatalogService> _contentCatalogService;
    ContentApp::ContentInfoList _categoryContent;
    bool _inited = false;
    float _itemSize = 0.0f;
    int _columnCount = 0;
    Core::ScreenChangeSubscription _screenChange;

private:
    void ConnectNestedScroll(Engine::EventSource<float, float>& dragEvent);

    Engine::Ref<UI::ScrollRectNested> _scrollRectNested;
    Engine::SubscriptionId _nestedDragSubscription = 0;
};

class DailyCatalogCategoryPage : public ContentCatalogCategoryPage {
public:
    static constexpr const char* BigCellName = "Daily pattern";
    static constexpr float BigCellScale = 2.5f;
    static constexpr Engine::Vector2 BigCellPosition{15.0f, -15.0f};

    Engine::Ref<Engine::SceneObject> _contentParent;
    Engine::Ref<LoopGridView> _loopGridViewSide;
    bool _useBigPicture = true;

    void Refresh() override;
    int BaseCount() const { return _baseCount; }

protected:
    void SetCellsActive(bool active) const override;

public:
    int SideCount() const { return _sideCount; }
    Engine::SceneObject* BigCell() const;

private:
    void LayOutDaily();
    Engine::SceneObject* MainItem(LoopGridView& grid, int itemIndex);
    Engine::SceneObject* SideItem(LoopGridView& grid, int itemIndex);
    Engine::SceneObject* DailyCell(LoopGridView& grid, int listIndex, bool isFirst);
    void MakeBigCell();

    int _baseCount = 0;
    int _sideCount = -1;
};

class ContentCatalogAlbumPage : public ContentCatalogCategoryPage {
public:
    Engine::EventSource<float, float> AlbumDragEvent;
    int _paddingTop = 0;
    int _paddingSide = 0;
    int _paddingBottom = 0;

    // data: the album's pictures (a ContentInfoList).
    void Show(const std::any& data, bool forceRefresh) override;
    void Refresh() override;
    GridViewSettings GetGridParam() const override;
};

}  // namespace Tintora::Lobby
