/*
 * Ties configured actions to engine notices: a collider entering a trigger, and a scene load
 * finishing. Each component keeps its subscription id, with 0 meaning none, and unsubscribes when
 * destroyed because its handler captures the component itself.
 */
#include "presentation/components/EventComponents.h"

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/SceneManager.h"
#include "engine/render/QuadCollider.h"

namespace Tintora::Presentation {

void TriggerEvent::Awake() {
    Engine::QuadCollider* collider = GameObject().GetComponent<Engine::QuadCollider>();
    if (!collider) {
        Engine::Log::Warning("TriggerEvent: '" + GameObject().Name() + "' has no collider to be entered");
        return;
    }
    _entered = collider->TriggerEntered().Subscribe([this](Engine::QuadCollider&) { InvokeActions(EnterEvent); });
}

void TriggerEvent::OnDestroy() {
    if (Engine::QuadCollider* collider = GameObject().GetComponent<Engine::QuadCollider>()) {
        collider->TriggerEntered().Unsubscribe(_entered);
    }
    _entered = 0;
}

void SceneLoaderBehavior::Start() {
    if (_loadAtStart) LoadScene();
}

void SceneLoaderBehavior::OnDestroy() { Unsubscribe(); }

void SceneLoaderBehavior::LoadScene() {
    Engine::SceneManager& scenes = OwnerLoop().Scenes();
    // Subscribes only when no subscription is pending, so calling LoadScene twice before a load
    // finishes still invokes the actions once.
    if (_loaded == 0) _loaded = scenes.SceneLoaded().Subscribe([this](const Engine::Scene&) { SceneLoaded(); });
    if (_loadMode == LoadSceneMode::Additive) {
        Engine::Log::Warning("SceneLoaderBehavior: scenes can't be loaded additively; '" + _sceneToLoad +
                             "' replaces the active scene");
    }
    scenes.LoadSceneByNameAsync(_sceneToLoad);
}

void SceneLoaderBehavior::SceneLoaded() {
    // Dropped before the actions run, so that an action which calls LoadScene again gets a fresh
    // subscription and doesn't have it removed afterwards.
    Unsubscribe();
    InvokeActions(OnSceneLoaded);
}

void SceneLoaderBehavior::Unsubscribe() {
    if (_loaded != 0) OwnerLoop().Scenes().SceneLoaded().Unsubscribe(_loaded);
    _loaded = 0;
}

}  // namespace Tintora::Presentation
