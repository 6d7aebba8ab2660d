#pragma once
// Components that call configured actions when something happens in the scene: another
// collider entering a trigger, a scene finishing its load.

#include <string>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Scene.h"
#include "presentation/components/LifetimeComponents.h"

namespace Tintora::Presentation {

// Invokes EnterEvent each time another collider enters the trigger collider (a QuadCollider
// marked as a trigger) on its object. Without a collider there it logs a warning and does
// nothing.
class TriggerEvent final : public Engine::Component {
public:
    ConfiguredActions EnterEvent;

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::SubscriptionId _entered = 0;
};

// Loads _sceneToLoad and invokes OnSceneLoaded once the engine reports the load done. The
// engine's scenes replace each other: an additive load is logged and made a single one.
class SceneLoaderBehavior final : public Engine::Component {
public:
    enum class LoadSceneMode { Single, Additive };

    ConfiguredActions OnSceneLoaded;
    std::string _sceneToLoad;
    bool _loadAtStart = false;
    LoadSceneMode _loadMode = LoadSceneMode::Single;

    void Start() override;
    void OnDestroy() override;
    // Subscribes to the scene-loaded notice and asks for the load.
    void LoadScene();

private:
    void SceneLoaded();
    void Unsubscribe();

    Engine::SubscriptionId _loaded = 0;
};

}  // namespace Tintora::Presentation
