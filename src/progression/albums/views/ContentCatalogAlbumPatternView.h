#pragma once
// A picture cell of the album popup: the lobby's picture cell, and over it the album's lock. While
// the picture's album is an ads album that is not open, the cell shows the lock badge in place of
// its silver border and its ad and coin badges, and takes no tap; a picture of a coin album keeps
// its own coin badge and stays tappable.

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "lobby/cells/ContentCatalogItemView.h"

namespace Tintora::Progression {

class IAlbumsService;

class ContentCatalogAlbumPatternView final : public Lobby::ContentCatalogItemView {
public:
    Engine::Ref<Engine::SceneObject> _lockVisual;

    void RefreshView() override;

private:
    void ShowAlbumLock(const ContentApp::ContentInfo& picture, bool locked);

    Engine::Ref<IAlbumsService> _albums;
};

}  // namespace Tintora::Progression
