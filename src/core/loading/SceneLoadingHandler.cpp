/*
 * Runs a scene switch as a small state machine over _loadingFade and _loadingStarted. LoadScene
 * either begins the load directly or sets _loadingFade, and Update then raises the overlay's alpha
 * and calls BeginLoad once it is full. The routine only starts the load and drives the progress
 * image; a successful switch ends in OnSceneChanged, a failed one in EndFailedSwitch, and both
 * clear the two flags.
 */
#include "core/loading/SceneLoadingHandler.h"

#include <algorithm>

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Tintora::Loading {

void SceneLoadingHandler::Awake() {
    _sceneChangedSubscription = OwnerLoop().Scenes().ActiveSceneChanged().Subscribe(
        [this](const Engine::Scene& previous, const Engine::Scene& next) { OnSceneChanged(previous, next); });
}

void SceneLoadingHandler::OnDestroy() {
    OwnerLoop().Scenes().ActiveSceneChanged().Unsubscribe(_sceneChangedSubscription);
    _sceneChangedSubscription = 0;
}

void SceneLoadingHandler::LoadScene(const std::string& sceneName, bool fadeOverlay) {
    Engine::Log::Info("SceneLoadingHandler: LoadScene " + sceneName, this);
    // Kept in a field because with a fade the load begins in a later Update; a call made during
    // the fade in replaces the name, and the last one is loaded.
    _loadingScene = sceneName;
    _loadBeginEvent.Raise();
    if (!fadeOverlay) {
        BeginLoad();
        return;
    }
    _loadingFade = true;
    if (Engine::UI::CanvasGroup* overlay = loaderCanvasGroup.Get()) overlay->GameObject().SetActive(true);
}

void SceneLoadingHandler::BeginLoad() {
    // _loadingFade stays set until the switch ends, so Update calls this each frame while the
    // overlay is full; the flag keeps that to one routine.
    if (_loadingStarted) return;
    _loadingStarted = true;
    StartRoutine(LoadingRoutine(_loadingScene));
}

Engine::AsyncOperation<> SceneLoadingHandler::BeginSceneLoad(const std::string& sceneName) {
    return OwnerLoop().Scenes().LoadSceneByNameAsync(sceneName);
}

Engine::Routine SceneLoadingHandler::LoadingRoutine(std::string sceneName) {
    SetFill(0.0f);
    const Engine::AsyncOperation<> operation = BeginSceneLoad(sceneName);
    while (true) {
        // Failure is tested before progress: a failed load whose progress stays below the
        // threshold would otherwise keep this loop running forever.
        if (operation.IsDone() && !operation.Succeeded()) {
            EndFailedSwitch(sceneName, operation.Error());
            co_return;
        }
        const double progress = operation.Progress();
        // Progress 0.45 shows as 0.45, while 0.89 and above skip this branch and show a full
        // image.
        if (progress < FullProgressThreshold) {
            SetFill(static_cast<float>(progress));
            co_await Engine::WaitForNextFrame{};
            continue;
        }
        SetFill(1.0f);
        co_await Engine::WaitForNextFrame{};
        co_return;
    }
}

void SceneLoadingHandler::EndFailedSwitch(const std::string& sceneName, const std::string& error) {
    Engine::Log::Error("SceneLoadingHandler: can't load scene " + sceneName + ": " + error, this);
    _loadingFade = false;
    _loadingStarted = false;
    if (Engine::UI::CanvasGroup* overlay = loaderCanvasGroup.Get()) {
        overlay->SetAlpha(0.0f);
        overlay->GameObject().SetActive(false);
    }
}

void SceneLoadingHandler::OnSceneChanged(const Engine::Scene& /*previosScene*/, const Engine::Scene& newScene) {
    Engine::Log::Info("SceneLoadingHandler: OnSceneChanged " + newScene.Name(), this);
    if (Engine::UI::CanvasGroup* overlay = loaderCanvasGroup.Get()) overlay->GameObject().SetActive(!hideOnStart);
    // A false value holds for one scene change only. Setting it back also lets Update start the
    // fade out, which it refuses while the value is false.
    hideOnStart = true;
    _loadingFade = false;
    _loadingStarted = false;
    _loadCompletedEvent.Raise();
}

float SceneLoadingHandler::FadeStep() const {
    // A fade time of zero or less completes in one step and avoids the division; otherwise a frame
    // of 0.05 s with a fade time of 0.25 s gives 0.2, five frames for a full fade.
    if (fadeTime <= 0.0f) return 1.0f;
    return static_cast<float>(OwnerLoop().FrameTime().UnscaledDeltaTime()) / fadeTime;
}

void SceneLoadingHandler::Update() {
    Engine::UI::CanvasGroup* overlay = loaderCanvasGroup.Get();
    if (_loadingFade) {
        // A missing overlay counts as fully faded in, so the load still begins.
        if (!overlay || overlay->Alpha() >= 1.0f) {
            BeginLoad();
        } else {
            overlay->SetAlpha(std::clamp(overlay->Alpha() + FadeStep(), 0.0f, 1.0f));
        }
        return;
    }
    if (!overlay || _loadingStarted || !hideOnStart || overlay->Alpha() <= 0.0f) return;
    overlay->SetAlpha(std::clamp(overlay->Alpha() - FadeStep(), 0.0f, 1.0f));
    if (overlay->Alpha() <= 0.0f) overlay->GameObject().SetActive(false);
}

void SceneLoadingHandler::SetFill(float fill) const {
    if (Engine::UI::Image* image = processbar.Get()) image->SetFillAmount(fill);
}

void SceneLoadingComponent::LoadScene() const {
    if (auto* handler = Core::ServiceLocator::Get<ISceneLoadingHandler>()) handler->LoadScene(sceneLoading, fade);
}

}  // namespace Tintora::Loading
