/*
 * Registers a themed object while it is enabled and finds the slot value its kind applies.
 * OnEnable either dresses the object at once or starts WaitForEngine, which leads to the same
 * RegisterAndDress. The flags _registered and _waiting keep it from registering or waiting twice.
 * SetTheme() looks the slot up and passes its value to the kind's SetTheme(ThemeItem&).
 */
#include "presentation/themes/behaviours/ThemeBehaviour.h"

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/tasks/TaskWaits.h"
#include "engine/text/Format.h"
#include "presentation/themes/engine/SkinsManager.h"

namespace Tintora::Themes {
namespace {

// The engine can dress objects now: bound, and loaded unless it has no default theme.
bool EngineReady(const SkinsManager* engine) { return engine && (engine->IsLoaded() || !engine->HasDefaultTheme()); }

}  // namespace

void ThemeBehaviour::OnEnable() {
    if (_registered || _waiting) return;
    if (EngineReady(Core::ServiceLocator::Get<SkinsManager>(true))) {
        RegisterAndDress();
        return;
    }
    _waiting = true;
    WaitForEngine(Engine::Ref<ThemeBehaviour>(this)).Forget();
}

void ThemeBehaviour::OnDisable() {
    // A pending wait is left running: it checks the enabled state itself at its end, and an
    // enabling meanwhile relies on it.
    if (!_registered) return;
    SkinsManager::UnRegister(*this);
    _registered = false;
}

void ThemeBehaviour::OnDestroy() { OnDisable(); }

Engine::Task<void> ThemeBehaviour::WaitForEngine(Engine::Ref<ThemeBehaviour> self) {
    SkinsManager* engine = Core::ServiceLocator::Get<SkinsManager>(true);
    while (!engine) {
        co_await Engine::Tasks::NextFrame();
        engine = Core::ServiceLocator::Get<SkinsManager>();
    }
    const Engine::Ref<SkinsManager> bound(engine);
    // An engine that goes away during the wait ends it too; otherwise the condition could not
    // become true.
    const auto loaded = [&bound] { return !bound || bound->IsLoaded(); };
    co_await Engine::Tasks::WaitUntil(loaded);
    if (!self) co_return;  // destroyed while it waited: never registered
    // Cleared even when the object is disabled now, so that its next OnEnable is not turned away.
    self->_waiting = false;
    if (self->IsActiveAndEnabled()) self->RegisterAndDress();
}

void ThemeBehaviour::RegisterAndDress() {
    SkinsManager::Register(*this);
    _registered = true;
    SetTheme();
}

bool ThemeBehaviour::CheckKind(const ItemId& slot) const {
    if (slot.skinType == ItemSkinType()) return true;
    Engine::Log::Error(std::string("[ThemeBehaviour] The theme id \"") + slot.id + "\" is set to type \"" +
                       SkinTypeName(slot.skinType) + "\" but we were expecting it to be \"" +
                       SkinTypeName(ItemSkinType()) + "\"");
    return false;
}

void ThemeBehaviour::SetTheme() {
    if (!SkinsManager::IsCanChangeTheme() || _overridedSkin) return;
    ThemeItem* item = nullptr;
    const ItemId* slot = nullptr;
    if (!SkinsManager::GetSkinItem(id, _groupID, item, slot)) {
        Engine::Log::Error(Engine::Format(NotFoundFormat, id, _groupID) + "object " + GameObject().Name());
        return;
    }
    if (CheckKind(*slot)) SetTheme(*item);
}

void ThemeBehaviour::SetPreloaded(const std::shared_ptr<void>& asset) {
    if (!_cachePreloadedAssets) return;
    ThemeItem* item = nullptr;
    const ItemId* slot = nullptr;
    if (!SkinsManager::GetSkinItem(id, _groupID, item, slot)) return;
    // The asset is stored without its type and the kinds cast it back unchecked, so it must not
    // reach a slot of another kind.
    if (CheckKind(*slot)) item->PreloadAsset = asset;
}

void ThemeBehaviour::OvverideSkin(const std::string& themeName) {
    ThemeItem* item = SkinsManager::GetSkinItem(id, _groupID, themeName);
    if (!item) {
        Engine::Log::Warning("ThemeBehaviour theme item=" + id + " or theme=" + themeName + "not founded");
        return;
    }
    SetTheme(*item);
    // From here SetTheme() returns early, so theme changes pass this object by. An unknown theme
    // name returns above and leaves it following the active theme.
    _overridedSkin = true;
}

}  // namespace Tintora::Themes
