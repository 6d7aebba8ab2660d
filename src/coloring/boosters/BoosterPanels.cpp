/*
 * Two schedulers time the blink and offer effects. The game field panel counts down two timers in
 * Update, which restart a blink coroutine or pick a random button; PlayAllAnimations arms them,
 * and a booster selection, heard through the subscription made in Start, switches them off. The
 * top panel runs one endless coroutine instead, which awaits its own blink pass and pauses, so
 * that its effects follow one another.
 */
#include "coloring/boosters/BoosterPanels.h"

#include "coloring/boosters/BoosterController.h"
#include "coloring/boosters/GameFieldBoosterButton.h"
#include "coloring/boosters/IBoosterController.h"
#include "core/services/ServiceLocator.h"
#include "engine/LoopServices.h"
#include "engine/Random.h"
#include "engine/time/Time.h"

namespace Tintora::Booster {

using ContentApp::ContentAppConstants::AnimBoosters;

// ---- GameFieldBoosterPanel ----

void GameFieldBoosterPanel::Start() {
    _boosterController = Core::ServiceLocator::Get<IBoosterController>();
    if (IBoosterController* controller = _boosterController.Get()) {
        _selectedSubscription = controller->OnChangeSelectedBooster().Subscribe([this](const std::string& state) {
            // An empty state means that nothing is selected; it does not turn the animations back
            // on.
            if (!state.empty()) StopAllAnimations();
        });
    }
}

void GameFieldBoosterPanel::OnDisable() {
    if (IBoosterController* controller = _boosterController.Get()) {
        controller->OnChangeSelectedBooster().Unsubscribe(_selectedSubscription);
    }
    _selectedSubscription = 0;
    _blinkAnimPlaying = false;
}

void GameFieldBoosterPanel::PlayAllAnimations(float delay) {
    PlayBoosterBlinks(delay);
    _doAnimations = true;
    _offerTimer = _timeBetweenBoosterOffers;
}

void GameFieldBoosterPanel::StopAllAnimations() {
    _doAnimations = false;
    StopBlinkPass();
}

void GameFieldBoosterPanel::StopBlinkPass() {
    if (_blinkPass.IsValid()) StopRoutine(_blinkPass);
    _blinkPass = {};
    // A stopped coroutine does not reach its own last line, so the flag has to be cleared here.
    _blinkAnimPlaying = false;
}

void GameFieldBoosterPanel::PlayBoosterBlinks(float delay) {
    if (!_isUseBlinkOnBoosters) return;
    _blinkStartDelay = delay;
    StopBlinkPass();
    _blinkPass = StartRoutine(BlinkPass(delay));
    // The countdown starts together with the pass, so the interval runs from start to start: with
    // 20 s, no delay and five buttons at 0.3 s, about 18.5 s stay quiet.
    _blinkTimer = _timeBetweenBlinks;
}

Engine::Routine GameFieldBoosterPanel::BlinkPass(float delay) {
    _blinkAnimPlaying = true;
    if (delay > 0.0f) co_await Engine::WaitForGameSeconds{delay};
    for (size_t i = 0; i < _boostersButtons.size(); ++i) {
        if (GameFieldBoosterButton* button = _boostersButtons[i].Get()) button->SetState(BoosterButtonState::Blink);
        co_await Engine::WaitForGameSeconds{_timeBetweenBlinkingBoosters};
    }
    _blinkAnimPlaying = false;
}

void GameFieldBoosterPanel::MakeOffer() {
    // Without buttons the timer is not rearmed, so offers rest until the next PlayAllAnimations.
    if (_boostersButtons.empty()) return;
    _currentOffer = Engine::Random::Shared().RangeInt(0, static_cast<int>(_boostersButtons.size()));
    if (GameFieldBoosterButton* button = _boostersButtons[static_cast<size_t>(_currentOffer)].Get()) {
        button->SetState(BoosterButtonState::Offer);
    }
    _offerTimer = _timeBetweenBoosterOffers;
}

void GameFieldBoosterPanel::Update() {
    if (!_doAnimations) return;
    const auto delta = static_cast<float>(OwnerLoop().FrameTime().DeltaTime());
    // A timer at 0 is off. One that runs out is set to 0 first and rearmed by the call, so the
    // overshoot of the frame is dropped.
    if (_isUseBlinkOnBoosters && _blinkTimer > 0.0f) {
        _blinkTimer -= delta;
        if (_blinkTimer <= 0.0f) {
            _blinkTimer = 0.0f;
            PlayBoosterBlinks(0.0f);
        }
    }
    if (_isUseOfferOnBoosters && _offerTimer > 0.0f) {
        _offerTimer -= delta;
        if (_offerTimer <= 0.0f) {
            _offerTimer = 0.0f;
            MakeOffer();
        }
    }
}

// ---- TopPanel ----

void TopPanel::ShowTopPanel() {
    if (_isActiveAnim) return;
    _isActiveAnim = true;
    StartRoutine(AnimationLoop());
}

// The loop does not read this flag; clearing it lets ShowTopPanel start a new loop later.
void TopPanel::OnDisable() { _isActiveAnim = false; }

Engine::Routine TopPanel::BlinkAll() {
    for (const auto& animator : _boostersAnimators) {
        BoosterController::PlayAnimation(AnimBoosters::Blink, animator.Get());
        co_await Engine::WaitForGameSeconds{_timeBetweenBlinkingBoosters};
    }
}

Engine::Routine TopPanel::AnimationLoop() {
    co_await Engine::WaitForGameSeconds{FirstBlinkDelaySeconds};
    double blinkCounter = 0.0, offerCounter = 0.0;
    co_await BlinkAll();
    while (true) {
        blinkCounter += LoopStepSeconds;
        offerCounter += LoopStepSeconds;
        co_await Engine::WaitForGameSeconds{LoopStepSeconds};
        // The counters stand still during passes and pauses. With both intervals at 3 s they pass
        // the limit on the 31st step, at about 3.1: four animators blink for 1.2 s, 1 s passes,
        // then the offer follows in the same round.
        if (blinkCounter > _timeBetweenBlinks) {
            blinkCounter = 0.0;
            co_await BlinkAll();
            co_await Engine::WaitForGameSeconds{AfterBlinksSeconds};
        }
        if (offerCounter > _timeBetweenBoosterOffers && !_boostersAnimators.empty()) {
            offerCounter = 0.0;
            const int chosen = Engine::Random::Shared().RangeInt(0, static_cast<int>(_boostersAnimators.size()));
            BoosterController::PlayAnimation(AnimBoosters::Offer, _boostersAnimators[static_cast<size_t>(chosen)].Get());
            co_await Engine::WaitForGameSeconds{AfterOfferSeconds};
        }
    }
}

}  // namespace Tintora::Booster
