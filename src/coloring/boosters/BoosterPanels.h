#pragma once
// The drivers that make the booster buttons blink and "offer" themselves now and then.
// - GameFieldBoosterPanel, through the buttons' states: a blink pass over every button each
//   _timeBetweenBlinks seconds and an offer on one button at random each
//   _timeBetweenBoosterOffers seconds, both stopped as soon as a booster is selected until
//   PlayAllAnimations is called again.
// - TopPanel, the top panel element, through the buttons' animators directly: a loop that
//   blinks every animator in turn and offers on one at random, counting only its idle steps.

#include <vector>

#include "coloring/fieldui/GameFieldUIElement.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Engine {
class Animator;
}

namespace Tintora::Booster {

class GameFieldBoosterButton;
class IBoosterController;

class GameFieldBoosterPanel : public Engine::Component {
public:
    std::vector<Engine::Ref<GameFieldBoosterButton>> _boostersButtons;
    bool _isUseBlinkOnBoosters = true;
    bool _isUseOfferOnBoosters = true;
    float _timeBetweenBlinks = 20.0f;
    float _timeBetweenBlinkingBoosters = 0.3f;
    float _timeBetweenBoosterOffers = 27.0f;

    void PlayAllAnimations(float delay);
    void StopAllAnimations();

    bool DoAnimations() const { return _doAnimations; }
    bool BlinkAnimPlaying() const { return _blinkAnimPlaying; }
    int CurrentOffer() const { return _currentOffer; }

    void Start() override;
    void OnDisable() override;
    // The timers, while animations are on.
    void Update() override;

private:
    void PlayBoosterBlinks(float delay);
    Engine::Routine BlinkPass(float delay);
    void MakeOffer();
    void StopBlinkPass();

    Engine::Ref<IBoosterController> _boosterController;
    bool _doAnimations = false;
    float _blinkStartDelay = 0.0f;
    float _blinkTimer = 0.0f;
    float _offerTimer = 0.0f;
    bool _blinkAnimPlaying = false;
    int _currentOffer = -1;
    Engine::RoutineHandle _blinkPass;
    Engine::SubscriptionId _selectedSubscription = 0;
};

class TopPanel : public Coloring::GameFieldUIElement {
public:
    static constexpr double LoopStepSeconds = 0.1;
    static constexpr double FirstBlinkDelaySeconds = 0.5;
    static constexpr double AfterBlinksSeconds = 1.0;
    static constexpr double AfterOfferSeconds = 2.0;

    Engine::Ref<Engine::Animator> _animatorTopPanel;
    std::vector<Engine::Ref<Engine::Animator>> _boostersAnimators;
    float _timeBetweenBlinks = 3.0f;
    float _timeBetweenBlinkingBoosters = 0.3f;
    float _timeBetweenBoosterOffers = 3.0f;

    // Starts the loop unless it runs; it runs until the panel is disabled or destroyed.
    void ShowTopPanel();
    bool IsActiveAnim() const { return _isActiveAnim; }

    void OnDisable() override;

private:
    Engine::Routine AnimationLoop();
    Engine::Routine BlinkAll();

    bool _isActiveAnim = false;
};

}  // namespace Tintora::Booster
