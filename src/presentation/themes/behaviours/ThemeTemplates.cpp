/*
 * Fills an object with the prefab its theme names, and picks a template address by active theme
 * for others to use. ThemeTemplateBehaviour instantiates at once when the address is cached, else
 * through a routine that ends in Adopt, which caches it. TemplateBySkinHandler remembers the
 * address it last gave out and raises its event when a theme activation changes that address.
 */
#include "presentation/themes/behaviours/ThemeTemplates.h"

#include <memory>

#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "presentation/themes/engine/SkinsManager.h"

namespace Tintora::Themes {
namespace {

void PlaceAtOrigin(Engine::SceneObject& instance) {
    instance.GetTransform().position = {};
    instance.GetTransform().rotationZ = 0.0f;
    instance.GetRectTransform().anchoredPosition = {};
}

}  // namespace

void ThemeTemplateBehaviour::SetTheme(ThemeItem& item) {
    if (item.PreloadAsset) {
        // The cache holds the prefab's address, not an instance, so each object showing the slot
        // creates its own copy.
        const auto cached = std::static_pointer_cast<TemplateAsset>(item.PreloadAsset);
        RemoveContent();
        Engine::Ref<Engine::SceneObject> instance = OwnerLoop().PrefabRegistry().Instantiate(cached->address, &GameObject());
        if (!instance) return;
        PlaceAtOrigin(*instance);
        instantiatedObj = instance;
        return;
    }
    StartRoutine(InstantiateByAddress(item.ResourcePath));
}

// The address is taken by value because the routine goes on after the caller's reference may have
// ended.
Engine::Routine ThemeTemplateBehaviour::InstantiateByAddress(std::string address) {
    const Engine::InstantiateOperation operation = OwnerLoop().PrefabRegistry().InstantiateAsync(address);
    const auto done = [&operation] { return operation.IsDone(); };
    co_await Engine::WaitUntil{done};
    // The old content stays visible while the load runs and is removed once it ends, whether it
    // succeeded or not.
    RemoveContent();
    if (operation.Succeeded() && operation.Result()) Adopt(*operation.Result(), std::move(address));
}

void ThemeTemplateBehaviour::Adopt(Engine::SceneObject& instance, std::string address) {
    instance.SetParent(&GameObject());
    PlaceAtOrigin(instance);
    instantiatedObj = &instance;
    SetPreloaded(std::make_shared<TemplateAsset>(TemplateAsset{std::move(address)}));
}

void ThemeTemplateBehaviour::RemoveContent() {
    Engine::SceneObject* released = instantiatedObj.Get();
    if (released) OwnerLoop().PrefabRegistry().ReleaseInstance(*released);
    instantiatedObj = nullptr;
    Engine::SceneObject& object = GameObject();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        // The released instance went back through the registry above and must not be destroyed a
        // second time; other children, such as content placed in the scene, are destroyed here.
        if (object.Child(i) != released) Engine::Destroy(*object.Child(i));
    }
}

// The first entry for the active theme wins, and a theme without an entry gets the default. The
// reference points into this object's settings, so it lasts as long as they are unchanged.
const std::string& TemplateBySkinHandler::GetTemplateByCurrentSkin() {
    _skin.skinId = SkinsManager::GetActiveSkinIndex(_skin.groupID);
    const std::string* picked = &_defaultTemplate;
    for (const TemplateBySkin& entry : _templates) {
        if (entry.skinId == _skin.skinId) {
            picked = &entry.templateAddress;
            break;
        }
    }
    _given = *picked;
    _hasGiven = true;
    return *picked;
}

void TemplateBySkinHandler::OnEnable() {
    if (_skinActivated == 0) _skinActivated = SkinsManager::SkinActivatedEvent().Subscribe([this] { OnSkinActivated(); });
}

void TemplateBySkinHandler::OnDisable() {
    if (_skinActivated != 0) SkinsManager::SkinActivatedEvent().Unsubscribe(_skinActivated);
    _skinActivated = 0;
}

void TemplateBySkinHandler::OnSkinActivated() {
    // Until an address has been asked for, there is nothing a listener could need to replace.
    if (!_hasGiven) return;
    // Copied first, because the call below overwrites _given. Two themes sharing one address raise
    // no event when switching between them.
    const std::string before = _given;
    if (GetTemplateByCurrentSkin() != before) _templateChanged.Raise();
}

}  // namespace Tintora::Themes
