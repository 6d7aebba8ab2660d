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

Engine::Routine ThemeTemplateBehaviour::InstantiateByAddress(std::string address) {
    const Engine::InstantiateOperation operation = OwnerLoop().PrefabRegistry().InstantiateAsync(address);
    const auto done = [&operation] { return operation.IsDone(); };
    co_await Engine::WaitUntil{done};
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
        if (object.Child(i) != released) Engine::Destroy(*object.Child(i));
    }
}

const std::string& TemplateBySkinHandler::GetTemplateByCurrentSkin() {
    _skin.skinId = SkinsManager::GetActiveSkinIndex(_skin.groupID);
    for (const TemplateBySkin& entry : _templates) {
        if (entry.skinId == _skin.skinId) return entry.templateAddress;
    }
    return _defaultTemplate;
}

}  // namespace Tintora::Themes
