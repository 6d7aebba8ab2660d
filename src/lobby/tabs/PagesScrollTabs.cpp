#include "lobby/tabs/PagesScrollTabs.h"

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "lobby/tabs/PagesScrollTabButton.h"

namespace Tintora::Lobby {

void ListBuiltWatch::Start(PagesScrollList& list, std::function<void(PagesScrollList&)> built) {
    Stop();
    if (list.IsInited()) {
        built(list);
        return;
    }
    _list = &list;
    _subscription = list.InitedEvent.Subscribe([this, built = std::move(built)](const PageList&) {
        PagesScrollList* owner = _list.Get();
        Stop();
        if (owner) built(*owner);
    });
}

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
    _tabsMade = true;
}

}  // namespace Tintora::Lobby
