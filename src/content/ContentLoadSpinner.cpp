/*
 * Turns the load service's three events into calls on scene objects. Both components subscribe in
 * Start through a ContentLoadEventsSubscription and drop it in OnDestroy, because the handlers
 * capture the component. Completed and failed lead to the same handler, so a component only tells
 * loading from not loading. Loads are not counted: with two running, the first to end hides the
 * spinner.
 */
#include "content/ContentLoadSpinner.h"

#include "core/constants/ConstantsConvert.h"
#include "core/services/ServiceLocator.h"

namespace Tintora::ContentApp {

void ContentLoadEventsSubscription::Unsubscribe() {
    if (IContentLoadService* service = _service.Get()) {
        service->ContentLoadStartedEvent().Unsubscribe(_started);
        service->ContentLoadCompletedEvent().Unsubscribe(_completed);
        service->ContentLoadFailedEvent().Unsubscribe(_failed);
    }
    // With the reference cleared, a second call finds no service and does nothing.
    _service = nullptr;
}

// ---- ContentLoadSpinner ----

void ContentLoadSpinner::Start() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    if (!_spinnerObject) _spinnerObject = &GameObject();
    ShowSpinner(false);
    if (IContentLoadService* service = _contentLoadService.Get()) {
        _subscription.Subscribe(*service, [this] { ShowSpinner(true); }, [this] { ShowSpinner(false); });
    }
}

void ContentLoadSpinner::OnDestroy() { _subscription.Unsubscribe(); }

void ContentLoadSpinner::ShowSpinner(bool shown) {
    if (Engine::SceneObject* spinner = _spinnerObject.Get()) spinner->SetActive(shown);
}

// ---- DontShowContentLoadSpinner ----

void DontShowContentLoadSpinner::Start() {
    _contentLoadService = Core::ServiceLocator::Get<IContentLoadService>();
    _popupsManager = Core::ServiceLocator::Get<UI::IPopupsManager>();
    if (IContentLoadService* service = _contentLoadService.Get()) {
        _subscription.Subscribe(*service, [this] { OnLoadStarted(); }, [this] { OnLoadEnded(); });
    }
}

void DontShowContentLoadSpinner::OnDestroy() { _subscription.Unsubscribe(); }

void DontShowContentLoadSpinner::OnLoadStarted() {
    UI::IPopupsManager* popups = _popupsManager.Get();
    Engine::UI::CanvasGroup* group = _canvasGroup.Get();
    if (!popups || !group) return;
    for (const std::string& name : _popupsId) {
        if (!popups->IsPopupShowing(ConstantsConvert::StringToPopup(name))) continue;
        group->SetAlpha(0.0f);
        return;
    }
}

void DontShowContentLoadSpinner::OnLoadEnded() {
    if (Engine::SceneObject* spinner = _spinnerObject.Get()) spinner->SetActive(false);
    Engine::UI::CanvasGroup* group = _canvasGroup.Get();
    // Only a group at exactly 0, the value OnLoadStarted sets, goes back to 1; an opacity such as
    // 0.5 set elsewhere is left alone.
    if (group && group->Alpha() == 0.0f) group->SetAlpha(1.0f);
}

}  // namespace Tintora::ContentApp
