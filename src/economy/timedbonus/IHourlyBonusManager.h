#pragma once
// The timed bonuses as their take buttons see them: a bonus by code, whether it is ready, the
// time left, the take, and the events of the per-second timer.

#include <string>
#include <string_view>

#include "core/constants/Constants.h"
#include "core/services/ServiceType.h"
#include "economy/timedbonus/HourlyBonusManagerConfig.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/time/TimeSpan.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Economy {

class IHourlyBonusManager {
    TINTORA_BINDABLE(Tintora::Economy::IHourlyBonusManager)
public:
    virtual ~IHourlyBonusManager() = default;

    // (code), once per period when the bonus becomes ready.
    virtual Engine::EventSource<std::string>& BonusReadyEvent() = 0;
    // (code), as a take starts, and once it is granted.
    virtual Engine::EventSource<std::string>& BonusStartTakeEvent() = 0;
    virtual Engine::EventSource<std::string>& BonusTakenEvent() = 0;
    // (code, time left), every second.
    virtual Engine::EventSource<std::string, Engine::TimeSpan>& TimerUpdatedEvent() = 0;

    // The first bonus of that code; null when none.
    virtual const HourlyBonus* GetBonusConfig(std::string_view code) const = 0;
    virtual bool IsBonusReady(std::string_view code) const = 0;
    // Zero when ready or unknown.
    virtual Engine::TimeSpan GetTimer(std::string_view code) const = 0;
    // Grants the bonus when it is ready and starts its next period; its icons fly from `from`
    // to the currency's counter when both are on screen.
    virtual void TakeBonus(PLACE placement, std::string_view code, Engine::Ref<Engine::SceneObject> from = {}) = 0;
};

}  // namespace Tintora::Economy
