#pragma once
// A booster button of the play screen. It follows the booster controller: selected (Use) while
// its booster is selected, disabled while another one is, locked until its unlock rule holds.
// NativeUIBoosterButton shows the states through its animator (the triggers "Blink" and "Offer",
// the bools "Disabled" and "Selected") and its button's interactable flag; a locked button shows
// disabled whatever state it remembers, and offers itself once it unlocks.

#include <string>

#include "core/constants/EnumNames.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"

namespace Engine {
class Animator;
class SceneObject;
namespace UI {
class Button;
}
}  // namespace Engine

namespace Tintora::Booster {

class IBoosterController;

#define TINTORA_BOOSTER_BUTTON_STATE_MEMBERS(X) \
    X(Idle, 0) X(Blink, 1) X(Disable, 2) X(Offer, 3) X(Use, 4) X(Interactable, 5)
TINTORA_ENUM(BoosterButtonState, TINTORA_BOOSTER_BUTTON_STATE_MEMBERS)

class GameFieldBoosterButton : public Engine::Component {
public:
    using State = BoosterButtonState;

    // The booster id.
    std::string _booster;

    const std::string& Booster() const { return _booster; }
    void SetBooster(std::string booster) { _booster = std::move(booster); }
    State CurrentState() const { return _state; }
    void SetCurrentState(State state) { SetState(state); }

    virtual bool Locked() const { return _boosterLocked; }
    virtual void SetLocked(bool locked) { _boosterLocked = locked; }
    virtual void SetState(State /*state*/) {}
    // With the id of the selected booster ("" for none).
    virtual void OnChangeSelectedBooster(const std::string& /*boosterState*/) {}
    // Unlocks when the id is its own.
    virtual void OnUnlockBooster(const std::string& boosterID);

    // The button's click: uses the booster when it may be used.
    void UseBooster();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Looked up in the locator when first needed.
    IBoosterController* Controller();

    State _state = State::Idle;
    bool _boosterLocked = false;

private:
    void Subscribe();
    void Unsubscribe();

    Engine::Ref<IBoosterController> _boosterController;
    bool _onChangeSelectedBoosterBind = false;
    bool _start = false;
    Engine::SubscriptionId _selectedSubscription = 0;
    Engine::SubscriptionId _unlockSubscription = 0;
};

class NativeUIBoosterButton : public GameFieldBoosterButton {
public:
    static constexpr const char* BlinkTrigger = "Blink";
    static constexpr const char* OfferTrigger = "Offer";
    static constexpr const char* DisabledBool = "Disabled";
    static constexpr const char* SelectedBool = "Selected";

    Engine::Ref<Engine::Animator> _anim;
    // Shown while locked; optional.
    Engine::Ref<Engine::SceneObject> _lock;

    // Takes the button of its own object.
    void Awake() override;

    void SetLocked(bool locked) override;
    void SetState(State state) override;
    void OnChangeSelectedBooster(const std::string& boosterState) override;

    bool NeedUnlockOffer() const { return _needUnlockBooster; }

private:
    void SetStateUnlocked(State state);
    void SetStateLocked(State state);
    void LeaveDisable();
    void SetInteractable(bool interactable);
    void AnimatorBool(const char* name, bool value);
    void AnimatorTrigger(const char* name);

    Engine::Ref<Engine::UI::Button> _button;
    bool _needUnlockBooster = false;
};

}  // namespace Tintora::Booster
