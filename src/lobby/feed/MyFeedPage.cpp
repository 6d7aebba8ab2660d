/*
 * Fills a container with feed blocks one at a time and tells the kept ones when the page is shown.
 * Enabling the page starts a routine that empties the container, then makes each block and waits
 * for it before going on, so the kept list grows over several frames. A show during that time
 * reaches just the blocks kept so far.
 */
#include "lobby/feed/MyFeedPage.h"

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Tintora::Lobby {

void MyFeedPage::Show(const std::any& data) {
    UI::Content::Show(data);
    Core::ServiceLocator::ResolveServicesInObject(GameObject(), true);
    // A copy: a block may change the feed while it opens.
    const std::vector<Engine::Ref<IMyFeedElement>> blocks = _feedLoadedElements;
    for (const Engine::Ref<IMyFeedElement>& block : blocks) {
        if (IMyFeedElement* live = block.Get()) live->OnPageOpen();
    }
    // The page has its size now: the blocks are laid out across it.
    if (Engine::SceneObject* container = Container.Get()) Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(*container);
}

void MyFeedPage::OnEnable() { StartRoutine(LoadBlocks()); }

// Works on the container's children, not on the kept list, so blocks that take no part are
// released too. Going from last to first keeps the remaining indexes valid when a release removes
// a child.
void MyFeedPage::ReleaseBlocks() {
    Engine::SceneObject* container = Container.Get();
    if (!container) return;
    Engine::Prefabs& prefabs = OwnerLoop().PrefabRegistry();
    for (size_t i = container->ChildCount(); i-- > 0;) {
        if (Engine::SceneObject* child = container->Child(i)) prefabs.ReleaseInstance(*child);
    }
}

Engine::Routine MyFeedPage::LoadBlocks() {
    ReleaseBlocks();
    _feedLoadedElements.clear();
    Engine::Prefabs& prefabs = OwnerLoop().PrefabRegistry();
    for (const std::string& address : _myFeedCategories) {
        const Engine::InstantiateOperation operation = prefabs.InstantiateAsync(address, Container.Get());
        while (!operation.IsDone()) co_await Engine::WaitForNextFrame{};
        Engine::SceneObject* block = operation.Succeeded() ? operation.Result().Get() : nullptr;
        if (!block) {
            Engine::Log::Warning("MyFeed category " + address + " can't be loaded", this);
            continue;
        }
        // The feed lays its blocks out one under another.
        if (Engine::SceneObject* container = Container.Get()) Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(*container);
        auto* element = block->GetComponent<IMyFeedElement>();
        if (!element || !element->IsUse()) continue;
        _feedLoadedElements.emplace_back(element);
        // The wait holds a reference instead of the raw pointer: a block destroyed meanwhile
        // counts as loaded, and the feed moves on to the next address instead of waiting forever.
        const Engine::Ref<IMyFeedElement> waiting = element;
        auto loaded = [waiting] {
            const IMyFeedElement* live = waiting.Get();
            return !live || live->IsLoaded();
        };
        co_await Engine::WaitUntil(loaded);
    }
}

void MyFeedPage::OnDestroy() {
    ReleaseBlocks();
    _feedLoadedElements.clear();
}

}  // namespace Tintora::Lobby
