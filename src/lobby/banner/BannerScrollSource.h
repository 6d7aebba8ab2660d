#pragma once
// Points the lobby's banner (the BannerChangeAnimation above it) at the grid the player sees: the
// scroll view of the focused page of a lobby page's nested pages list, while that lobby page is
// the focused one. Each lobby page with a nested list carries one, so the banner follows
// whichever grid is in view, also after a swipe or a tab changed it.

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "lobby/pages/Page.h"
#include "lobby/pages/PagesScrollList.h"

namespace Tintora::Lobby {

class BannerChangeAnimation;

class BannerScrollSource : public Engine::Component {
public:
    // The lobby page that holds the list, and its nested list.
    Engine::Ref<Page> _page;
    Engine::Ref<PagesScrollList> _pagesScrollList;

    void Start() override;
    void OnDestroy() override;

private:
    void Follow();

    Engine::Ref<BannerChangeAnimation> _banner;
    Engine::SubscriptionId _pageFocus = 0;
    Engine::SubscriptionId _listFocus = 0;
};

}  // namespace Tintora::Lobby
