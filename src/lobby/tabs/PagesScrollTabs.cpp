/*
 * Builds the tabs of a pages list in two ways: as prefab instances awaited over frames, or as
 * cells that a virtualised view asks for by index. Both begin in ListBuiltWatch, which holds the
 * build back until the list is inited. On the view's path, Build stores the pages, lets the
 * subclass prepare in OnTabsBuilt and starts the view last, since the view then pulls its cells
 * through MakeTab. Cell indices and page indices differ by SkippedPages. Subscription ids use 0
 * for none and are given back on destruction.
 */
#include "lobby/tabs/PagesScrollTabs.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/ui/RectMath.h"
#include "lobby/tabs/PagesScrollTabButton.h"

namespace Tintora::Lobby {

// Stop comes first, so a second Start replaces the earlier wait instead of adding to it. With an
// inited list the callback runs inside this call and nothing is subscribed.
void ListBuiltWatch::Start(PagesScrollList& list, std::function<void(PagesScrollList&)> built) {
    Stop();
    if (list.IsInited()) {
        built(list);
        return;
    }
    _list = &list;
    _subscription = list.InitedEvent.Subscribe([this, built = std::move(built)](const PageList&) {
        // Read before Stop, which resets _list; read afterwards it would be null and the callback
        // would be skipped.
        PagesScrollList* owner = _list.Get();
        Stop();
        if (owner) built(*owner);
    });
}

// May be called repeatedly: it unsubscribes only with both a list and a nonzero id, and clears
// both.
void ListBuiltWatch::Stop() {
    if (PagesScrollList* list = _list.Get(); list && _subscription) list->InitedEvent.Unsubscribe(_subscription);
    _subscription = 0;
    _list.Reset();
}

void PagesScrollTabs::Awake() {
    PagesScrollList* list = _pagesScrollList.Get();
    if (!list) return;
    _watch.Start(*list, [this](PagesScrollList& built) { StartRoutine(MakeTabs(built.Pages())); });
}

// The coroutine owns its copy of the pages because it runs on over many frames. Page and list are
// looked up again after each wait, as either may have gone meanwhile. Only a tab with button, page
// and list is recorded, so after a skipped page the positions in _tabs no longer equal page
// indices.
Engine::Routine PagesScrollTabs::MakeTabs(PageList pages) {
    Engine::Prefabs& prefabs = OwnerLoop().PrefabRegistry();
    for (const Engine::Ref<Page>& ref : pages) {
        const Engine::InstantiateOperation operation = prefabs.InstantiateAsync(_tabResource, &GameObject());
        while (!operation.IsDone()) co_await Engine::WaitForNextFrame{};
        Engine::SceneObject* tab = operation.Succeeded() ? operation.Result().Get() : nullptr;
        if (!tab) {
            Engine::Log::Warning("PagesScrollList: can't find address " + _tabResource, this);
            continue;
        }
        auto* button = tab->GetComponent<PagesScrollTabButton>();
        Page* page = ref.Get();
        PagesScrollList* list = _pagesScrollList.Get();
        if (button && page && list) {
            button->Init(*page, *list);
            _tabs.emplace_back(button);
        }
    }
    // Set once the pass is over, even if some pages got no tab.
    _tabsMade = true;
}

// ---- PagesScrollTabsLoopList ----

void PagesScrollTabsLoopList::Awake() {
    PagesScrollList* list = _pagesScrollList.Get();
    if (!list) return;
    _watch.Start(*list, [this](PagesScrollList& built) { Build(built); });
}

void PagesScrollTabsLoopList::Build(PagesScrollList& list) {
    LoopListView* view = _loopListView.Get();
    if (!view) {
        Engine::Log::Error("PagesScrollTabsLoopList: " + GameObject().Name() + " has no list view", this);
        return;
    }
    // Filled before OnTabsBuilt and InitListView, because TabCount is computed from it.
    _pages = list.Pages();
    // Remembered separately so that OnDestroy unsubscribes from this very list, even if the public
    // _pagesScrollList is reassigned later.
    _subscribedList = &list;
    _swipeSubscription = list.PageFocusedByScrollEvent.Subscribe([this](const Page& page) { OnPageFocusedByScroll(page); });
    // Has to precede InitListView: a subclass sizes its per-cell storage here, and buttons bound
    // before that would be dropped.
    OnTabsBuilt(list);
    view->InitListView(TabCount(), [this](LoopListView& cells, int index) { return MakeTab(cells, index); });
}

int PagesScrollTabsLoopList::TabCount() const {
    // Three pages with one skipped give 2 tabs; no pages with one skipped would give -1, which is
    // raised to 0.
    return std::max(0, static_cast<int>(_pages.size()) - SkippedPages());
}

// Pages are matched by address. With one skipped page, the page at position 2 has cell 1, while
// the one at position 0 comes to -1, the same answer as for an unknown page.
int PagesScrollTabsLoopList::TabIndexOf(const Page& page) const {
    const auto found = std::find_if(_pages.begin(), _pages.end(), [&page](const Engine::Ref<Page>& ref) { return ref.Get() == &page; });
    if (found == _pages.end()) return -1;
    const int index = static_cast<int>(found - _pages.begin()) - SkippedPages();
    return index >= 0 ? index : -1;
}

Engine::SceneObject* PagesScrollTabsLoopList::MakeTab(LoopListView& view, int index) {
    if (index < 0 || index >= TabCount() || view.ItemTemplates().empty()) return nullptr;
    Engine::SceneObject* cell = view.NewListViewItem(view.ItemTemplates().front());
    if (!cell) return nullptr;
    auto* button = cell->GetComponent<PagesScrollTabButton>();
    // With five pages and one skipped, TabCount is 4, so the last cell, 3, maps to page 4; the
    // range check above keeps this lookup inside _pages.
    Page* page = _pages[static_cast<size_t>(index + SkippedPages())].Get();
    PagesScrollList* list = _pagesScrollList.Get();
    if (button && page && list) button->Init(*page, *list);
    OnTabBound(index, button);
    return cell;
}

void PagesScrollTabsLoopList::OnPageFocusedByScroll(const Page& page) {
    LoopListView* view = _loopListView.Get();
    const int index = TabIndexOf(page);
    // A page without a tab moves nothing.
    if (view && index >= 0) view->MovePanelToItemIndex(index, 0.0f);
}

void PagesScrollTabsLoopList::OnDestroy() {
    // Destroyed before the list was built, the strip has only this wait to drop; afterwards only
    // the swipe subscription is left.
    _watch.Stop();
    if (PagesScrollList* list = _subscribedList.Get(); list && _swipeSubscription) {
        list->PageFocusedByScrollEvent.Unsubscribe(_swipeSubscription);
    }
    _swipeSubscription = 0;
}

// ---- PagesScrollCenteredTabs ----

void PagesScrollCenteredTabs::OnTabsBuilt(PagesScrollList& list) {
    _tabs.assign(static_cast<size_t>(TabCount()), {});
    _focusList = &list;
    _focusSubscription = list.PageFocusedEvent.Subscribe([this](Page&) { CentreFocusedTab(); });
}

void PagesScrollCenteredTabs::OnTabBound(int cellIndex, PagesScrollTabButton* button) {
    if (cellIndex >= 0 && cellIndex < static_cast<int>(_tabs.size())) {
        _tabs[static_cast<size_t>(cellIndex)] = Engine::Ref<PagesScrollTabButton>(button);
    }
}

// Ignores which page the event carried and looks for the focused one among the pages with tabs.
// When the focused page is a skipped one, the strip stays where it is.
void PagesScrollCenteredTabs::CentreFocusedTab() {
    LoopListView* view = _loopListView.Get();
    if (!view) return;
    for (int index = 0; index < static_cast<int>(_tabs.size()); ++index) {
        const Page* page = _pages[static_cast<size_t>(index + SkippedPages())].Get();
        if (!page || !page->IsFocused()) continue;
        // A tab not bound yet (never scrolled into view) has the width of a cell.
        const PagesScrollTabButton* tab = _tabs[static_cast<size_t>(index)].Get();
        const float tabWidth = tab ? Engine::UI::RectSize(tab->GameObject()).x : view->ItemLength();
        const Engine::SceneObject* content = _content.Get();
        const float stripWidth = content ? Engine::UI::RectSize(*content).x : view->ViewLength();
        // The offset puts the tab's middle on the strip's middle: a strip 600 wide and a tab 100
        // wide give 300 - 50 = 250, so the tab covers 250 to 350.
        view->MovePanelToItemIndex(index, stripWidth / 2.0f - tabWidth / 2.0f);
    }
}

void PagesScrollCenteredTabs::OnDestroy() {
    // The base call is needed because the watch and the swipe subscription are private to the base
    // class.
    PagesScrollTabsLoopList::OnDestroy();
    if (PagesScrollList* list = _focusList.Get(); list && _focusSubscription) {
        list->PageFocusedEvent.Unsubscribe(_focusSubscription);
    }
    _focusSubscription = 0;
}

}  // namespace Tintora::Lobby
