/*
 * Draws one album's card and opens the album popup when it is clicked. Init keeps only the album's
 * ID; DrawLock fetches the album by that ID on each redraw, so the card holds no pointer into the
 * service's list. Redraws come from Init and from the service's update event, which Awake
 * subscribes to and OnDestroy leaves.
 */
#include "progression/albums/views/ContentAlbumItemView.h"

#include <any>

#include "content/ContentAppConstants.h"
#include "core/constants/EnumNames.h"
#include "core/contracts/AnalyticsNames.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/SceneObject.h"
#include "progression/albums/IAlbumsService.h"
#include "progression/albums/views/AlbumViewText.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/popups/PopupShow.h"

namespace Tintora::Progression {
namespace {

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* live = object.Get()) live->SetActive(shown);
}

}  // namespace

void ContentAlbumItemView::Awake() {
    UI::ButtonClickListener::Awake();
    IAlbumsService* albums = Service();
    // An ID of 0 means not subscribed, so a repeated Awake adds no second handler.
    if (albums && _updateSubscription == 0) {
        _updateSubscription = albums->OnUpdateAlbum().Subscribe([this](const Album& album) {
            // The event carries whichever album changed, so other albums' updates are dropped
            // here.
            if (album.ID == _albumID) DrawLock();
        });
    }
}

void ContentAlbumItemView::OnDestroy() {
    // Reads the cached reference rather than Service(), so teardown never looks the service up
    // again. The handler captures this and must not outlive the view.
    if (IAlbumsService* albums = _service.Get(); albums && _updateSubscription != 0) {
        albums->OnUpdateAlbum().Unsubscribe(_updateSubscription);
    }
    _updateSubscription = 0;
    UI::ButtonClickListener::OnDestroy();
}

IAlbumsService* ContentAlbumItemView::Service() {
    if (!_service) _service = Core::ServiceLocator::Get<IAlbumsService>(true);
    return _service.Get();
}

void ContentAlbumItemView::Init(const Album& album, const std::string&) {
    _albumID = album.ID;
    SetShown(_newFlag, album.IsNewAlbum);
    // A hidden album keeps its mystery cover on the lobby; its own cover shows in its popup once open.
    AlbumViewText::ShowSprite(_cover.Get(), album.IsHiddenAlbum ? AlbumViewText::HiddenCoverSprite : album.CoverImage);
    if (UI::UniversalText* title = _contentTitleLabel.Get()) title->SetText(AlbumViewText::Translated(album.TitleText));
    DrawLock();
}

void ContentAlbumItemView::DrawLock() {
    IAlbumsService* albums = Service();
    const Album* album = albums && !_albumID.empty() ? albums->GetAlbumData(_albumID) : nullptr;
    if (!album) return;
    if (UI::UniversalText* counter = _contentCounter.Get(); counter && album->ContentCount > 0) {
        counter->SetText(std::to_string(album->ContentCount));
    }
    // Both styles go off first, so an open album, or one whose label is missing, shows neither.
    SetShown(_buyForCoinsStyle, false);
    SetShown(_buyForAdsStyle, false);
    if (albums->IsUnblocked(*album)) return;
    if (album->Lock == Album::LockType::Ads) {
        if (UI::UniversalText* label = _adsLabel.Get()) {
            // Two ads watched of five reads "2/5".
            label->SetText(albums->GetAlbumAdsCost(*album));
            SetShown(_buyForAdsStyle, true);
        }
    } else if (album->Lock == Album::LockType::Currency) {
        // Asking for the price can itself open the album, when all its pictures are available; the
        // result is then 0 and the coin style stays hidden.
        const int price = albums->GetCurrencyCost(*album);
        UI::UniversalText* label = _costCoinsLabel.Get();
        // A price of 0: the album is about to open by itself.
        if (label && price != 0) {
            label->SetText(std::to_string(price));
            SetShown(_buyForCoinsStyle, true);
        }
    }
}

void ContentAlbumItemView::OnButtonClick() {
    // Before Init there is no ID, so a click sends no event and opens nothing.
    if (_albumID.empty()) return;
    if (auto* analytics = Core::ServiceLocator::Get<Analytics::IAnalyticsManager>(true)) {
        analytics->CustomEvent(EnumToString(ContentApp::ContentAppConstants::AnalyticsEvents::tn_album_open), 0,
                               {{Analytics::Properties::ItemId, _albumID}});
    }
    if (auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true)) {
        // The popup receives a copy of the ID inside std::any, so its reader must cast to exactly
        // the type of _albumID.
        popups->ShowPopupAsyncWithParams(POPUP::PopupAlbum, UI::PopupShow::STACK, UI::PopupArgs{std::any(_albumID)})
            .Forget();
    }
}

}  // namespace Tintora::Progression
