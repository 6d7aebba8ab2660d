/*
 * Keeps the dim layer in step with the popups manager and passes presses on it to the popups.
 * Every change of popups or scene leads to Refresh, which works the state out afresh from the
 * manager and hands it to the animator as one bool. Because nothing is counted here, a repeated
 * event does no harm.
 */
#include "ui/popups/PopupOverlay.h"

#include "core/services/ServiceLocator.h"
#include "engine/LoopServices.h"
#include "engine/RunContext.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::UI {
namespace {

// The run's state of overlays: the press event every enabled popup listens to.
struct OverlayState {
    // Held by the run context rather than in a static variable, so listeners of one run do not
    // hear the presses of another.
    Engine::EventSource<> onClick;
};

OverlayState& State() { return Engine::RunContext::Current().State<OverlayState>(); }

}  // namespace

Engine::EventSource<>& PopupOverlay::OnClick() { return State().onClick; }

void PopupOverlay::Awake() { _animatorComponent = GetComponent<Engine::Animator>(); }

void PopupOverlay::Start() {
    IPopupsManager* manager = Core::ServiceLocator::Get<IPopupsManager>();
    _popupManager = manager;
    if (manager) {
        // The manager raises this event for a re-shown popup too. When B closes over a stacked A
        // that is WithoutOverlay, A's re-show raises it and the overlay turns off.
        _openedSubscription = manager->PopupOpenedEvent().Subscribe([this] { Refresh(); });
        _allClosedSubscription = manager->PopupsAllClosedEvent().Subscribe([this] { Refresh(); });
    }
    _sceneLoadedSubscription = OwnerLoop().Scenes().SceneLoaded().Subscribe([this](const Engine::Scene&) { Refresh(); });
    Refresh();
}

void PopupOverlay::OnDestroy() { StopListening(); }

void PopupOverlay::StopListening() {
    // The manager may be destroyed before the overlay; its handle is then null and its events are
    // left alone. Clearing the ids and the handle makes a second call do nothing.
    if (IPopupsManager* manager = _popupManager.Get()) {
        manager->PopupOpenedEvent().Unsubscribe(_openedSubscription);
        manager->PopupsAllClosedEvent().Unsubscribe(_allClosedSubscription);
    }
    if (_sceneLoadedSubscription != 0) OwnerLoop().Scenes().SceneLoaded().Unsubscribe(_sceneLoadedSubscription);
    _openedSubscription = _allClosedSubscription = _sceneLoadedSubscription = 0;
    _popupManager.Reset();
}

void PopupOverlay::OnPointerDown(Engine::UI::PointerEventData& /*eventData*/) { OnClick().Raise(); }

bool PopupOverlay::ShouldBeEnabled() const {
    const IPopupsManager* manager = _popupManager.Get();
    if (!manager) return false;
    const Popup* current = manager->GetCurrentPopup();
    // The count alone is not enough: the current popup decides, so one without overlay turns the
    // dim off even with others stacked below.
    return manager->GetOpenPopupsCount() > 0 && current && !current->GetWithoutOverlay();
}

void PopupOverlay::Refresh() {
    if (Engine::Animator* animator = _animatorComponent.Get()) animator->SetBool(EnabledParameter, ShouldBeEnabled());
}

}  // namespace Tintora::UI
