/*
 * Supplies two grid pages with their data and layout, one for albums and one for saved stories.
 * Each page holds its service's list in a vector of its own and gives out pointers into that
 * vector as item data. Side margins are worked out from the cell template's size in _rectItem,
 * which must be filled before the layout is computed: the album page does this while updating its
 * content, the story page at the start of its show.
 */
#include "lobby/catalog/AlbumAndStoryPages.h"

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"

namespace Tintora::Lobby {
namespace {

// The result holds a const T* into the caller's vector, so it is valid until that vector is next
// changed. With three items, index 2 gives a pointer, while 3 and -1 give an empty std::any.
template <class T>
std::any PointerToItem(const std::vector<T>& items, int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return {};
    return std::any(&items[static_cast<size_t>(index)]);
}

// The template's size, or nothing without a grid.
Engine::Vector2 FirstTemplateSize(const Engine::Ref<LoopGridView>& grid) {
    LoopGridView* view = grid.Get();
    return view ? view->FirstTemplateSize() : Engine::Vector2{};
}

}  // namespace

// ---- AlbumsPage ----

void AlbumsPage::Show(const std::any& data, bool forceRefresh) {
    ContentCatalogPage::Show(data, forceRefresh);
    // Refresh clears the flag when it runs, so if the base show has already refreshed the page,
    // this does not do it twice.
    if (_needRefreshOnEnable) Refresh();
}

void AlbumsPage::Refresh() {
    if (!IsFocused()) {
        _needRefreshOnEnable = true;
        return;
    }
    // This refresh also serves one that waited for the show.
    _needRefreshOnEnable = false;
    ContentCatalogPage::Refresh();
}

std::any AlbumsPage::GetItemData(int itemIndex) const { return PointerToItem(_categoryContent, itemIndex); }

void AlbumsPage::UpdateContentList() {
    // Looked up while no service is held, so one registered after an earlier refresh is still
    // picked up.
    if (!_contentAlbumsService) _contentAlbumsService = Core::ServiceLocator::Get<Progression::IContentAlbumsList>();
    const Progression::IContentAlbumsList* albums = _contentAlbumsService.Get();
    // Replacing the vector invalidates the pointers GetItemData gave out before.
    _categoryContent = albums ? albums->AlbumsList() : std::vector<Progression::Album>{};
    _rectItem = FirstTemplateSize(_loopGridView);
}

void AlbumsPage::UpdateItemSize() {
    const LoopGridView* grid = _loopGridView.Get();
    if (!IsUseInspectorParm || !grid) {
        ContentCatalogPage::UpdateItemSize();
        return;
    }
    _itemSizeX = grid->_configured.itemSize.x;
    _itemSizeY = grid->_configured.itemSize.y;
}

// Takes spacing and vertical padding from the grid's configured settings, but the column count
// from the device and the cell size from _rectItem. UpdateContentList must therefore have run
// first.
GridViewSettings AlbumsPage::GetGridParam() const {
    const LoopGridView* grid = _loopGridView.Get();
    if (!IsUseInspectorParm || !grid) return ContentCatalogPage::GetGridParam();
    const GridViewSettings& configured = grid->_configured;
    const int columns = GetColumCount();
    const auto side = static_cast<float>(
        GridLayoutMath::CentredSideMargin(PageWidth(), _rectItem.x, columns, configured.itemSpacing.x));
    return {{side, side, configured.padding.top, configured.padding.bottom}, configured.itemSpacing, columns, _rectItem};
}

// ---- StoryPage ----

void StoryPage::Show(const std::any& data, bool forceRefresh) {
    // Measured before the base show because InitGridView reads it.
    _rectItem = FirstTemplateSize(_loopGridView);
    ContentCatalogPage::Show(data, forceRefresh);
}

void StoryPage::UpdateContentList() {
    const Progression::IStoriesList* stories = _storiesService.Get();
    if (!stories) {
        Engine::Log::Warning("StoryPage: " + UniqueID() + " has no stories service; it shows no stories", this);
        _stories.clear();
        return;
    }
    _stories = stories->GetAllStory();
}

std::any StoryPage::GetItemData(int itemIndex) const { return PointerToItem(_stories, itemIndex); }

void StoryPage::InitGridView() {
    _columnCount = GetColumCount();
    // _paddingX serves both as the spacing in this margin and as the spacing given to the grid.
    // The two must agree, or the columns would sit off centre.
    const auto side = static_cast<float>(GridLayoutMath::CentredSideMargin(PageWidth(), _rectItem.x, _columnCount,
                                                                           static_cast<float>(_paddingX)));
    const GridViewSettings settings{{side, side, static_cast<float>(_paddingTop), static_cast<float>(_paddingBottom)},
                                    {static_cast<float>(_paddingX), static_cast<float>(_paddingY)},
                                    _columnCount,
                                    _rectItem};
    LayOutGrid(ItemsCount(), settings);
}

// The index is used on _stories as it comes, so it must lie below the count passed to LayOutGrid.
// A missing cell object or cover yields null.
Engine::SceneObject* StoryPage::OnGetItemByRowColumn(LoopGridView& grid, int itemIndex, int, int) {
    Engine::SceneObject* object = CellObject(grid, itemIndex);
    IStoryCover* cover = object ? Cell(*object) : nullptr;
    if (!cover) return nullptr;
    // The cover keeps the template's size.
    cover->Init(_stories[static_cast<size_t>(itemIndex)]);
    return object;
}

}  // namespace Tintora::Lobby
