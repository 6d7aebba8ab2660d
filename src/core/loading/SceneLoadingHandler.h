#pragma once
// Switching scenes with what the player sees meanwhile. SceneLoadingHandler switches to a scene
// by name, optionally fading its loading overlay in first, fills its progress image while the
// scene loads, and after the switch hides the overlay at once (hideOnStart) or shows it and
// fades it out. It announces the beginning and the end of every switch; the end also for
// switches other code starts (the loader's switch to the main scene). Fades run on real time.
//
// The progress image follows the load's progress and shows full once the progress reaches
// FullProgressThreshold (a scene load reports its last stretch only when it is done).
//
// A switch that fails (no scene of that name) is logged and ends: the overlay goes and the next
// LoadScene starts a new switch.

#include <string>

#include "core/services/Service.h"
#include "core/services/ServiceType.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/tasks/AsyncOperation.h"

namespace Engine {
class Scene;
namespace UI {
class CanvasGroup;
class Image;
}  // namespace UI
}  // namespace Engine

namespace Tintora::Loading {

class ISceneLoadingHandler {
    TINTORA_BINDABLE(Tintora::Loading::ISceneLoadingHandler)
public:
    virtual ~ISceneLoadingHandler() = default;
    virtual Engine::EventSource<>& LoadBeginEvent() = 0;
    virtual Engine::EventSource<>& LoadCompletedEvent() = 0;
    virtual void LoadScene(const std::string& sceneName, bool fadeOverlay) = 0;
    virtual void OnSceneChanged(const Engine::Scene& previosScene, const Engine::Scene& newScene) = 0;
};

class SceneLoadingHandler : public Core::Service, public ISceneLoadingHandler {
    TINTORA_LOCATOR_CLASS(Tintora::Loading::SceneLoadingHandler)
    TINTORA_SERVICE_BIND(Tintora::Loading::ISceneLoadingHandler)
public:
    static constexpr float DefaultFadeTime = 0.25f;
    static constexpr double FullProgressThreshold = 0.89;

    // The loading overlay; optional.
    Engine::Ref<Engine::UI::CanvasGroup> loaderCanvasGroup;
    // Seconds of a full fade in or out.
    float fadeTime = DefaultFadeTime;
    // The progress image (its fill amount); optional.
    Engine::Ref<Engine::UI::Image> processbar;
    // After a switch: hide the overlay at once (true) or show it and fade it out (false).
    bool hideOnStart = true;

    Engine::EventSource<>& LoadBeginEvent() override { return _loadBeginEvent; }
    Engine::EventSource<>& LoadCompletedEvent() override { return _loadCompletedEvent; }
    void LoadScene(const std::string& sceneName, bool fadeOverlay) override;
    void OnSceneChanged(const Engine::Scene& previosScene, const Engine::Scene& newScene) override;

    bool IsLoadingStarted() const { return _loadingStarted; }
    bool IsLoadingFade() const { return _loadingFade; }

    // Follows every change of the active scene from now on.
    void Awake() override;
    void OnDestroy() override;
    // The overlay's fade in before a switch, and its fade out after one.
    void Update() override;

protected:
    // Starts the asynchronous load of the scene; it replaces the open scenes when done.
    virtual Engine::AsyncOperation<> BeginSceneLoad(const std::string& sceneName);

private:
    void BeginLoad();
    Engine::Routine LoadingRoutine(std::string sceneName);
    void EndFailedSwitch(const std::string& sceneName, const std::string& error);
    void SetFill(float fill) const;
    // The fade's step for this frame: the share of a full fade.
    float FadeStep() const;

    Engine::EventSource<> _loadBeginEvent;
    Engine::EventSource<> _loadCompletedEvent;
    std::string _loadingScene;
    bool _loadingFade = false;
    bool _loadingStarted = false;
    Engine::SubscriptionId _sceneChangedSubscription = 0;
};

// A button's way to switch scenes: calls LoadScene(sceneLoading, fade) on the bound handler.
class SceneLoadingComponent : public Engine::Component {
public:
    std::string sceneLoading;
    bool fade = false;

    void LoadScene() const;
};

}  // namespace Tintora::Loading
