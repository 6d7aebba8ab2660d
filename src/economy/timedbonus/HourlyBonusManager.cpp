/*
 * Runs the timed bonuses from one saved time per code: the last take. Load drops unusable periods,
 * restores the saved times, makes a first update and starts the routine that repeats it. Each
 * update mends a bad saved time, announces a bonus that has become ready and then reports the time
 * left. A take checks readiness, restarts the period, grants the currency, asks for a save and
 * announces the take. The ready flags are not saved, so a bonus still waiting is announced again
 * after the next load.
 */
#include "economy/timedbonus/HourlyBonusManager.h"

#include <algorithm>
#include <cmath>

#include "core/constants/ConstantsConvert.h"
#include "core/constants/EnumNames.h"
#include "core/dates/DateUtils.h"
#include "economy/views/RewardFlight.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

namespace Tintora::Economy {
void HourlyBonusManager::Load() {
    Engine::Log::Info("HourlyBonusManager: Load", this);
    LoadServiceConfig();
    RefuseEmptyPeriods();
    RegisterSaves();
    // Needs the saves and flags set up above. Listeners that subscribe after this call have missed
    // its ready events and must ask GetTimer for the present state.
    UpdateTimer();
    StartRoutine(TimerRoutine());
    ServiceLoadingComplete();
}

void HourlyBonusManager::RefuseEmptyPeriods() {
    std::erase_if(MutableConfig().configs, [this](const HourlyBonus& bonus) {
        // A period of 0 would be ready at any moment, since zero minutes passed already satisfy
        // it. Dropping the entry before RegisterSaves also keeps it from getting a save object.
        if (bonus.BonusEveryMinutes >= 1) return false;
        Engine::Log::Error("HourlyBonusManager: the bonus " + bonus.Code +
                               " is refused: BonusEveryMinutes must be at least 1, not " +
                               std::to_string(bonus.BonusEveryMinutes),
                           this);
        return true;
    });
}

void HourlyBonusManager::RegisterSaves() {
    for (const HourlyBonus& bonus : Config().configs) {
        auto [entry, added] = _saves.try_emplace(bonus.Code);
        if (!added) continue;  // the first bonus of a code is its bonus
        HourlyBonusSaveVO& save = entry->second;
        if (_saveService) _saveService->RegisterAndLoad(HourlyBonusSaveVO::SaveKeyPrefix + bonus.Code, save);
        if (save.LastTakeBonusTime.empty()) {
            // With a period of 180 minutes the last take is set 180 minutes back, so the readiness
            // check passes at once. A code that already has a saved time keeps it.
            save.LastTakeBonusTime = Core::DateUtils::ToText(Engine::DateTime::Now().AddMinutes(-bonus.BonusEveryMinutes));
        }
        Engine::Log::Info("HourlyBonusManager LastTakeBonusTime " + save.LastTakeBonusTime, this);
        // Starts unannounced, so the first update raises the ready event for a bonus whose period
        // ran out while the game was closed.
        lastBonusReadyInvoked[bonus.Code] = false;
    }
}

Engine::Routine HourlyBonusManager::TimerRoutine() {
    while (true) {
        // The wait comes first because Load has just made an update itself.
        co_await Engine::WaitForRealSeconds{TimerStepSeconds};
        UpdateTimer();
    }
}

void HourlyBonusManager::UpdateTimer() {
    for (const HourlyBonus& bonus : Config().configs) {
        // Comes before the readiness check, so that the check and the time reported below work
        // from the mended time.
        MendFutureTake(bonus.Code);
        if (IsBonusReady(bonus.Code) && !lastBonusReadyInvoked[bonus.Code]) {
            // Set before the event is raised: a listener may take the bonus at once, and
            // StartTimer then clears the flag. Setting it afterwards would overwrite that and
            // silence the ready event of the next period.
            lastBonusReadyInvoked[bonus.Code] = true;
            _bonusReady.Raise(bonus.Code);
        }
        _timerUpdated.Raise(bonus.Code, GetTimer(bonus.Code));
    }
}

const HourlyBonus* HourlyBonusManager::GetBonusConfig(std::string_view code) const {
    const auto found = std::ranges::find(Config().configs, code, &HourlyBonus::Code);
    return found == Config().configs.end() ? nullptr : &*found;
}

const HourlyBonusSaveVO* HourlyBonusManager::SaveOf(std::string_view code) const {
    const auto found = _saves.find(code);
    return found == _saves.end() ? nullptr : &found->second;
}

std::optional<Engine::DateTime> HourlyBonusManager::LastTake(std::string_view code) const {
    const HourlyBonusSaveVO* save = SaveOf(code);
    if (!save) return std::nullopt;
    const Engine::DateTime now = Engine::DateTime::Now();
    if (save->LastTakeBonusTime.empty()) return now;
    Engine::DateTime last;
    Core::DateUtils::TryParse(save->LastTakeBonusTime, last);
    // A time after now is cut to now on each read, so a clock set back between two updates gives
    // no negative elapsed time.
    return std::min(last, now);
}

void HourlyBonusManager::MendFutureTake(const std::string& code) {
    const auto found = _saves.find(code);
    if (found == _saves.end() || found->second.LastTakeBonusTime.empty()) return;
    Engine::DateTime last;
    if (!Core::DateUtils::TryParse(found->second.LastTakeBonusTime, last)) {
        // Unreadable: the earliest date (the bonus is ready), written so that it is read once.
        found->second.LastTakeBonusTime = Core::DateUtils::ToText(Engine::DateTime::MinValue());
        return;
    }
    const Engine::DateTime now = Engine::DateTime::Now();
    if (!(now < last)) return;
    Engine::Log::Warning("HourlyBonusManager: the last take of " + code + " lies after now; it counts as made now", this);
    // The cut in LastTake alone would keep the bonus locked until the clock passed the old date.
    // With a take saved at 15:00, the clock set back to 12:00 and a period of 180 minutes, storing
    // 12:00 makes the bonus ready at 15:00 instead of 18:00.
    found->second.LastTakeBonusTime = Core::DateUtils::ToText(now);
    if (_saveService) _saveService->Save(false);
}

bool HourlyBonusManager::IsBonusReady(std::string_view code) const {
    const HourlyBonus* bonus = GetBonusConfig(code);
    const std::optional<Engine::DateTime> last = LastTake(code);
    if (!bonus || !last) return false;
    // Whole minutes are compared: after 179 minutes and 59 seconds the floor gives 179 and a
    // period of 180 is still locked; at 180 minutes it is ready.
    const double minutes = std::floor((Engine::DateTime::Now() - *last).TotalMinutes());
    return minutes >= bonus->BonusEveryMinutes;
}

Engine::TimeSpan HourlyBonusManager::GetTimer(std::string_view code) const {
    const HourlyBonus* bonus = GetBonusConfig(code);
    const std::optional<Engine::DateTime> last = LastTake(code);
    if (!bonus || !last) {
        Engine::Log::Error("HourlyBonusManager: no bonus with the code " + std::string(code), this);
        return Engine::TimeSpan::Zero();
    }
    // An overdue bonus would give a negative time below, so readiness is settled first and reads
    // as zero.
    if (IsBonusReady(code)) return Engine::TimeSpan::Zero();
    return last->AddMinutes(bonus->BonusEveryMinutes) - Engine::DateTime::Now();
}

void HourlyBonusManager::StartTimer(const std::string& code) {
    // Arms the ready event for the new period. The new time is set in memory here; TakeBonus asks
    // for the save once the grant is made.
    lastBonusReadyInvoked[code] = false;
    if (const auto found = _saves.find(code); found != _saves.end()) {
        found->second.LastTakeBonusTime = Core::DateUtils::ToText(Engine::DateTime::Now());
    }
}

void HourlyBonusManager::TakeBonus(PLACE placement, std::string_view code, Engine::Ref<Engine::SceneObject> from) {
    Engine::Log::Info(Engine::Format("HourlyBonusManager: TakeBonus {0}, {1}", EnumToString(placement), std::string(code)), this);
    const HourlyBonus* bonus = GetBonusConfig(code);
    if (!bonus || !IsBonusReady(code)) {
        Engine::Log::Info("HourlyBonusManager: Bonus is not ready", this);
        return;
    }
    const std::string taken = bonus->Code;
    _bonusStartTake.Raise(taken);
    // Restarted before the grant, so a second take of the same code made during the grant finds
    // the bonus locked.
    StartTimer(taken);
    Grant(*bonus, placement, std::move(from));
    if (_saveService) _saveService->Save(false);
    _bonusTaken.Raise(taken);
}

void HourlyBonusManager::Grant(const HourlyBonus& bonus, PLACE placement, Engine::Ref<Engine::SceneObject> from) {
    // The grant comes before the exchange, which works on the currency just given.
    GrantFlyingToCounter({bonus.BonusCurrencyID, bonus.BonusCurrencyValue}, REASON::HourlyBonus, placement, "",
                         std::move(from));
    // Only a currency configured for an exchange is exchanged; a plain currency is simply kept.
    const std::optional<CURRENCY> currency = ConstantsConvert::StringToCurrency(bonus.BonusCurrencyID);
    if (_dropTablesService && _dropTablesService->GetExchangeConfig(currency)) {
        _dropTablesService->ExchangeCurrency(currency);
    }
}

}  // namespace Tintora::Economy
