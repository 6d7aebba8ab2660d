#pragma once
// The icons of a reward that a service credits through the ledger itself (the step ladder, the
// trophy road): made ready before the credit, so that the counter of its currency holds back its
// shown balance from then on, and started after it, flying from the view the reward was won on
// to the counter, which counts up as they land. A reward without a counter on screen, or whose
// credit did not happen, flies nothing and holds nothing back.

#include <memory>
#include <string>

#include "core/contracts/CurrencyReward.h"
#include "core/contracts/ICurrencyCounterWaitingData.h"
#include "engine/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Economy {

class CreditedRewardFlight {
public:
    // Before the credit: the counter of the reward's currency starts waiting for the icons.
    CreditedRewardFlight(CurrencyReward reward, const std::string& waitReason, Engine::Ref<Engine::SceneObject> from);
    CreditedRewardFlight(CreditedRewardFlight&&) = default;
    CreditedRewardFlight& operator=(CreditedRewardFlight&&) = default;
    CreditedRewardFlight(const CreditedRewardFlight&) = delete;
    CreditedRewardFlight& operator=(const CreditedRewardFlight&) = delete;
    // A flight never started lets its counter go.
    ~CreditedRewardFlight();

    // After the credit: the icons fly when `credited`, else the counter stops waiting. Answers
    // whether icons fly.
    bool Start(bool credited);

private:
    CurrencyReward _reward;
    Engine::Ref<Engine::SceneObject> _from;
    Engine::Ref<Engine::SceneObject> _counterIcon;
    std::shared_ptr<ICurrencyCounterWaitingData> _record;
};

}  // namespace Tintora::Economy
