/*
 * Three independent components that share no state with each other. The two buttons run the base
 * class's click handling first and then pass the click on, to the hint view or to the tutorial
 * service, doing nothing more when a collaborator is null. The shake handler is reached through a
 * static instance kept in the current run context, and it moves the field from a routine while
 * remembering where to put it back.
 */
#include "coloring/boosters/BoosterButtons.h"

#include "coloring/boosters/BoosterUnlockerHandler.h"
#include "coloring/hint/HintViewHandlers.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/LoopServices.h"
#include "engine/Random.h"
#include "engine/RunContext.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"

namespace Tintora::Booster {

// ---- LockedBoosterHintButton ----

std::string LockedBoosterHintButton::Translate(const std::string& key, int value) {
    // The flag is separate from the reference, so a failed lookup is remembered too and not
    // repeated at every click.
    if (!_localisationLookedUp) {
        _localisationManager = Core::ServiceLocator::Get<Localisation::ILocalisationManager>();
        _localisationLookedUp = true;
    }
    if (const auto* localisation = _localisationManager.Get()) return localisation->GetTranslation(key, {std::to_string(value)});
    // Without localisation the key itself serves as the format text.
    return Engine::Format(key, value);
}

void LockedBoosterHintButton::OnButtonClick() {
    ButtonClickListener::OnButtonClick();
    const BoosterUnlockerHandler* unlocker = _boosterUnlocker.Get();
    const BoosterUnlockerHandler::BoosterLock* rule = unlocker ? unlocker->GetBoosterLockData(_booster) : nullptr;
    Coloring::TopPlateMessageHintViewHandler* hint = _hintView.Get();
    if (!rule || !hint) return;
    // The marker is negative so that a real count of 0 still counts as read. A missing currency
    // manager stores 0 as well.
    if (_completeLevel == NotRead) {
        const auto* currencies = Core::ServiceLocator::Get<Economy::ICurrencyManager>();
        _completeLevel = currencies ? currencies->GetCurrency(CURRENCY::ContentCompleted) : 0;
    }
    std::string text;
    // With 5 pictures required and 3 completed, the message gets 2. An empty level key falls
    // through to the percent message.
    if (_completeLevel < rule->ContentCompleted && !_messageLevelKey.empty()) {
        text = Translate(_messageLevelKey, rule->ContentCompleted - _completeLevel);
    } else if (rule->LevelPercent > 0.0f && !_messagePercentKey.empty()) {
        // The cast drops the fraction: 0.5 gives 50, 0.255 gives 25.
        text = Translate(_messagePercentKey, static_cast<int>(rule->LevelPercent * 100.0f));
    } else {
        return;
    }
    hint->ShowMessage(text, false);
}

// ---- TutorialContentSkipButton ----

void TutorialContentSkipButton::Start() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    ButtonClickListener::Start();
}

void TutorialContentSkipButton::OnButtonClick() {
    ButtonClickListener::OnButtonClick();
    if (Progression::ITutorialContentService* tutorials = _tutorialService.Get()) tutorials->SkipTutorial(_tutrialId, _skipAll);
}

// ---- GamefieldShakeHandler ----

namespace {

struct ShakeState {
    Engine::Ref<GamefieldShakeHandler> instance;
};

ShakeState& State() { return Engine::RunContext::Current().State<ShakeState>(); }

}  // namespace

GamefieldShakeHandler* GamefieldShakeHandler::Instance() { return State().instance.Get(); }

// The handler created last becomes the instance.
void GamefieldShakeHandler::Awake() { State().instance = this; }

void GamefieldShakeHandler::OnDestroy() {
    // Only the current instance clears the entry, so destroying an older handler does not drop a
    // newer one.
    if (Instance() == this) State().instance = nullptr;
}

void GamefieldShakeHandler::Shake() {
    StopAllRoutines();
    // Read only when no shake is under way; in the middle of one the current position is a shaken
    // one, not the resting place.
    if (!_rest) _rest = GameObject().GetTransform().position;
    StartRoutine(ShakeRoutine());
}

void GamefieldShakeHandler::OnDisable() {
    if (_rest) GameObject().GetTransform().position = *_rest;
    _rest.reset();
}

void GamefieldShakeHandler::Shake(ShakeType type) {
    // The trigger is found by the enum member's name, so renaming a member means renaming the
    // trigger in the animator.
    if (Engine::Animator* animator = _anim.Get()) animator->SetTrigger(EnumToString(type));
}

Engine::Routine GamefieldShakeHandler::ShakeRoutine() {
    Engine::Random& random = Engine::Random::Shared();
    const float z = _rest ? _rest->z : 0.0f;
    double elapsed = 0.0;
    while (elapsed < _duration) {
        GameObject().GetTransform().position = {random.RangeFloat(-1.0f, 1.0f) * _magnitude,
                                                random.RangeFloat(-1.0f, 1.0f) * _magnitude, z};
        co_await Engine::WaitForNextFrame{};
        // Time is added after the wait, so a positive duration displaces the field for at least
        // one frame; a duration of 0 skips the loop.
        elapsed += OwnerLoop().FrameTime().DeltaTime();
    }
    if (_rest) GameObject().GetTransform().position = *_rest;
    // Emptied so that the next shake reads the position afresh, in case the field has been moved
    // since.
    _rest.reset();
}

}  // namespace Tintora::Booster
