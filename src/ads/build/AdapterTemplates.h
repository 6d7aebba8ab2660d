#pragma once
// A template that is one object carrying one adapter component, as the ads and offer services
// make the adapter their config names for the build's store.

#include "engine/Prefabs.h"
#include "engine/SceneObject.h"

namespace Tintora::Ads {

template <class TAdapter>
void RegisterAdapterTemplate(Engine::Prefabs& prefabs, const char* address, const char* objectName) {
    prefabs.Register(address, [objectName](Engine::SceneObject& parent) -> Engine::SceneObject& {
        auto& root = parent.CreateChild(objectName);
        root.AddComponent<TAdapter>();
        return root;
    });
}

}  // namespace Tintora::Ads
