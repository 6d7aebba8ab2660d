#include "progression/albums/views/ContentCatalogAlbumPatternView.h"

#include "core/services/ServiceLocator.h"
#include "engine/ui/Button.h"
#include "progression/albums/IAlbumsService.h"

namespace Tintora::Progression {
namespace {

void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* live = object.Get()) live->SetActive(shown);
}

}  // namespace

void ContentCatalogAlbumPatternView::RefreshView() {
    Lobby::ContentCatalogItemView::RefreshView();
    if (!_albums) _albums = Core::ServiceLocator::Get<IAlbumsService>(true);
    IAlbumsService* albums = _albums.Get();
    const ContentApp::ContentInfo* picture = BoundContent();
    if (!albums || !picture) return;
    ShowAlbumLock(*picture, albums->IsContentLockedByAlbum(picture->ID));
}

void ContentCatalogAlbumPatternView::ShowAlbumLock(const ContentApp::ContentInfo& picture, bool locked) {
    if (locked) {
        // No silver frame (the ad lock's): the picture's own frame, or the plain one.
        constexpr int silver = static_cast<int>(ContentApp::ContentRaretyType::SILVER);
        const int own = picture.ContentRaretyIndex;
        ShowBorder(own == silver ? static_cast<int>(ContentApp::ContentRaretyType::NONE) : own);
        Show(_blockedAdVisual, false);
        Show(_blockedCurrencyVisual, false);
    }
    Show(_lockVisual, locked);
    // The cell's own button: a refresh can come before the listener has taken it at its start.
    if (auto* tap = GetComponent<Engine::UI::Button>()) tap->SetInteractable(!locked);
}

}  // namespace Tintora::Progression
