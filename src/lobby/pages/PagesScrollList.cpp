/*
 * Builds a row of viewport-sized pages from templates and moves between them by swipe, by call or
 * by a program-wide request. Init starts a routine that makes the pages one after another, then
 * opens the default page; navigation is refused until that is done. Every move ends in GoToPage by
 * index, which updates focus first, shows a newly chosen page, and then scrolls to it at once or
 * over several frames. Pages left behind are hidden after the scroll has arrived. Resizing the
 * viewport lays the row out again and reopens the focused page.
 */
#include "lobby/pages/PagesScrollList.h"

#include <algorithm>
#include <memory>

#include "core/constants/Constants.h"
#include "core/contracts/IPromoManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/RunContext.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/pages/PagesScrollMath.h"

namespace Tintora::Lobby {
namespace {

using Engine::Log;

// The program-wide page requests of the run.
struct PagesScrollListRunState {
    Engine::EventSource<const std::string&> pageGoGlobal;
};

// Set while the build waits for a page; cleared when the build ends, also when it is stopped.
struct PendingPage {
    std::shared_ptr<bool> waiting = std::make_shared<bool>(true);
    ~PendingPage() { *waiting = false; }
};

PagesScrollListRunState& RunState() { return Engine::RunContext::Current().State<PagesScrollListRunState>(); }

// The PLACE member of exactly that name (letter case counts); nothing otherwise.
std::optional<PLACE> ExactPlace(std::string_view name) {
    // Page IDs double as place names here: a page whose name matches no PLACE member simply gets
    // no promo check.
    for (const EnumMember& member : EnumNamesOf<PLACE>.members) {
        if (member.name == name) return static_cast<PLACE>(member.value);
    }
    return std::nullopt;
}

void RunPromoCheck(std::string_view logPrefix, const std::string& placeName, const Engine::ILogContext* context) {
    const std::optional<PLACE> place = ExactPlace(placeName);
    if (!place) return;
    Log::Info(std::string(logPrefix) + placeName + " check placement", context);
    if (auto* promo = Core::ServiceLocator::Get<Ads::IPromoManager>()) promo->CheckPromoPlacement(*place);
}

}  // namespace

void PagesScrollList::GoToPageGlobal(const std::string& pageID) { RunState().pageGoGlobal.Raise(pageID); }

void PagesScrollList::Awake() {
    Core::ServiceLocator::ResolveServicesInObject(GameObject(), true);
    _scrollRect = GetComponent<Engine::UI::ScrollRect>();
}

void PagesScrollList::OnEnable() {
    // Runs at every enable, but Init returns at once when the pages are already built, so this
    // builds them the first time or after a build that was cut short.
    if (!_predefinedPages.empty()) Init(_predefinedPages, std::nullopt);
}

// _isInited is left alone: a finished list keeps its pages through a disable.
void PagesScrollList::OnDisable() {
    // The build routine stops with the object; the next enable starts over.
    _building = false;
}

void PagesScrollList::OnDestroy() {
    // The global event belongs to the run, not to this list, and its handler captures this, so it
    // has to be removed before the list goes away.
    if (_globalSubscription) RunState().pageGoGlobal.Unsubscribe(_globalSubscription);
    _globalSubscription = 0;
    PageFocusedEvent.Unsubscribe(_promoSubscription);
    PageUnFocusedEvent.Unsubscribe(_promoCloseSubscription);
    _pages.clear();
    _focusedPage.Reset();
}

void PagesScrollList::Init(std::vector<std::string> pagesIDList, std::optional<std::vector<std::string>> customPageID) {
    if (!GameObject().ActiveInHierarchy() || _isInited) return;
    if (_building) {
        Log::Warning("PagesScrollList: " + GameObject().Name() + " is building its pages, Init ignored", this);
        return;
    }
    // Set before the routine starts, so that a second Init during the many frames a build can take
    // is refused instead of starting a rival build.
    _building = true;
    StartRoutine(Build(std::move(pagesIDList), std::move(customPageID)));
}

Engine::Routine PagesScrollList::Build(std::vector<std::string> pagesIDList,
                                       std::optional<std::vector<std::string>> customPageID) {
    if (_isInited) {
        _building = false;
        co_return;
    }
    _scrollRect = GetComponent<Engine::UI::ScrollRect>();
    // Clears what a stopped build left, both its pages and its global subscription; without this a
    // restart would double the pages, and the next line would overwrite the old subscription ID.
    DestroyCreatedPagesAndClearList();
    _globalSubscription =
        RunState().pageGoGlobal.Subscribe([this](const std::string& pageID) { OnGoGlobal(pageID); });
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(GameObject());
    // A provisional count of the pages asked for, so the row has a layout while they arrive.
    _pagesCount = static_cast<int>(pagesIDList.size());
    RefreshLayout();
    // Watching starts before the pages exist, so a resize during the build still corrects the cell
    // size; the relayout routine then stops short of reopening a page.
    _watching = true;
    _watchedSize = ViewportSize();
    ClipViewport();

    Engine::Prefabs& prefabs = OwnerLoop().PrefabRegistry();
    for (size_t i = 0; i < pagesIDList.size(); ++i) {
        const std::string address = PagesAddressPrefix + pagesIDList[i];
        const Engine::InstantiateOperation operation = prefabs.InstantiateAsync(address, ScrollContent());
        // A build stopped by a disable leaves its pending page behind: it is released when it arrives.
        const PendingPage pending;
        // The callback shares the flag by a counted pointer because it can run after the routine
        // and its locals are gone. While the flag is true the build is still waiting and takes the
        // object itself; once it is false, a late object has no owner and is released here.
        operation.OnCompleted([waiting = pending.waiting, &prefabs](const Engine::InstantiateOperation& done) {
            if (*waiting || !done.Succeeded()) return;
            if (Engine::SceneObject* orphan = done.Result().Get()) prefabs.ReleaseInstance(*orphan);
        });
        while (!operation.IsDone()) co_await Engine::WaitForNextFrame{};
        Engine::SceneObject* object = operation.Succeeded() ? operation.Result().Get() : nullptr;
        if (!object) {
            Log::Warning("PagesScrollList: can't find address " + address, this);
            continue;
        }
        Page* page = object->GetComponent<Page>();
        if (!page) {
            Log::Error("PagesScrollList: object " + object->Name() + " has not attached Page component", this);
            continue;
        }
        // Custom IDs match by position in the requested list, not in _pages, so a failed template
        // does not shift the names of later pages. A shorter custom list is allowed: with three
        // pages and two custom IDs, the third page keeps its own ID.
        const bool named = customPageID && i < customPageID->size();
        object->SetName(named ? (*customPageID)[i] : pagesIDList[i]);
        _pages.emplace_back(page);
    }

    if (Engine::SceneObject* content = ScrollContent()) {
        auto* fitter = content->GetComponent<Engine::UI::ContentSizeFitter>();
        if (!fitter) fitter = &content->AddComponent<Engine::UI::ContentSizeFitter>();
        // The content takes the width its row of cells asks for, which gives the scroll view its
        // range.
        fitter->SetHorizontalFit(Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
        // The positions count the pages made, so a template that failed leaves no gap.
        _pagesCount = static_cast<int>(_pages.size());
        RefreshLayout();
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    }
    // Must be set before the event and the first GoToPage, which refuses to move while it is
    // false; a listener of InitedEvent can therefore already navigate.
    _isInited = true;
    _building = false;
    InitedEvent.Raise(_pages);
    // Subscribed before the default page opens, so that page gets its promo check too.
    SubscribePromoChecks();
    GoToPage(_defaultPageIndex, false, true);
}

void PagesScrollList::SubscribePromoChecks() {
    // The stored ID doubles as a mark that the handler is in place, so calling this again cannot
    // add a second one.
    if (checkPromoPlaceIfPageChanged && !_promoSubscription) {
        _promoSubscription = PageFocusedEvent.Subscribe([this](Page& page) { CheckPromo(page); });
    }
    if (checkPromoPlaceIfPageClose && !_promoCloseSubscription) {
        _promoCloseSubscription = PageUnFocusedEvent.Subscribe([this](Page& page) { CheckPromoClose(page); });
    }
}

void PagesScrollList::RefreshLayout() {
    if (!_scrollRect) _scrollRect = GetComponent<Engine::UI::ScrollRect>();
    _pageScrollWidth = PagesScrollMath::PageScrollWidth(_pagesCount);
    Engine::SceneObject* content = ScrollContent();
    if (!content) return;
    auto* grid = content->GetComponent<Engine::UI::GridLayoutGroup>();
    if (!grid) grid = &content->AddComponent<Engine::UI::GridLayoutGroup>();
    // One fixed row with cells as large as the viewport puts the pages side by side, each filling
    // the view.
    grid->SetConstraint(Engine::UI::GridLayoutGroup::Constraint::FixedRowCount);
    grid->SetConstraintCount(1);
    grid->SetCellSize(ViewportSize());
}

void PagesScrollList::LateUpdate() {
    if (!_watching) return;
    const Engine::Vector2 size = ViewportSize();
    // Width is tested first and stores both sides, so a change from 800 x 600 to 600 x 800 starts
    // one relayout, with the page reopened. A change of height alone just resizes the cells, as
    // the horizontal positions still hold.
    if (size.x != _watchedSize.x) {
        _watchedSize = size;
        StartRoutine(RelayoutAfterResize(true));
    } else if (size.y != _watchedSize.y) {
        _watchedSize.y = size.y;
        StartRoutine(RelayoutAfterResize(false));
    }
}

Engine::Routine PagesScrollList::RelayoutAfterResize(bool widthChanged) {
    co_await Engine::WaitForEndOfFrame{};
    RefreshLayout();
    if (!widthChanged) co_return;
    // The new cell size gets another frame to settle before the page is refreshed and scrolled to.
    co_await Engine::WaitForNextFrame{};
    co_await Engine::WaitForEndOfFrame{};
    Page* focused = _focusedPage.Get();
    if (!_isInited || !focused) co_return;
    focused->Refresh();
    // Copied before the focus is reset, because the ID is needed for the call below.
    const std::string pageID = focused->UniqueID();
    // Without a focused page the same page is shown again, with its focus events.
    _focusedPage.Reset();
    GoToPage(pageID, false, true);
}

int PagesScrollList::IndexOfPage(const std::string& pageID) const {
    // Searches from the end, so of two pages with the same ID the later one is found. References
    // to destroyed pages are passed over.
    for (size_t i = _pages.size(); i-- > 0;) {
        const Page* page = _pages[i].Get();
        if (page && page->UniqueID() == pageID) return static_cast<int>(i);
    }
    return -1;
}

void PagesScrollList::GoToPage(int pageIndex, bool byScroll, bool scrollAnimation, const std::any& data) {
    if (!_isInited) {
        Log::Error("PagesScrollList can't go to page before init completed! ", this);
        return;
    }
    if (!GameObject().ActiveInHierarchy()) {
        Log::Warning("PagesScrollList can't go to page because the gameobject is disabled", this);
        return;
    }
    if (_pages.empty()) return;
    // Out-of-range requests go to the nearest end: with three pages, -1 becomes 0 and 5 becomes 2.
    // The empty list was ruled out above, so the upper bound is not below zero.
    pageIndex = std::clamp(pageIndex, 0, _pagesCount - 1);
    if (_debugMode && (Log::IsDebugBuild() || Log::IsEditorRun())) {
        Log::Info(Engine::Format("PagesScrollList : {0} : GoToPage = {1}", GameObject().Name(), pageIndex), this);
    }
    for (size_t i = 0; i < _pages.size(); ++i) {
        Page* page = _pages[i].Get();
        if (!page) continue;
        // Read before the flag changes on the next line, so just the page that had the focus is
        // reported by the list, while each page's own event is raised for every page.
        if (page->IsFocused()) PageUnFocusedEvent.Raise(*page);
        page->SetIsFocused(static_cast<int>(i) == pageIndex);
    }
    Page* target = _pages[static_cast<size_t>(pageIndex)].Get();
    // Going to the page already shown skips Show and the list's focus events but still scrolls
    // below, which pulls the page back after a drag too short to change it.
    if (target && target != _focusedPage.Get()) {
        // The target's focus flag is already true here, so the base Show does not raise the page's
        // focus event a second time.
        target->Show(data, _refreshPageEveryShow);
        _focusedPage = target;
        PageFocusedEvent.Raise(*target);
        if (byScroll) {
            PageFocusedByScrollEvent.Raise(*target);
        } else {
            PageFocusedByClickEvent.Raise(*target);
        }
    }
    // An earlier scroll still under way would pull towards its old target against the new one.
    StopRoutine(_elastic);
    _elastic = {};
    // Scroll positions are normalized: if the width per page is 0.5, page 0 lies at 0, page 1 at
    // 0.5 and page 2 at 1.
    const float position = static_cast<float>(pageIndex) * _pageScrollWidth;
    // The active state is tested again because handlers of the events raised above may have
    // disabled this object; the position is then set directly.
    if (scrollAnimation && GameObject().ActiveInHierarchy()) {
        // Movement left over from a swipe would otherwise disturb the animated scroll.
        if (Engine::UI::ScrollRect* scroll = _scrollRect.Get()) scroll->StopMovement();
        _elastic = StartRoutine(ElasticDrag(position));
    } else {
        SetScrollPosition(position);
        HideNotFocused();
    }
}

void PagesScrollList::GoToPage(const std::string& pageID, bool byScroll, bool scrollAnimation, const std::any& data) {
    if (!_isInited) {
        Log::Error("PagesScrollList can't go to page before init completed! ", this);
        return;
    }
    const int index = IndexOfPage(pageID);
    if (index < 0) {
        Log::Error("PagesScrollList : can't find page with ID name " + pageID, this);
        return;
    }
    GoToPage(index, byScroll, scrollAnimation, data);
}

Engine::Routine PagesScrollList::ElasticDrag(float targetPosition) {
    if (!_isInited) co_return;
    while (true) {
        // Unscaled time keeps the scroll running at its normal speed when game time is slowed or
        // paused.
        const float dt = static_cast<float>(OwnerLoop().FrameTime().UnscaledDeltaTime());
        const PagesScrollMath::ElasticStep step =
            PagesScrollMath::NextElasticStep(ScrollPosition(), targetPosition, _pagesCount, _elasticSpeed, dt);
        SetScrollPosition(step.position);
        // The step's position is applied before this test, so the last step also lands on the
        // target.
        if (step.arrived) break;
        co_await Engine::WaitForEndOfFrame{};
    }
    // Reached just on arrival, so the outgoing page is not hidden while it slides out. A stopped
    // scroll leaves the hiding to the one that replaces it or to the next move.
    HideNotFocused();
}

void PagesScrollList::Show(const std::any& data) {
    // The pointer form of the cast gives null for empty data or another type, so such a show
    // leaves the current page as it is.
    if (const auto* target = std::any_cast<ContentShowData>(&data)) {
        GoToPage(target->PageID, false, false, target->PageShowData);
    }
}

void PagesScrollList::Refresh() {
    RefreshLayout();
    if (Page* focused = _focusedPage.Get(); _isInited && focused) focused->Refresh();
}

void PagesScrollList::OnBeginDrag(Engine::UI::PointerEventData&) {
    if (!_isInited) return;
    // The finger takes over from a running scroll. The position stored here is the starting point
    // that OnEndDrag compares with the release position.
    StopRoutine(_elastic);
    _elastic = {};
    _lastScrollXPosition = ScrollPosition();
}

void PagesScrollList::OnEndDrag(Engine::UI::PointerEventData&) {
    if (!_isInited) return;
    // The index needs no range check here, since GoToPage clamps it at both ends of the row.
    GoToPage(PagesScrollMath::SwipeTargetPage(_lastScrollXPosition, ScrollPosition(), _pageScrollWidth), true, true);
}

float PagesScrollList::ScrollPosition() const {
    const Engine::UI::ScrollRect* scroll = _scrollRect.Get();
    return scroll ? scroll->HorizontalNormalizedPosition() : 0.0f;
}

void PagesScrollList::SetScrollPosition(float position) {
    if (Engine::UI::ScrollRect* scroll = _scrollRect.Get()) scroll->SetHorizontalNormalizedPosition(position);
}

void PagesScrollList::HideNotFocused() {
    for (const Engine::Ref<Page>& ref : _pages) {
        Page* page = ref.Get();
        // Hide raises the page's unfocus event again, so pages already hidden are passed over to
        // avoid repeating it after each move.
        if (page && !page->IsHidden() && !page->IsFocused()) page->Hide();
    }
}

void PagesScrollList::DestroyCreatedPagesAndClearList() {
    if (_globalSubscription) RunState().pageGoGlobal.Unsubscribe(_globalSubscription);
    _globalSubscription = 0;
    _pages.clear();
    _focusedPage.Reset();
    Engine::SceneObject* content = ScrollContent();
    if (!content) return;
    Engine::Prefabs& prefabs = OwnerLoop().PrefabRegistry();
    // Releases every child of the content, including any that were not made by a build, and goes
    // backwards so that removals do not shift the children still to come.
    for (size_t i = content->ChildCount(); i-- > 0;) {
        if (Engine::SceneObject* child = content->Child(i)) prefabs.ReleaseInstance(*child);
    }
}

void PagesScrollList::OnGoGlobal(const std::string& pageID) {
    if (!GameObject().ActiveInHierarchy()) return;
    const int index = IndexOfPage(pageID);
    // An unknown ID is ignored without an error, unlike in GoToPage by ID: each subscribed list
    // hears the request, and the page may belong to another one.
    if (index >= 0) GoToPage(index, false, true);
}

void PagesScrollList::CheckPromo(Page& page) { RunPromoCheck("PagesScrollList: CheckPromo: ", page.UniqueID(), this); }

void PagesScrollList::CheckPromoClose(Page& page) {
    // Leaving a page has a place name of its own: a page named Feed asks for the place FeedClose.
    RunPromoCheck("PagesScrollList: CheckPromoClose: ", page.UniqueID() + "Close", this);
}

void PagesScrollList::ClipViewport() {
    Engine::UI::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) return;
    Engine::SceneObject& viewport = scroll->ViewRect();
    // A viewport that already has a clipper of some kind keeps it, so a mask chosen in the scene
    // is not doubled.
    if (!viewport.GetComponent<Engine::UI::RectClipper>()) viewport.AddComponent<Engine::UI::RectMask2D>();
}

Engine::Vector2 PagesScrollList::ViewportSize() const {
    const Engine::UI::ScrollRect* scroll = _scrollRect.Get();
    // Without a scroll view the size is zero, which stays equal from frame to frame and so starts
    // no relayout.
    return scroll ? Engine::UI::RectSize(scroll->ViewRect()) : Engine::Vector2{};
}

Engine::SceneObject* PagesScrollList::ScrollContent() const {
    const Engine::UI::ScrollRect* scroll = _scrollRect.Get();
    return scroll ? scroll->Content() : nullptr;
}

}  // namespace Tintora::Lobby
