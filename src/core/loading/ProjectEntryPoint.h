#pragma once
// Stands in the start-up scene and brings up the entry object (the root that holds the loader
// and the services, inactive in the scene). The first entry point of a run activates it and
// keeps it across scene changes; a later one (a scene that brings its own entry object)
// deactivates its entry object, so a second loader never starts.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Loading {

class ProjectEntryPoint final : public Engine::Component {
public:
    explicit ProjectEntryPoint(Engine::Ref<Engine::SceneObject> entryPointObject)
        : entryPointObject(entryPointObject) {}

    void Awake() override;

    static bool ProjectEntryPointAlreadyAdded();

    Engine::Ref<Engine::SceneObject> entryPointObject;
};

}  // namespace Tintora::Loading
