#pragma once
// The album cell of the lobby's albums page: the album's cover (the hidden-album cover for a
// hidden album), its title, its picture count, the "new" flag, and, while it is locked,
// its coin price or its ads progress. It follows the albums service's update event for its own
// album. A tap reports "tn_album_open" and opens the album's popup.

#include <string>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "lobby/contracts/AlbumsAndStories.h"
#include "ui/ButtonClickListener.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Progression {

class IAlbumsService;

class ContentAlbumItemView final : public UI::ButtonClickListener, public Lobby::IContentAlbumItemView {
public:
    Engine::Ref<Engine::UI::Image> _cover;
    Engine::Ref<UI::UniversalText> _contentCounter;
    Engine::Ref<UI::UniversalText> _contentTitleLabel;
    Engine::Ref<Engine::SceneObject> _buyForCoinsStyle;
    Engine::Ref<UI::UniversalText> _costCoinsLabel;
    Engine::Ref<Engine::SceneObject> _buyForAdsStyle;
    Engine::Ref<UI::UniversalText> _adsLabel;
    Engine::Ref<Engine::SceneObject> _newFlag;

    using Lobby::IContentAlbumItemView::Init;
    void Init(const Album& album, const std::string& pageID) override;
    void OnButtonClick() override;
    void Awake() override;
    void OnDestroy() override;

    const std::string& AlbumID() const { return _albumID; }

private:
    void DrawLock();
    IAlbumsService* Service();

    std::string _albumID;
    Engine::Ref<IAlbumsService> _service;
    Engine::SubscriptionId _updateSubscription = 0;
};

}  // namespace Tintora::Progression
