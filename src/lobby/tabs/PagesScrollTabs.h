#pragma once
// Strips of tab buttons for a pages list, made once the list is built (at once when it is built
// already, else on its InitedEvent), never rebuilt: the page set of a list does not change.
//
//   PagesScrollTabs   one tab per page from the template at _tabResource, made one at a time
//                     under the strip's own object, each awaited before the next.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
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

}  // namespace Tintora::Lobby
