#pragma once
// The album popup (POPUP.PopupAlbum; its data: the album's ID): the album's cover, title,
// description and picture count over its pictures, and the way to open a locked album: the coin
// button with the price, or the ads button with the ads progress (its picture cells show the
// lock of a locked ads album). Where the game can count no ad (no ads service and no free-watch
// credits) the ads button stays hidden and a line says that ads are not available. The popup
// redraws when the albums service reports its album, and closes itself when one of its pictures
// opens for colouring.

#include <string>

#include "content/catalog/IContentCatalogService.h"
#include "content/unlock/ContentUnlockerService.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/catalog/ContentCatalogCategoryPage.h"
#include "ui/popups/Popup.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Progression {

class IAlbumsService;

class ContentAlbumPopup final : public UI::Popup {
public:
    Engine::Ref<Engine::UI::Image> _cover;
    Engine::Ref<Lobby::ContentCatalogAlbumPage> _patterns;
    Engine::Ref<Engine::SceneObject> _bottomBar;
    Engine::Ref<Engine::UI::Button> _buyButtonBottom;
    Engine::Ref<UI::UniversalText> _costLabel;
    Engine::Ref<Engine::UI::Button> _adsButtonBottom;
    Engine::Ref<UI::UniversalText> _adsLabel;
    Engine::Ref<UI::UniversalText> _titleLabel;
    Engine::Ref<UI::UniversalText> _descriptionLabel;
    Engine::Ref<UI::UniversalText> _contentCountLabel;
    // In place of the ads button while no ad can be counted.
    Engine::Ref<Engine::SceneObject> _adsUnavailable;

    void Show(const std::any& data) override;
    void OnDestroy() override;

    const std::string& AlbumID() const { return _albumID; }

private:
    void DrawCounters();
    void Follow(IAlbumsService& albums);
    void FollowPictureOpening();
    void DrawAdsButton(const Album& album);
    void OnBuy();
    void OnWatch();

    std::string _albumID;
    Engine::Ref<IAlbumsService> _service;
    ContentApp::ContentInfoList _contentInfoList;
    Engine::SubscriptionId _updateSubscription = 0;
    ContentApp::ContentUnlockerService::ContentEvent _previousOpenHandler;
    Engine::Ref<ContentApp::ContentUnlockerService> _followedUnlocker;
    bool _binded = false;
    bool _adsUnavailableLogged = false;
};

}  // namespace Tintora::Progression
