/*
 * Looks up shop entries by theme and group and fills the map of custom logics. Load starts one
 * unawaited coroutine for each entry that names a logic, and each stores its result under that
 * name once its object exists, so GetSkinCustomLogic answers null until then.
 */
#include "presentation/themes/shop/SkinsShopService.h"

#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/tasks/TaskWaits.h"

namespace Tintora::Themes {

void SkinsShopService::Load() {
    ServiceWithConfig::Load();
    for (const SkinsShopElementConfig& entry : Skins()) {
        if (!entry.CustomLogic.empty()) SetupCustomLogic(entry.CustomLogic).Forget();
    }
}

const SkinsShopElementConfig* SkinsShopService::EntryFor(const std::string& skinId, int groupId) const {
    for (const SkinsShopElementConfig& entry : Skins()) {
        if (entry.SkinID == skinId && entry.GroupID == groupId) return &entry;
    }
    return nullptr;
}

IThemeCustomLogicBehavior* SkinsShopService::GetSkinCustomLogic(const std::string& name) const {
    const auto it = _customSkinsLogics.find(name);
    return it == _customSkinsLogics.end() ? nullptr : it->second;
}

// The name is taken by value so that the coroutine owns it across the wait.
Engine::Task<void> SkinsShopService::SetupCustomLogic(std::string name) {
    const Engine::InstantiateOperation operation =
        OwnerLoop().PrefabRegistry().InstantiateAsync(CustomLogicAddressPrefix + name, &GameObject());
    const auto done = [&operation] { return operation.IsDone(); };
    co_await Engine::Tasks::WaitUntil(done);
    Engine::SceneObject* object = operation.Succeeded() ? operation.Result().Get() : nullptr;
    // Tested after the wait because two entries naming the same logic each start a load; the later
    // one finds the name taken and leaves the map unchanged.
    if (!object || _customSkinsLogics.contains(name)) co_return;
    _customSkinsLogics.emplace(name, object->GetComponent<IThemeCustomLogicBehavior>());
}

}  // namespace Tintora::Themes
