/*
 * Finds the banner above it once, then on each focus change of the lobby page or its nested list
 * hands the banner the scroll view of the focused page.
 */
#include "lobby/banner/BannerScrollSource.h"

#include "core/contracts/IAdsManager.h"
#include "engine/SceneObject.h"
#include "lobby/banner/BannerChangeAnimation.h"
#include "ui/layout/LayoutContainers.h"

namespace Tintora::Lobby {

void BannerScrollSource::Start() {
    _banner = GameObject().GetComponentInParent<BannerChangeAnimation>(true);
    if (!_banner) return;
    if (Page* page = _page.Get()) _pageFocus = page->PageFocusedEvent.Subscribe([this](Page&) { Follow(); });
    if (PagesScrollList* list = _pagesScrollList.Get()) {
        _listFocus = list->PageFocusedEvent.Subscribe([this](Page&) { Follow(); });
    }
    Follow();
}

void BannerScrollSource::Follow() {
    BannerChangeAnimation* banner = _banner.Get();
    const Page* page = _page.Get();
    const PagesScrollList* list = _pagesScrollList.Get();
    // Lobby pages out of focus stop here, so their list events cannot take the banner from the
    // page in view.
    if (!banner || !page || !page->IsFocused() || !list) return;
    const Page* shown = list->FocusedPage();
    auto* scroll = shown ? shown->GameObject().GetComponentInChildren<UI::ScrollRectNested>(true) : nullptr;
    // A focused page without a scroll view passes null, which detaches the banner from the
    // previous grid.
    banner->SetScroll(scroll, scroll ? scroll->Content() : nullptr);
}

void BannerScrollSource::OnDestroy() {
    if (Page* page = _page.Get()) page->PageFocusedEvent.Unsubscribe(_pageFocus);
    if (PagesScrollList* list = _pagesScrollList.Get()) list->PageFocusedEvent.Unsubscribe(_listFocus);
}

}  // namespace Tintora::Lobby
