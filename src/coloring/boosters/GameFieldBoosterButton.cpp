/*
 * Keeps a booster button in step with the controller's selection and unlock events. The base class
 * manages the subscriptions and catches up after being enabled again; the native button turns what
 * it hears into a state, which drives its animator and its interactability. A lock lies on top of
 * that state: while it holds, state changes are at most remembered, and lifting it brings the
 * button back to idle or waits until it gets there.
 */
#include "coloring/boosters/GameFieldBoosterButton.h"

#include "coloring/boosters/IBoosterController.h"
#include "core/services/ServiceLocator.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"

namespace Tintora::Booster {

// ---- GameFieldBoosterButton ----

IBoosterController* GameFieldBoosterButton::Controller() {
    if (!_boosterController) _boosterController = Core::ServiceLocator::Get<IBoosterController>();
    return _boosterController.Get();
}

void GameFieldBoosterButton::Subscribe() {
    if (_onChangeSelectedBoosterBind) return;
    IBoosterController* controller = Controller();
    if (!controller) return;
    // Set only once a controller is found, so a failed attempt is repeated on the next enable,
    // while a second call cannot subscribe twice.
    _onChangeSelectedBoosterBind = true;
    _selectedSubscription = controller->OnChangeSelectedBooster().Subscribe(
        [this](const std::string& state) { OnChangeSelectedBooster(state); });
    _unlockSubscription =
        controller->OnUnlockBooster().Subscribe([this](const std::string& id) { OnUnlockBooster(id); });
}

void GameFieldBoosterButton::Unsubscribe() {
    if (!_onChangeSelectedBoosterBind) return;
    _onChangeSelectedBoosterBind = false;
    if (IBoosterController* controller = _boosterController.Get()) {
        controller->OnChangeSelectedBooster().Unsubscribe(_selectedSubscription);
        controller->OnUnlockBooster().Unsubscribe(_unlockSubscription);
    }
    _selectedSubscription = _unlockSubscription = 0;
}

void GameFieldBoosterButton::Start() {
    _start = true;
    Subscribe();
    if (IBoosterController* controller = Controller()) SetLocked(controller->IsBoosterLocked(_booster));
}

void GameFieldBoosterButton::OnEnable() {
    // The first enable is left to Start, which subscribes and reads the lock.
    if (!_start) return;
    Subscribe();
    IBoosterController* controller = Controller();
    if (!controller) return;
    // Events raised while the button was disabled were missed, so the current selection and a
    // possible unlock are fetched here.
    OnChangeSelectedBooster(controller->State());
    if (Locked() && !controller->IsBoosterLocked(_booster)) SetLocked(false);
}

void GameFieldBoosterButton::OnDisable() { Unsubscribe(); }

void GameFieldBoosterButton::OnUnlockBooster(const std::string& boosterID) {
    if (boosterID == _booster) SetLocked(false);
}

void GameFieldBoosterButton::UseBooster() {
    IBoosterController* controller = Controller();
    // The button does not change its own look here; that follows from the selection event.
    if (controller && !_booster.empty() && controller->CanUseBooster(_booster, true)) controller->UseBooster(_booster);
}

// ---- NativeUIBoosterButton ----

void NativeUIBoosterButton::Awake() { _button = GetComponent<Engine::UI::Button>(); }

void NativeUIBoosterButton::SetInteractable(bool interactable) {
    if (Engine::UI::Button* button = _button.Get()) button->SetInteractable(interactable);
}

void NativeUIBoosterButton::AnimatorBool(const char* name, bool value) {
    Engine::Animator* animator = _anim.Get();
    if (animator && GameObject().ActiveInHierarchy()) animator->SetBool(name, value);
}

void NativeUIBoosterButton::AnimatorTrigger(const char* name) {
    Engine::Animator* animator = _anim.Get();
    if (animator && GameObject().ActiveInHierarchy()) animator->SetTrigger(name);
}

// Undoes the disabled look but leaves _state alone; the caller sets the new state.
void NativeUIBoosterButton::LeaveDisable() {
    AnimatorBool(DisabledBool, false);
    SetInteractable(true);
}

void NativeUIBoosterButton::SetState(State state) {
    // A repeated state is ignored. An unlocked button does not store Blink or Offer, so these can
    // be triggered again and again.
    if (state == _state) return;
    if (_boosterLocked) {
        SetStateLocked(state);
    } else {
        SetStateUnlocked(state);
    }
}

// A locked button only remembers the state; it shows none of it.
void NativeUIBoosterButton::SetStateLocked(State state) {
    if (state == State::Blink) return;
    // An offer may replace Idle only, so that it does not overwrite a remembered Use or Disable.
    if (state == State::Offer && _state != State::Idle) return;
    _state = state;
}

void NativeUIBoosterButton::SetStateUnlocked(State state) {
    switch (state) {
        case State::Idle:
            if (_state == State::Disable) LeaveDisable();
            if (_state == State::Use) AnimatorBool(SelectedBool, false);
            SetInteractable(true);
            _state = State::Idle;
            // An unlock that came while the button was disabled shows its offer now. _state must
            // already be Idle, since Offer is played from Idle alone.
            if (_needUnlockBooster) {
                _needUnlockBooster = false;
                SetState(State::Offer);
            }
            break;
        case State::Blink:
            if (_state == State::Idle) AnimatorTrigger(BlinkTrigger);
            break;
        case State::Offer:
            if (_state == State::Idle) AnimatorTrigger(OfferTrigger);
            break;
        case State::Disable:
            AnimatorBool(DisabledBool, true);
            SetInteractable(false);
            _state = State::Disable;
            break;
        case State::Use:
            if (_state == State::Disable) LeaveDisable();
            AnimatorBool(SelectedBool, true);
            _state = State::Use;
            break;
        case State::Interactable:
            if (_state == State::Disable) LeaveDisable();
            // Blink and Offer are not shown in this state, as both require Idle.
            _state = State::Interactable;
            break;
    }
}

void NativeUIBoosterButton::SetLocked(bool locked) {
    if (locked && !_boosterLocked) {
        if (_state != State::Disable) {
            const State remembered = _state;
            // This must run before _boosterLocked is set, or SetState would merely store Disable
            // without showing it. The earlier state is then put back: an idle button looks
            // disabled while _state stays Idle.
            SetState(State::Disable);
            _state = remembered;
        }
        _boosterLocked = true;
    } else if (!locked && _boosterLocked) {
        _boosterLocked = false;
        if (_state == State::Disable) {
            // The button is disabled apart from the lock, so it stays that way and the offer waits
            // for the next Idle.
            _needUnlockBooster = true;
        } else {
            // The disabled look is still showing although _state says otherwise. Without this line
            // a remembered Idle would make SetState return at once, and the look would remain.
            _state = State::Disable;
            SetState(State::Idle);
            AnimatorTrigger(OfferTrigger);
        }
    }
    if (Engine::SceneObject* lock = _lock.Get()) lock->SetActive(locked);
}

void NativeUIBoosterButton::OnChangeSelectedBooster(const std::string& boosterState) {
    // The selection is not recorded while locked; the button is just kept from being pressed.
    if (_boosterLocked) {
        SetInteractable(false);
        return;
    }
    // With nothing selected the button is idle; otherwise the selected booster's button shows Use
    // and the others are disabled.
    if (boosterState.empty()) {
        SetState(State::Idle);
    } else if (boosterState == _booster) {
        SetState(State::Use);
    } else {
        SetState(State::Disable);
    }
}

}  // namespace Tintora::Booster
