/*
 * Fills the album popup from the albums service and keeps it current while it is up. Show takes
 * the album's ID out of the popup's data, looks the album up, paints the cover, texts and
 * pictures, and calls Follow to hook the update event, the two buttons and the unlocker's open
 * handler. DrawCounters then sets the count, price and buttons, and runs again when the service
 * reports this album. Handlers look the album up anew by _albumID, and OnDestroy takes back the
 * hooks on the service and the unlocker.
 */
#include "progression/albums/views/ContentAlbumPopup.h"

#include <any>

#include "content/ContentAppConstants.h"
#include "content/unlock/ContentUnlockerService.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "progression/albums/IAlbumsService.h"
#include "progression/albums/views/AlbumViewText.h"

namespace Tintora::Progression {
namespace {

void SetShown(Engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const Engine::Ref<UI::UniversalText>& label, const std::string& text) {
    if (UI::UniversalText* live = label.Get()) live->SetText(text);
}

// The album's ID in the popup's data: the first element of its array.
std::string AlbumIDOf(const std::any& data) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. An array or
    // a bare std::string both work; other data, even a const char*, ends as an empty ID, and Show
    // closes the popup.
    if (const auto* args = std::any_cast<UI::PopupArgs>(&data); args && !args->empty()) {
        if (const auto* id = std::any_cast<std::string>(&args->front())) return *id;
    }
    if (const auto* id = std::any_cast<std::string>(&data)) return *id;
    return {};
}

}  // namespace

void ContentAlbumPopup::Show(const std::any& data) {
    _service = Core::ServiceLocator::Get<IAlbumsService>(true);
    _albumID = AlbumIDOf(data);
    UI::Popup::Show(data);
    IAlbumsService* albums = _service.Get();
    const Album* album = albums && !_albumID.empty() ? albums->GetAlbumData(_albumID) : nullptr;
    if (!album) {
        Close();
        return;
    }
    SetText(_titleLabel, AlbumViewText::Translated(album->TitleText));
    SetText(_descriptionLabel, AlbumViewText::Translated(album->DescriptionText));
    if (Lobby::ContentCatalogAlbumPage* page = _patterns.Get()) {
        // Kept in a field because DrawCounters offers no button while the list is empty, so it
        // must be filled before that call.
        _contentInfoList = albums->GetAlbumContentInfos(*album);
        if (!_contentInfoList.empty()) page->Show(std::any(_contentInfoList), false);
    }
    const bool hidden = album->IsHiddenAlbum && !albums->IsUnblocked(*album);
    AlbumViewText::ShowSprite(_cover.Get(), hidden ? AlbumViewText::HiddenCoverSprite : album->TitleImage);
    Follow(*albums);
    DrawCounters();
}

// Show may run more than once, but the hooks go in once: a second set of listeners would make one
// tap buy twice. The handlers read _albumID when they run, so they follow the album shown last.
void ContentAlbumPopup::Follow(IAlbumsService& albums) {
    if (_binded) return;
    _binded = true;
    _updateSubscription = albums.OnUpdateAlbum().Subscribe([this](const Album& album) {
        if (album.ID != _albumID) return;
        DrawCounters();
        if (_service && _service->IsUnblocked(album)) {
            AlbumViewText::ShowSprite(_cover.Get(), album.TitleImage);
            if (Lobby::ContentCatalogAlbumPage* page = _patterns.Get()) page->Refresh();
        }
    });
    if (Engine::UI::Button* buy = _buyButtonBottom.Get()) buy->OnClick().AddListener([this] { OnBuy(); });
    if (Engine::UI::Button* ads = _adsButtonBottom.Get()) ads->OnClick().AddListener([this] { OnWatch(); });
    FollowPictureOpening();
}

// A picture of the album handed over for colouring closes the popup.
void ContentAlbumPopup::FollowPictureOpening() {
    auto* unlocker = Core::ServiceLocator::Get<ContentApp::ContentUnlockerService>(true);
    if (!unlocker) return;
    // Setting the handler replaces the one in place, so the old one is kept, called first by the
    // new one, and put back in OnDestroy.
    _previousOpenHandler = unlocker->OnOpenContentEvent();
    _followedUnlocker = unlocker;
    const Engine::Ref<ContentAlbumPopup> self = this;
    unlocker->SetOnOpenContentEvent([self, previous = _previousOpenHandler](const ContentApp::ContentInfo& content) {
        if (previous) previous(content);
        ContentAlbumPopup* popup = self.Get();
        if (!popup || popup->IsClosing()) return;
        const bool albumPicture =
            content.ContentTypeIndex == static_cast<int32_t>(ContentApp::ContentAppConstants::ContentDataType::ALBUM_PATTERN);
        if (albumPicture || content.ID.starts_with("pac_")) popup->Close();
    });
}

// Hides both buttons and the notice first, so every early return leaves them hidden and at most
// one comes back. With 12 pictures the count reads "12/12" when open, "3/12" for a coin album with
// 3 opened, and "0/12" for a locked ads album.
void ContentAlbumPopup::DrawCounters() {
    SetShown(_buyButtonBottom ? &_buyButtonBottom->GameObject() : nullptr, false);
    SetShown(_adsButtonBottom ? &_adsButtonBottom->GameObject() : nullptr, false);
    SetShown(_adsUnavailable.Get(), false);
    IAlbumsService* albums = _service.Get();
    const Album* album = albums ? albums->GetAlbumData(_albumID) : nullptr;
    if (!album) return;
    const std::string count = std::to_string(album->LevelList.size());
    if (albums->IsUnblocked(*album)) {
        SetText(_contentCountLabel, count + "/" + count);
        SetShown(_bottomBar.Get(), false);
        return;
    }
    // A locked album without pictures offers no way to open it.
    if (_contentInfoList.empty()) return;
    if (album->Lock == Album::LockType::Currency) {
        SetShown(_buyButtonBottom ? &_buyButtonBottom->GameObject() : nullptr, true);
        SetText(_contentCountLabel, std::to_string(albums->OpenContentCount(*album)) + "/" + count);
        SetText(_costLabel, std::to_string(albums->GetCurrencyCost(*album)));
    } else if (album->Lock == Album::LockType::Ads) {
        SetText(_contentCountLabel, "0/" + count);
        DrawAdsButton(*album);
    }
}

void ContentAlbumPopup::DrawAdsButton(const Album& album) {
    IAlbumsService& albums = *_service;
    if (!albums.CanCountAds()) {
        SetShown(_adsUnavailable.Get(), true);
        // DrawCounters repeats on updates, so the flag keeps this to one log line per popup.
        if (!_adsUnavailableLogged) {
            Engine::Log::Info("ContentAlbumPopup: no rewarded ads and no free-watch credits; the ads button of " +
                                  album.ID + " stays hidden",
                              this);
            _adsUnavailableLogged = true;
        }
        return;
    }
    SetText(_adsLabel, albums.GetAlbumAdsCost(album));
    SetShown(_adsButtonBottom ? &_adsButtonBottom->GameObject() : nullptr, true);
}

void ContentAlbumPopup::OnBuy() {
    IAlbumsService* albums = _service.Get();
    if (const Album* album = albums ? albums->GetAlbumData(_albumID) : nullptr) albums->BuyAlbum(*album);
}

void ContentAlbumPopup::OnWatch() {
    IAlbumsService* albums = _service.Get();
    const Album* album = albums ? albums->GetAlbumData(_albumID) : nullptr;
    if (!album) return;
    // The callback can come after the popup has gone, so it goes through a Ref and tests it.
    const Engine::Ref<ContentAlbumPopup> self = this;
    albums->OnWatchPromo(*album, [self] {
        ContentAlbumPopup* popup = self.Get();
        if (Lobby::ContentCatalogAlbumPage* page = popup ? popup->_patterns.Get() : nullptr) page->Refresh();
    });
}

void ContentAlbumPopup::OnDestroy() {
    if (IAlbumsService* albums = _service.Get(); albums && _updateSubscription != 0) {
        albums->OnUpdateAlbum().Unsubscribe(_updateSubscription);
    }
    _updateSubscription = 0;
    // Set only when the handler was really replaced; otherwise an empty handler would overwrite
    // the unlocker's own.
    if (ContentApp::ContentUnlockerService* unlocker = _followedUnlocker.Get()) {
        unlocker->SetOnOpenContentEvent(std::move(_previousOpenHandler));
    }
    _followedUnlocker.Reset();
    UI::Popup::OnDestroy();
}

}  // namespace Tintora::Progression
