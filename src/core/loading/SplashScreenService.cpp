/*
 * Load starts a routine that waits for the prefab instance, keeps its view and then reports the
 * service as loaded. The show and hide calls all pass through SetTrigger, which reaches the
 * animator by way of that view.
 */
#include "core/loading/SplashScreenService.h"

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"

namespace Tintora::Loading {

Engine::Animator* SplashScreenView::GetAnimator() {
    // The lookup is repeated on each call until an animator is found.
    if (!_animator) _animator = GetComponent<Engine::Animator>();
    return _animator.Get();
}

void SplashScreenService::Load() { StartRoutine(CreateSplashScreen()); }

Engine::Routine SplashScreenService::CreateSplashScreen() {
    const Engine::InstantiateOperation operation =
        OwnerLoop().PrefabRegistry().InstantiateAsync(SplashScreenAddress, &GameObject());
    while (!operation.IsDone()) co_await Engine::WaitForNextFrame{};
    if (!operation.Succeeded()) {
        Engine::Log::Error("SplashScreenService: can't create the splash screen: " + operation.Error(), this);
        co_return;
    }
    if (Engine::SceneObject* splash = operation.Result().Get()) _splashScreen = splash->GetComponent<SplashScreenView>();
    // Must follow the assignment of _splashScreen, since SetTrigger needs the view.
    if (ShowOnStart) Show();
    ServiceLoadingComplete();
}

// A trigger sent before the overlay exists is dropped, not kept for later.
void SplashScreenService::SetTrigger(const char* trigger) {
    SplashScreenView* view = _splashScreen.Get();
    if (Engine::Animator* animator = view ? view->GetAnimator() : nullptr) animator->SetTrigger(trigger);
}

}  // namespace Tintora::Loading
