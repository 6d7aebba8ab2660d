#pragma once
// PagesScrollList: a content view on a horizontal scroll view that shows a row of full-width
// pages, one focused at a time. It builds its pages one by one from the templates at
// "Pages/" + template ID (naming each page object after its page name), lays them out one
// viewport wide each, snaps to whole pages with an elastic motion on unscaled time after a swipe
// or a jump, reports every focus change, follows viewport size changes, and can run promo checks
// when a page gains or loses focus.
//
// A swipe flips to the neighbouring page once it has moved more than 15 % of a page width past
// the page it started on; a shorter one springs back. Pages that scrolled out of view are hidden
// once a motion has settled, or at once after an immediate jump.
//
// A built list ignores further Init calls for the rest of its life, and so does a list whose
// build is still running (a second build would append a second set of pages). Enabling the list
// again after a build was stopped by a disable starts over. A template that fails to load is
// skipped, and the pages made are the ones the positions count.
//
// Handlers of the list's events may call GoToPage again: the inner call runs to completion,
// then the outer one continues. Subscribers must expect PageUnFocusedEvent also for a page that
// stays focused. Everything runs on the main thread.

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/EventSource.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/EventInterfaces.h"
#include "lobby/pages/Page.h"
#include "ui/Content.h"

namespace Engine::UI {
class ScrollRect;
}

namespace Tintora::Lobby {

using PageList = std::vector<Engine::Ref<Page>>;

class PagesScrollList : public UI::Content, public Engine::UI::IBeginDragHandler, public Engine::UI::IEndDragHandler {
public:
    static constexpr const char* PagesAddressPrefix = "Pages/";
    static constexpr float MIN_SPEED = 0.2f;
    static constexpr float SLIDE_OF_PAGE = 0.85f;

    // Show data that jumps to a page at once and hands it its own data.
    struct ContentShowData {
        std::string PageID;
        std::any PageShowData;
    };

    // Raised once, with the pages, when the build has finished.
    Engine::EventSource<const PageList&> InitedEvent;
    // Raised when a different page becomes the focused one.
    Engine::EventSource<Page&> PageFocusedEvent;
    // Raised for every page that is focused at the start of a GoToPage.
    Engine::EventSource<Page&> PageUnFocusedEvent;
    // After PageFocusedEvent: the change came from a jump or a tap, or from a swipe.
    Engine::EventSource<Page&> PageFocusedByClickEvent;
    Engine::EventSource<Page&> PageFocusedByScrollEvent;

    // ---- scene data ----
    bool _debugMode = false;
    std::vector<std::string> _predefinedPages;
    int _defaultPageIndex = 0;
    bool _refreshPageEveryShow = true;
    float _elasticSpeed = 10.0f;
    bool checkPromoPlaceIfPageChanged = false;
    bool checkPromoPlaceIfPageClose = false;

    // Program-wide: every built, active list that holds a page of that ID goes there.
    static void GoToPageGlobal(const std::string& pageID);

    // Starts building from the template IDs (customPageID names page i when it has an entry i).
    // Only while the list is active in the scene; ignored once built or while building.
    void Init(std::vector<std::string> pagesIDList, std::optional<std::vector<std::string>> customPageID = {});

    void GoToPage(int pageIndex, bool byScroll, bool scrollAnimation, const std::any& data = {});
    void GoToPage(const std::string& pageID, bool byScroll, bool scrollAnimation, const std::any& data = {});

    // A ContentShowData jumps to its page without animation; anything else does nothing.
    void Show(const std::any& data) override;
    // Lays the pages out again and refreshes the focused page.
    void Refresh() override;
    void RefreshLayout();

    bool IsInited() const { return _isInited; }
    bool IsBuilding() const { return _building; }
    const PageList& Pages() const { return _pages; }
    const std::vector<std::string>& PredefinedPages() const { return _predefinedPages; }
    Page* FocusedPage() const { return _focusedPage.Get(); }
    int DefaultPageIndex() const { return _defaultPageIndex; }
    void SetDefaultPageIndex(int index) { _defaultPageIndex = index; }
    // The index of the last page with that ID; -1 when none.
    int IndexOfPage(const std::string& pageID) const;
    // The normalised horizontal position of the scroll view.
    float ScrollPosition() const;
    float PageScrollWidth() const { return _pageScrollWidth; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The viewport watch: a new width re-lays the pages and shows the focused page again.
    void LateUpdate() override;

    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;

private:
    Engine::Routine Build(std::vector<std::string> pagesIDList, std::optional<std::vector<std::string>> customPageID);
    Engine::Routine ElasticDrag(float targetPosition);
    Engine::Routine RelayoutAfterResize(bool widthChanged);
    void SetScrollPosition(float position);
    void HideNotFocused();
    void DestroyCreatedPagesAndClearList();
    void OnGoGlobal(const std::string& pageID);
    void CheckPromo(Page& page);
    void CheckPromoClose(Page& page);
    void SubscribePromoChecks();
    void ClipViewport();
    Engine::Vector2 ViewportSize() const;
    Engine::SceneObject* ScrollContent() const;

    Engine::Ref<Engine::UI::ScrollRect> _scrollRect;
    PageList _pages;
    Engine::Ref<Page> _focusedPage;
    float _pageScrollWidth = 0.0f;
    int _pagesCount = 0;
    float _lastScrollXPosition = 0.0f;
    bool _isInited = false;
    bool _building = false;
    bool _watching = false;
    Engine::Vector2 _watchedSize;
    Engine::RoutineHandle _elastic;
    Engine::SubscriptionId _globalSubscription = 0;
    Engine::SubscriptionId _promoSubscription = 0;
    Engine::SubscriptionId _promoCloseSubscription = 0;
};

}  // namespace Tintora::Lobby
