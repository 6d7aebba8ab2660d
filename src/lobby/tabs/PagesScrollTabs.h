#pragma once
// Strips of tab buttons for a pages list, made once the list is built (at once when it is built
// already, else on its InitedEvent), never rebuilt: the page set of a list does not change.
//
//   PagesScrollTabs          one tab per page from the template at _tabResource, made one at
//                            a time under the strip's own object, each awaited before the next.
//   PagesScrollTabsLoopList  the tabs as cells of a virtualised list view; a swipe to a page
//                            moves its tab to the strip's start.
//   PagesScrollCenteredTabs  the same, optionally without a tab for the first page; any focus
//                            change centres the focused tab, and a swipe then moves it to the
//                            start (a swipe raises PageFocusedEvent before
//                            PageFocusedByScrollEvent), so a tapped or jumped-to tab ends
//                            centred and a swiped-to one at the start.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "lobby/catalog/LoopListView.h"
#include "lobby/pages/PagesScrollList.h"

namespace Tintora::Lobby {

class PagesScrollTabButton;

// Calls made once the list is built: now, or when it raises InitedEvent (once).
class ListBuiltWatch final {
public:
    ListBuiltWatch() = default;
    ListBuiltWatch(const ListBuiltWatch&) = delete;
    ListBuiltWatch& operator=(const ListBuiltWatch&) = delete;
    ~ListBuiltWatch() { Stop(); }

    void Start(PagesScrollList& list, std::function<void(PagesScrollList&)> built);
    void Stop();

private:
    Engine::Ref<PagesScrollList> _list;
    Engine::SubscriptionId _subscription = 0;
};

class PagesScrollTabs : public Engine::Component {
public:
    Engine::Ref<PagesScrollList> _pagesScrollList;
    std::string _tabResource;

    void Awake() override;
    void OnDestroy() override { _watch.Stop(); }

    // The tabs made so far, in page order.
    const std::vector<Engine::Ref<PagesScrollTabButton>>& Tabs() const { return _tabs; }
    bool TabsMade() const { return _tabsMade; }

private:
    Engine::Routine MakeTabs(PageList pages);

    ListBuiltWatch _watch;
    std::vector<Engine::Ref<PagesScrollTabButton>> _tabs;
    bool _tabsMade = false;
};

// A strip over a virtualised list view (on the view's object): once the list is built, one cell
// per page with a tab, each a cell of the view's first template whose tab button (when it has
// one) is bound to its page. A swipe to a page moves its tab's cell to the strip's start.
class PagesScrollTabsLoopList : public Engine::Component {
public:
    Engine::Ref<PagesScrollList> _pagesScrollList;
    Engine::Ref<LoopListView> _loopListView;

    void Awake() override;
    void OnDestroy() override;

    const PageList& Pages() const { return _pages; }
    // The cell of the page's tab; -1 for a page without one.
    int TabIndexOf(const Page& page) const;

protected:
    // Pages at the start of the list that have no tab.
    virtual int SkippedPages() const { return 0; }
    // The list is built; the view gets its cells right after.
    virtual void OnTabsBuilt(PagesScrollList& /*list*/) {}
    // A cell of the view was bound to the tab of cell index (button null: it has none).
    virtual void OnTabBound(int /*cellIndex*/, PagesScrollTabButton* /*button*/) {}
    int TabCount() const;

    PageList _pages;

private:
    void Build(PagesScrollList& list);
    Engine::SceneObject* MakeTab(LoopListView& view, int index);
    void OnPageFocusedByScroll(const Page& page);

    ListBuiltWatch _watch;
    Engine::Ref<PagesScrollList> _subscribedList;
    Engine::SubscriptionId _swipeSubscription = 0;
};

class PagesScrollCenteredTabs : public PagesScrollTabsLoopList {
public:
    // The strip's visible width; without it the list view's own.
    Engine::Ref<Engine::SceneObject> _content;
    bool _ignoreFirstPage = false;

    void OnDestroy() override;

    // The tab button bound to each cell so far (null where none was bound yet or the cell has
    // none).
    const std::vector<Engine::Ref<PagesScrollTabButton>>& Tabs() const { return _tabs; }

protected:
    int SkippedPages() const override { return _ignoreFirstPage ? 1 : 0; }
    void OnTabsBuilt(PagesScrollList& list) override;
    void OnTabBound(int cellIndex, PagesScrollTabButton* button) override;

private:
    void CentreFocusedTab();

    std::vector<Engine::Ref<PagesScrollTabButton>> _tabs;
    Engine::Ref<PagesScrollList> _focusList;
    Engine::SubscriptionId _focusSubscription = 0;
};

}  // namespace Tintora::Lobby
