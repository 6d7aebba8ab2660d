/*
 * Locks the button for a set time after a use, with the stored unlock moment as the source of
 * truth and _seconds as the running display of it. Start, a use and another button's event all end
 * in RefreshTimer, which shows the time, publishes the ready flag and runs at most one Countdown.
 * The unlock moment has to be stored before RefreshTimer is called, because the flag it publishes
 * makes the other buttons read that moment.
 */
#include "economy/views/ButtonCoinsForAddByTimer.h"

#include <charconv>
#include <cmath>

#include "core/contracts/GameUIEvents.h"
#include "core/events/EventsManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/io/Preferences.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/Button.h"

namespace Tintora::Economy {
namespace {

constexpr double CountdownStepSeconds = 1.0;

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

void ButtonCoinsForAddByTimer::Start() {
    if (_freeReward) SetShown(_buttonFree, true);
    ButtonCoinsForAdd::Start();
    RestoreTimer();
    Core::EventsManager::Instance().Subscribe<std::string>(ContentApp::GameUIEvents::ChangeShopIndicator, *this,
                                                           &ButtonCoinsForAddByTimer::OnReadyFlagChanged);
}

void ButtonCoinsForAddByTimer::OnDestroy() {
    Core::EventsManager::Instance().UnSubscribe<std::string>(ContentApp::GameUIEvents::ChangeShopIndicator, *this,
                                                             &ButtonCoinsForAddByTimer::OnReadyFlagChanged);
    ButtonCoinsForAdd::OnDestroy();
}

void ButtonCoinsForAddByTimer::OnReadyFlagChanged(std::string key) {
    // The event carries the key, so buttons with another key ignore it. The guard drops this
    // button's own event, including the answers of others that arrive while it is still
    // publishing; without it two buttons would answer each other without end.
    if (!_writingFlag && key == _eventKey) RestoreTimer();
}

void ButtonCoinsForAddByTimer::RestoreTimer() {
    int seconds = 0;
    if (Engine::Preferences::HasKey(SAVE_TIME_KEY)) {
        const std::string text = Engine::Preferences::GetString(SAVE_TIME_KEY);
        int64_t ticks = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
        // The whole text must be a number: "123x" parses as 123 but stops before the end, so it is
        // refused and the button counts as unlocked.
        if (error == std::errc() && end == text.data() + text.size()) {
            const double left = Engine::TimeSpan::FromTicks(ticks - Engine::DateTime::Now().Ticks()).TotalSeconds();
            // Part seconds are cut off: 29.9 seconds left count as 29, and 0.4 as 0, which unlocks
            // at once. A moment in the past also gives 0.
            seconds = left > 0.0 ? static_cast<int>(std::trunc(left)) : 0;
        } else {
            Engine::Log::Warning(std::string("ButtonCoinsForAddByTimer: the stored unlock moment is not a tick count: ") +
                                     text,
                                 this);
        }
    }
    RefreshTimer(seconds);
}

void ButtonCoinsForAddByTimer::RefreshTimer(int seconds) {
    _seconds = seconds;
    ShowTimer();
    // An earlier countdown must stop first, or two routines would both lower _seconds and the time
    // would run twice as fast.
    StopAllRoutines();
    WriteReadyFlag(_seconds <= 0);
    if (_seconds <= 0) {
        SetLockButton(false);
        return;
    }
    SetLockButton(true);
    StartRoutine(Countdown());
}

Engine::Routine ButtonCoinsForAddByTimer::Countdown() {
    while (_seconds > 0) {
        // The steps are game seconds while the stored moment is clock time, so the two can drift
        // apart until RestoreTimer next reads the moment.
        co_await Engine::WaitForGameSeconds{CountdownStepSeconds};
        --_seconds;
        ShowTimer();
    }
    SetLockButton(false);
    WriteReadyFlag(true);
}

void ButtonCoinsForAddByTimer::WriteReadyFlag(bool ready) {
    Engine::Preferences::SetInt(_eventKey, ready ? 1 : 0);
    // This save follows the unlock moment set in OnShowRewarded as well. A failure is logged and
    // the event still goes out.
    if (const Engine::FileResult saved = Engine::Preferences::Save(); !saved) {
        Engine::Log::Error("ButtonCoinsForAddByTimer: the preferences are not saved: " + saved.error, this);
    }
    _writingFlag = true;
    Core::EventsManager::Instance().Publish<std::string>(ContentApp::GameUIEvents::ChangeShopIndicator, _eventKey);
    _writingFlag = false;
}

void ButtonCoinsForAddByTimer::ShowTimer() const {
    UI::UniversalText* label = _timerLabel.Get();
    if (!label) return;
    const int seconds = std::max(_seconds, 0);
    // The form follows the configured lock time, not the seconds left, so it does not change
    // during a countdown: with a lock of 7200 seconds, 3725 left read "01:02:05".
    if (_lockButtonTime <= SecondsPerHour) {
        label->SetText(Engine::Format("{0:00}:{1:00}", seconds / 60 % 60, seconds % 60));
    } else {
        label->SetText(Engine::Format("{0:00}:{1:00}:{2:00}", seconds / SecondsPerHour, seconds / 60 % 60, seconds % 60));
    }
}

void ButtonCoinsForAddByTimer::SetLockButton(bool locked) {
    // _locked starts as false, so without _lockInitialised a first call with false would return
    // here and leave the styles as the scene had them.
    if (_locked == locked && _lockInitialised) return;
    _lockInitialised = true;
    _locked = locked;
    SetShown(_lockStyleAds, locked);
    SetShown(_lockStyleFree, locked);
    SetShown(_readySymbol, !locked);
    if (Engine::UI::Button* target = _button.Get()) target->SetInteractable(!locked);
}

void ButtonCoinsForAddByTimer::OnButtonClick() {
    if (_locked) return;
    if (!_freeReward) {
        ButtonCoinsForAdd::OnButtonClick();
        return;
    }
    // The free route skips the base class's checks for blocked ads, the price id and tokens.
    GrantCoins();
    OnShowRewarded(true);
}

void ButtonCoinsForAddByTimer::OnShowRewarded(bool success) {
    // A failed try starts the lock only when the scene asks for it; otherwise the button stays
    // ready.
    if (!success && !_updateTimerIfShowFail) return;
    const Engine::DateTime unlock = Engine::DateTime::Now().AddSeconds(_lockButtonTime);
    Engine::Preferences::SetString(SAVE_TIME_KEY, std::to_string(unlock.Ticks()));
    RefreshTimer(_lockButtonTime);
}

}  // namespace Tintora::Economy
