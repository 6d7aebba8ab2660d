/*
 * Unlocks boosters by comparing their rules with the number of completed pictures and the progress
 * of the open one. Opening a picture runs through the rules, unlocks what is due and picks one
 * rule to watch; progress events are then compared with that rule alone until it is reached. The
 * unlock itself is stored in the preferences, which outrank the rules from then on.
 */
#include "coloring/boosters/BoosterUnlockerHandler.h"

#include "core/constants/Constants.h"
#include "core/events/EventsManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/io/Preferences.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Booster {

void BoosterUnlockerHandler::Start() {
    ReadContentCompleted();
    auto& events = Core::EventsManager::Instance();
    events.Subscribe<float>(ProgressEvents::PlayScreenOpen, *this, &BoosterUnlockerHandler::OnPlayScreenOpen);
    events.Subscribe<float>(ProgressEvents::ProgressChanged, *this, &BoosterUnlockerHandler::OnProgressChanged);
    // Nothing is watched until a picture opens, so progress events before that have no effect.
    _checkBooster.reset();
}

void BoosterUnlockerHandler::OnDestroy() {
    auto& events = Core::EventsManager::Instance();
    events.UnSubscribe<float>(ProgressEvents::PlayScreenOpen, *this, &BoosterUnlockerHandler::OnPlayScreenOpen);
    events.UnSubscribe<float>(ProgressEvents::ProgressChanged, *this, &BoosterUnlockerHandler::OnProgressChanged);
}

void BoosterUnlockerHandler::ReadContentCompleted() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    const Economy::ICurrencyManager* currency = _currency.Get();
    // A snapshot taken at Start or at the first query; without a currency manager it becomes 0,
    // which also ends the unread state of -1.
    _contentCompleted = currency ? currency->GetCurrency(CURRENCY::ContentCompleted) : 0;
}

bool BoosterUnlockerHandler::CheckBoosterState(const BoosterLock& rule, float percent) {
    // A booster button may ask before this handler has started.
    if (_contentCompleted < 0) ReadContentCompleted();
    const std::string key = PreferenceKey(rule.BoosterID);
    if (Engine::Preferences::HasKey(key)) return false;
    // Both conditions must hold, and reaching a limit exactly is enough: a rule of 2 pictures and
    // 0.5 stays locked at 3 pictures and 0.4, and unlocks at 2 and 0.5.
    if (_contentCompleted < rule.ContentCompleted || percent < rule.LevelPercent) return true;
    // Stored before the popup and the event, so a listener that asks about this booster again
    // already finds it unlocked and does not set off a second unlock.
    Engine::Preferences::SetInt(key, 1);
    Engine::Preferences::Save();
    if (!rule.TutorialName.empty()) {
        if (auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>()) {
            popups->ShowPopupAsync(POPUP::PopupTutorial, UI::PopupShow::STACK, rule.TutorialName).Forget();
        }
    }
    _unlockBoosterEvent.Raise(rule.BoosterID);
    return false;
}

void BoosterUnlockerHandler::OnPlayScreenOpen(float percent) {
    _checkBooster.reset();
    for (size_t i = 0; i < _lockedBoosters.size(); ++i) {
        // A copy: an unlock handler may change the rules.
        const BoosterLock rule = _lockedBoosters[i];
        if (!CheckBoosterState(rule, percent) || _contentCompleted < rule.ContentCompleted) continue;
        // The strict comparison keeps the earlier rule on a tie: limits 0.6, 0.3, 0.3 leave index
        // 1 watched.
        if (!_checkBooster || rule.LevelPercent < _lockedBoosters[*_checkBooster].LevelPercent) _checkBooster = i;
    }
}

void BoosterUnlockerHandler::OnProgressChanged(float percent) {
    const BoosterLock* watched = CheckBooster();
    // Running all rules again unlocks the watched one and chooses its successor. With limits 0.3
    // and 0.6, progress 0.35 unlocks the first and moves the watch to the second.
    if (watched && percent >= watched->LevelPercent) OnPlayScreenOpen(percent);
}

const BoosterUnlockerHandler::BoosterLock* BoosterUnlockerHandler::CheckBooster() const {
    return _checkBooster && *_checkBooster < _lockedBoosters.size() ? &_lockedBoosters[*_checkBooster] : nullptr;
}

bool BoosterUnlockerHandler::IsBoosterLocked(const std::string& id, float percent) {
    for (const BoosterLock& rule : _lockedBoosters) {
        // The rule is copied because the check may raise the unlock event, whose handlers may
        // change the list.
        if (rule.BoosterID == id) return CheckBoosterState(BoosterLock(rule), percent);
    }
    return false;
}

const BoosterUnlockerHandler::BoosterLock* BoosterUnlockerHandler::GetBoosterLockData(const std::string& id) const {
    for (const BoosterLock& rule : _lockedBoosters) {
        // The pointer leads into _lockedBoosters and holds only until that list changes.
        if (rule.BoosterID == id) return &rule;
    }
    return nullptr;
}

bool BoosterUnlockerHandler::HasBoosterInLockList(const std::string& id) const {
    return GetBoosterLockData(id) != nullptr;
}

bool BoosterUnlockerHandler::IsBoosterUnlocked(const std::string& id) const {
    // Looks at the stored key alone, so a booster without a rule can be neither locked nor
    // unlocked by these queries.
    return Engine::Preferences::HasKey(PreferenceKey(id));
}

}  // namespace Tintora::Booster
