#pragma once
// The page of one catalogue category: a grid page (CatalogGridPage) of picture cells, with
// square cells sized to fill the page's width. Its list is the category's pictures (sorted by
// complexity when the category asks for it), read again at every refresh, so a shown page always
// reflects the catalogue and the device's saved pictures, and its grid starts at the top.
//
//   DailyCatalogCategoryPage  the daily pictures, the newest big in the top corner
//   ContentCatalogAlbumPage   an album's pictures inside the album popup, with its own margins

#include <optional>
#include <string>
#include <vector>

#include "content/catalog/IContentCatalogService.h"
#include "engine/EventSource.h"
#include "lobby/catalog/CatalogGridPage.h"
#include "lobby/catalog/GridLayoutMath.h"
#include "lobby/catalog/LoopGridView.h"

namespace Tintora::Lobby {

class ContentCatalogCategoryPage : public CatalogGridPage {
public:
    // 1 = ascending complexity, any other non-zero value descending.
    int SortType = 0;

    void Refresh() override;
    virtual void InitGridView();
    virtual GridViewSettings GetGridParam() const;
    virtual void UpdateItemSize();
    Engine::SceneObject* OnGetItemByRowColumn(LoopGridView& grid, int itemIndex, int row, int column) override;

    // The sort order of SortType: 1 when a goes after b, -1 before, 0 equal.
    int CompareContent(const ContentApp::ContentInfo& a, const ContentApp::ContentInfo& b) const;

    const ContentApp::ContentInfoList& CategoryContent() const { return _categoryContent; }
    float ItemSize() const { return _itemSize; }

protected:
    // The catalogue's list of the page's category, without the empty slots of pictures it does
    // not have.
    ContentApp::ContentInfoList CatalogueList();

    ContentApp::ContentInfoList _categoryContent;
    float _itemSize = 0.0f;
};

class DailyCatalogCategoryPage : public ContentCatalogCategoryPage {
public:
    static constexpr const char* BigCellName = "Daily pattern";
    static constexpr float BigCellScale = 2.5f;
    static constexpr Engine::Vector2 BigCellPosition{15.0f, -15.0f};

    Engine::Ref<Engine::SceneObject> _contentParent;
    Engine::Ref<LoopGridView> _loopGridViewSide;
    // Optional: shown while no daily picture is open, so an empty page says why it is empty.
    Engine::Ref<Engine::SceneObject> _emptyNotice;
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
    // The album page's own drag event: its nested scroll view's drags reach this one, not the
    // category page's DragEvent, which it hides.
    Engine::EventSource<float, float> DragEvent;
    int _paddingTop = 0;
    int _paddingSide = 0;
    int _paddingBottom = 0;

    // data: the album's pictures (a ContentInfoList); other data keeps the list shown before.
    void Show(const std::any& data, bool forceRefresh) override;
    void Refresh() override;
    GridViewSettings GetGridParam() const override;
};

}  // namespace Tintora::Lobby
