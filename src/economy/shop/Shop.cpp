/*
 * Fills the shop's container in a routine that OnEnable starts afresh, with _built false until
 * that routine has gone through its whole list. The routine clears the container, then for each
 * category instantiates the template, passes it its config and polls it once a frame until it
 * reports loaded. OnDestroy releases whatever stands under the container.
 */
#include "economy/shop/Shop.h"

#include "core/services/ServiceLocator.h"
#include "economy/shop/ShopParts.h"
#include "economy/shop/TemplateInstances.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Tintora::Economy {

void Shop::OnEnable() {
    _built = false;
    StartRoutine(Build());
}

Engine::Routine Shop::Build() {
    Engine::SceneObject* container = Container.Get();
    const auto* shop = Core::ServiceLocator::Get<ShopService>(true);
    if (!container || !shop) {
        Engine::Log::Error("Shop: no container or no shop configuration; the shop stays empty", this);
        co_return;
    }
    Engine::Prefabs& prefabs = OwnerLoop().PrefabRegistry();
    TemplateInstances::ReleaseChildren(prefabs, *container);
    // Categories returns its vector by value and the loop keeps that copy across its waits, so
    // category stays valid even if the configuration changes meanwhile.
    for (const ShopCategoryConfig& category : Categories(*shop)) {
        const Engine::InstantiateOperation operation = prefabs.InstantiateAsync(category.TemplateResourceName, container);
        while (!operation.IsDone()) co_await Engine::WaitForNextFrame{};
        Engine::SceneObject* made = operation.Succeeded() ? operation.Result().Get() : nullptr;
        if (!made) {
            Engine::Log::Warning("Shop category " + category.TemplateResourceName + " can't be loaded", this);
            continue;
        }
        Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(*container);
        auto* part = made->GetComponent<IShopCategory>();
        if (!part) continue;
        part->InitCategory(category);
        // The wait can span many frames, and part is a raw pointer, so the Ref is tested first to
        // learn whether the instance still exists.
        const Engine::Ref<Engine::SceneObject> instance = made;
        // A category that goes away while it builds no longer holds the list.
        while (instance && !part->IsLoaded()) co_await Engine::WaitForNextFrame{};
    }
    _built = true;
}

void Shop::OnDestroy() {
    if (Engine::SceneObject* container = Container.Get()) {
        TemplateInstances::ReleaseChildren(OwnerLoop().PrefabRegistry(), *container);
    }
}

}  // namespace Tintora::Economy
