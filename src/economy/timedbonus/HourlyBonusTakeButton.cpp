/*
 * Shows one bonus code as a count-down or a collect state and passes clicks on to the bonus
 * manager. Awake looks up the manager and copies the configuration, which OnEnable and the display
 * then rely on. While enabled, the button follows the manager's events, which carry the codes of
 * all bonuses, so each handler filters by its own code. The display is redrawn from the time left
 * alone, and the manager decides whether a take succeeds.
 */
#include "economy/timedbonus/HourlyBonusTakeButton.h"

#include "core/contracts/ILocalisationManager.h"
#include "core/services/ServiceLocator.h"
#include "economy/timedbonus/IHourlyBonusManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Tintora::Economy {
namespace {

// Scene references may be left unset; a button without this part skips it.
void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* target = object.Get()) target->SetActive(shown);
}

void SetText(const Engine::Ref<UI::UniversalText>& label, const std::string& text) {
    if (UI::UniversalText* target = label.Get()) target->SetText(text);
}

// A part of a second left still shows as a second: the count-down reads 00:00:00 only when ready.
Engine::TimeSpan WholeSecondsUp(Engine::TimeSpan left) {
    // Rounds up to whole seconds: 0.4 seconds left gives 1, 1.2 gives 2, and exactly 2 stays 2.
    const int64_t seconds = (left.Ticks() + Engine::TicksPerSecond - 1) / Engine::TicksPerSecond;
    return Engine::TimeSpan::FromTicks(seconds * Engine::TicksPerSecond);
}

}  // namespace

void HourlyBonusTakeButton::Awake() {
    if (HourlyBonusCode.empty()) Engine::Log::Error("HourlyBonusCode is Empty", this);
    _hourlyBonusManager = Core::ServiceLocator::Get<IHourlyBonusManager>(true);
    const HourlyBonus* config = _hourlyBonusManager ? _hourlyBonusManager->GetBonusConfig(HourlyBonusCode) : nullptr;
    if (config) _config = *config;
    const auto* localisation = Core::ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    if (_config) {
        // The name is translated once and kept, so a later change of language does not reach it.
        // Without a localisation service the currency's id is shown instead.
        _bakedCurrencyLocalised =
            localisation ? localisation->GetTranslation(_config->BonusCurrencyID) : _config->BonusCurrencyID;
    }
}

void HourlyBonusTakeButton::OnEnable() {
    if (!_hourlyBonusManager) return;
    _readySubscription = _hourlyBonusManager->BonusReadyEvent().Subscribe([this](const std::string& code) {
        if (code == HourlyBonusCode) ShowTime(Engine::TimeSpan::Zero());
    });
    _takenSubscription = _hourlyBonusManager->BonusTakenEvent().Subscribe([this](const std::string& code) {
        if (code == HourlyBonusCode) BonusTaken.Raise();
    });
    _timerSubscription = _hourlyBonusManager->TimerUpdatedEvent().Subscribe(
        [this](const std::string& code, Engine::TimeSpan left) {
            if (code == HourlyBonusCode) ShowTime(left);
        });
    // Draws the present state at once; otherwise the button would keep its old look until the next
    // timer event, and a ready event raised before it was enabled would be missed.
    ShowTime(_hourlyBonusManager->GetTimer(HourlyBonusCode));
}

void HourlyBonusTakeButton::OnDisable() { Unsubscribe(); }

void HourlyBonusTakeButton::Unsubscribe() {
    if (!_hourlyBonusManager) return;
    // The handlers capture this button, so they have to be removed when it is disabled; enabling
    // it again subscribes anew.
    _hourlyBonusManager->BonusReadyEvent().Unsubscribe(_readySubscription);
    _hourlyBonusManager->BonusTakenEvent().Unsubscribe(_takenSubscription);
    _hourlyBonusManager->TimerUpdatedEvent().Unsubscribe(_timerSubscription);
    _readySubscription = _takenSubscription = _timerSubscription = 0;
}

void HourlyBonusTakeButton::ShowTime(Engine::TimeSpan left) {
    // Zero and negative times both count as ready, so exactly one of the two objects is shown.
    const bool locked = left > Engine::TimeSpan::Zero();
    SetShown(TimerObject, locked);
    SetShown(CollectObject, !locked);
    if (locked) SetText(Timer, WholeSecondsUp(left).ToString(TimerFormat));
    // Without a configuration the amount stays empty rather than reading 0.
    const std::string amount = _config ? std::to_string(_config->BonusCurrencyValue) : std::string();
    SetText(BonusValue, amount + " " + _bakedCurrencyLocalised);
    SetText(BonusValueOnly, amount);
}

void HourlyBonusTakeButton::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    // Readiness is not checked here because TakeBonus refuses a locked bonus. After a take, the
    // count-down returns with the next timer event.
    if (_hourlyBonusManager) _hourlyBonusManager->TakeBonus(placement, HourlyBonusCode, &GameObject());
}

}  // namespace Tintora::Economy
