#pragma once
// The grid pages of albums and of saved stories (ContentCatalogPage with their cell kinds).
//
//   AlbumsPage  the albums service's albums in album cells. A refresh asked for while the page
//               is not focused waits for its next show. With IsUseInspectorParm the layout
//               comes from the grid's own settings and the cell template's size, the columns
//               centred on the page.
//   StoryPage   the saved stories in story covers of the cell template's size, the columns
//               centred on the page with _paddingX between them and _paddingY between rows.

#include <any>
#include <vector>

#include "engine/Math.h"
#include "lobby/catalog/ContentCatalogPage.h"
#include "lobby/contracts/AlbumsAndStories.h"

namespace Tintora::Lobby {

class AlbumsPage : public ContentCatalogPage<IContentAlbumItemView> {
public:
    bool IsUseInspectorParm = false;

    void Show(const std::any& data, bool forceRefresh) override;
    // The generic refresh while focused; otherwise it waits for the next show.
    void Refresh() override;
    int ItemsCount() const override { return static_cast<int>(_categoryContent.size()); }
    // A const Progression::Album*.
    std::any GetItemData(int itemIndex) const override;
    void UpdateContentList() override;
    void UpdateItemSize() override;
    GridViewSettings GetGridParam() const override;

    const std::vector<Progression::Album>& Albums() const { return _categoryContent; }
    bool RefreshWaitsForShow() const { return _needRefreshOnEnable; }

private:
    Engine::Ref<Progression::IContentAlbumsList> _contentAlbumsService;
    std::vector<Progression::Album> _categoryContent;
    Engine::Vector2 _rectItem;
    bool _needRefreshOnEnable = false;
};

class StoryPage : public ContentCatalogPage<IStoryCover> {
    TINTORA_INJECT_SERVICES(StoryPage, ContentCatalogPage<IStoryCover>, TINTORA_INJECT(_storiesService))
public:
    int _paddingTop = 0;
    int _paddingBottom = 0;
    int _paddingX = 0;
    int _paddingY = 0;

    void Show(const std::any& data, bool forceRefresh) override;
    void UpdateContentList() override;
    int ItemsCount() const override { return static_cast<int>(_stories.size()); }
    // A const Progression::SaveStory*.
    std::any GetItemData(int itemIndex) const override;
    void InitGridView() override;
    Engine::SceneObject* OnGetItemByRowColumn(LoopGridView& grid, int itemIndex, int row, int column) override;

    const std::vector<Progression::SaveStory>& Stories() const { return _stories; }

private:
    Engine::Ref<Progression::IStoriesList> _storiesService;
    std::vector<Progression::SaveStory> _stories;
    Engine::Vector2 _rectItem;
};

}  // namespace Tintora::Lobby
