#pragma once
// The timed bonuses: each configured code gives its currency amount once its period has passed
// since its last take. A new code is ready at once (its last take is set one period back). A
// timer ticks every real second: it raises a code's ready event once per period and the time
// left of every code. Takes grant through the reward-grant path and then exchange the granted
// currency when an exchange into a drop table is configured for it. Times are local, saved as
// "dd/MM/yyyy HH:mm:ss" with invariant digits.
//
// A code whose period is not at least one minute is refused at load with an error. A last take
// that lies after now (the clock was set back) counts as made now: the bonus is then locked for
// one period at most, and the setback grants nothing.

#include <map>
#include <string>
#include <string_view>

#include "core/save/ISaveService.h"
#include "core/services/ServiceWithConfig.h"
#include "economy/droptables/IDropTablesService.h"
#include "economy/timedbonus/HourlyBonusManagerConfig.h"
#include "economy/timedbonus/IHourlyBonusManager.h"
#include "engine/Routine.h"
#include "engine/time/DateTime.h"

namespace Tintora::Economy {

class HourlyBonusManager final : public Core::ServiceWithConfig<HourlyBonusManagerConfig>, public IHourlyBonusManager {
    TINTORA_LOCATOR_CLASS(Tintora::Economy::HourlyBonusManager)
    TINTORA_SERVICE_BIND(IHourlyBonusManager)
    TINTORA_INJECT_SERVICES(HourlyBonusManager, Core::ServiceWithConfig<HourlyBonusManagerConfig>,
                            TINTORA_INJECT_PRIVATE(_saveService), TINTORA_INJECT_PRIVATE(_dropTablesService))
public:
    static constexpr double TimerStepSeconds = 1.0;

    void Load() override;

    Engine::EventSource<std::string>& BonusReadyEvent() override { return _bonusReady; }
    Engine::EventSource<std::string>& BonusStartTakeEvent() override { return _bonusStartTake; }
    Engine::EventSource<std::string>& BonusTakenEvent() override { return _bonusTaken; }
    Engine::EventSource<std::string, Engine::TimeSpan>& TimerUpdatedEvent() override { return _timerUpdated; }

    const HourlyBonus* GetBonusConfig(std::string_view code) const override;
    bool IsBonusReady(std::string_view code) const override;
    Engine::TimeSpan GetTimer(std::string_view code) const override;
    void TakeBonus(PLACE placement, std::string_view code, Engine::Ref<Engine::SceneObject> from = {}) override;

    // The code's saved state; null for a code without one.
    const HourlyBonusSaveVO* SaveOf(std::string_view code) const;

private:
    void RefuseEmptyPeriods();
    void RegisterSaves();
    Engine::Routine TimerRoutine();
    void UpdateTimer();
    void StartTimer(const std::string& code);
    // The code's last take, never later than now; none for a code without a save object.
    std::optional<Engine::DateTime> LastTake(std::string_view code) const;
    // A last take after now is moved to now and saved; an unreadable one becomes the earliest date.
    void MendFutureTake(const std::string& code);
    void Grant(const HourlyBonus& bonus, PLACE placement, Engine::Ref<Engine::SceneObject> from);

    Engine::Ref<Core::ISaveService> _saveService;
    Engine::Ref<IDropTablesService> _dropTablesService;
    // Kept by reference by the save service: nodes of a map never move.
    std::map<std::string, HourlyBonusSaveVO, std::less<>> _saves;
    std::map<std::string, bool, std::less<>> lastBonusReadyInvoked;
    Engine::EventSource<std::string> _bonusReady;
    Engine::EventSource<std::string> _bonusStartTake;
    Engine::EventSource<std::string> _bonusTaken;
    Engine::EventSource<std::string, Engine::TimeSpan> _timerUpdated;
};

}  // namespace Tintora::Economy
