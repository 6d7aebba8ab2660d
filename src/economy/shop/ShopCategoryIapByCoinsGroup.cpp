/*
 * Builds a category of coin packs in a routine that InitCategory starts, with _isLoaded false
 * until the routine ends. Elements are instantiated one at a time, each awaited before the next is
 * requested, which keeps them in config order. Spacers go into the same container as the elements,
 * so OnDestroy releases both together.
 */
#include "economy/shop/ShopCategoryIapByCoinsGroup.h"

#include "economy/shop/ShopTexts.h"
#include "economy/shop/TemplateInstances.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Tintora::Economy {

void ShopCategoryIapByCoinsGroup::InitCategory(const ShopCategoryConfig& initialConfig) {
    ShowTranslation(_titleText.Get(), initialConfig.Name);
    _isLoaded = false;
    StartRoutine(MakeElements(initialConfig));
}

// The config is taken by value because the routine outlives the InitCategory call; the copy lives
// in the routine's frame, and element and address refer into it across the waits.
Engine::Routine ShopCategoryIapByCoinsGroup::MakeElements(ShopCategoryConfig config) {
    Engine::SceneObject* container = ContentContainer.Get();
    if (!container) {
        Engine::Log::Error("ShopCategoryIapByCoinsGroup: no content container; the category stays empty", this);
        // Reported as loaded even though nothing was made, since the shop list waits for this flag
        // before its next category.
        _isLoaded = true;
        co_return;
    }
    Engine::Prefabs& prefabs = OwnerLoop().PrefabRegistry();
    for (const ShopElementConfig& element : config.Elements) {
        const std::string& address =
            element.TemplateResourceName.empty() ? DefaultElementTemplate : element.TemplateResourceName;
        // Only the element's own address is searched, not the default one. For
        // "ShopElement/MultyA" the spacer is requested first and so comes before the element.
        if (element.TemplateResourceName.find(MultyMark) != std::string::npos) AddSpacer();
        const Engine::InstantiateOperation operation = prefabs.InstantiateAsync(address, container);
        while (!operation.IsDone()) co_await Engine::WaitForNextFrame{};
        Engine::SceneObject* made = operation.Succeeded() ? operation.Result().Get() : nullptr;
        if (!made) {
            AddSpacer();
            Engine::Log::Warning("ShopCategoryIapByCoinsGroup: the element template " + address + " can't be loaded", this);
            continue;
        }
        if (auto* shown = made->GetComponent<IShopElement>()) shown->Init(element);
        Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(*container);
    }
    _isLoaded = true;
}

void ShopCategoryIapByCoinsGroup::AddSpacer() {
    Engine::SceneObject* container = ContentContainer.Get();
    // An empty spacer address turns spacers off.
    if (!container || _templateSpace.empty()) return;
    OwnerLoop().PrefabRegistry().Instantiate(_templateSpace, container);
}

void ShopCategoryIapByCoinsGroup::OnDestroy() {
    if (Engine::SceneObject* container = ContentContainer.Get()) {
        TemplateInstances::ReleaseChildren(OwnerLoop().PrefabRegistry(), *container);
    }
}

}  // namespace Tintora::Economy
