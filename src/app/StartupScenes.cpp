#include "app/StartupScenes.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace Tintora::App {
namespace {

// Stands on the entry object: once the start-up scene has run its first frame it loads the
// main scene. The loader and its services will stand under this object.
class EntryPoint final : public Engine::Component {
public:
    void Start() override {
        Engine::Log::Info("EntryPoint: loading the main scene");
        OwnerLoop().Scenes().LoadSceneAsync(Engine::SceneManager::MainSceneIndex);
    }
};

void BuildStartupScene(Engine::Scene& scene) {
    Engine::SceneObject& entry = scene.CreateObject(EntryObjectName);
    entry.AddComponent<EntryPoint>();
    Engine::DontDestroyOnLoad(entry);
}

void BuildMainScene(Engine::Scene& scene) { scene.CreateObject("MainScene"); }

}  // namespace

void RegisterGameScenes(Engine::Loop& loop) {
    auto& scenes = loop.Scenes();
    scenes.RegisterScene(Engine::SceneManager::StartupSceneIndex, StartupSceneName, BuildStartupScene);
    scenes.RegisterScene(Engine::SceneManager::MainSceneIndex, MainSceneName, BuildMainScene);
}

}  // namespace Tintora::App
