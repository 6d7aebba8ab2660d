/*
 * Fills a container with one cell per theme and keeps it current. While enabled it listens to the
 * theme engine's activated and unlocked events, and each one discards the old cells and builds the
 * list anew through AddCell. The list of names already added prevents a second cell for a theme,
 * so the order of the passes decides which entry a cell gets.
 */
#include "presentation/themes/shop/SkinsShop.h"

#include <algorithm>

#include "core/services/ServiceLocator.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "presentation/themes/engine/SkinsManager.h"
#include "presentation/themes/shop/SkinsProgressUnlocker.h"
#include "presentation/themes/shop/SkinsShopElement.h"
#include "presentation/themes/shop/SkinsShopService.h"
#include "presentation/themes/shop/WantBuyPopup.h"

namespace Tintora::Themes {

void SkinsShop::OnEnable() {
    _activated = SkinsManager::SkinActivatedEvent().Subscribe([this] { RefreshUI(); });
    _unlocked = SkinsManager::SkinUnlockedEvent().Subscribe([this] { RefreshUI(); });
    // Catches up on changes made while the list was disabled and unsubscribed.
    RefreshUI();
}

void SkinsShop::OnDisable() {
    SkinsManager::SkinActivatedEvent().Unsubscribe(_activated);
    SkinsManager::SkinUnlockedEvent().Unsubscribe(_unlocked);
    _activated = _unlocked = 0;
}

void SkinsShop::RefreshUI() {
    if (!_contentContainer) return;
    // The old cells leave the layout now and the scene at the end of the frame (one of them may
    // be the button whose tap is being handled).
    for (size_t i = 0; i < _contentContainer->ChildCount(); ++i) {
        Engine::SceneObject& child = *_contentContainer->Child(i);
        child.SetActive(false);
        Engine::Destroy(child);
    }
    _allReadyAddedList.clear();
    const auto* shopService = Core::ServiceLocator::Get<SkinsShopService>(true);
    if (shopService) {
        // By reference, because cells keep the address of their entry; a copy local to this method
        // would leave them dangling.
        const std::vector<SkinsShopElementConfig>& entries = shopService->Skins();
        const auto pass = [&](auto&& selected) {
            for (const SkinsShopElementConfig& entry : entries) {
                if (entry.GroupID == _skinsGroupID && selected(entry)) AddCell(entry.SkinID, &entry);
            }
        };
        pass([](const SkinsShopElementConfig& entry) { return entry.UnlockByTotalValue; });
        pass([](const SkinsShopElementConfig& entry) { return !entry.CustomLogic.empty(); });
        pass([](const SkinsShopElementConfig& entry) { return entry.IsUnlockByPrice(); });
    }
    if (const auto* unlocker = Core::ServiceLocator::Get<SkinsProgressUnlocker>(true)) {
        // Steps have no shop entry, so these cells get null and draw no price.
        for (const SkinsProgressStep& step : unlocker->GetAllSteps()) AddCell(step.UnlockedSkinName, nullptr);
    }
    Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(*_contentContainer);
}

void SkinsShop::AddCell(const std::string& themeId, const SkinsShopElementConfig* entry) {
    if (std::find(_allReadyAddedList.begin(), _allReadyAddedList.end(), themeId) != _allReadyAddedList.end()) return;
    const Engine::Ref<Engine::SceneObject> cell = OwnerLoop().PrefabRegistry().Instantiate(_contentItemTemplate, _contentContainer.Get());
    if (cell) {
        if (auto* element = cell->GetComponent<SkinsShopElement>()) element->Init(themeId, _skinsGroupID, entry, wantBuyPopup.Get());
    }
    // Recorded even if no cell could be made, so a failed template is not tried again for the
    // theme in this refresh.
    _allReadyAddedList.push_back(themeId);
}

}  // namespace Tintora::Themes
