#pragma once
// The one way a reward reaches the player: chests, daily and hourly bonuses, quests,
// achievements, rewarded ads, the offer wall and rate-us all grant through it. One Grant call
// credits each reward to the currency ledger (whose grant report carries the reason, the item and
// the place to analytics), shows the reward popup when the request asks for it, flies the icons
// of each reward from where it was won to its counter when the request says where, and requests
// a save of what was credited. Callers look the service up under this interface and cope with its
// absence.
//
//   Economy::RewardGrantRequest request{{{"Coins", 50}}, REASON::DailyBonus, PLACE::DailyBonus, "day3"};
//   request.showPopup = true;
//   grants->Grant(request);

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/constants/Constants.h"
#include "core/contracts/CurrencyReward.h"
#include "core/contracts/ICurrencyCounterWaitingData.h"
#include "core/services/ServiceType.h"
#include "engine/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Economy {

// Where the icons of a reward fly: from the object the reward was won on to the on-screen
// counter of its currency, which waits for them through its record.
struct RewardFlight {
    Engine::Ref<Engine::SceneObject> from;
    Engine::Ref<Engine::SceneObject> counter;
    std::shared_ptr<ICurrencyCounterWaitingData> counterRecord;
};

struct RewardGrantRequest {
    RewardGrantRequest(std::vector<CurrencyReward> granted, REASON why, PLACE where, std::string item)
        : rewards(std::move(granted)), reason(why), place(where), itemId(std::move(item)) {}

    std::vector<CurrencyReward> rewards;
    REASON reason;
    PLACE place;
    std::string itemId;
    // The reward popup (POPUP::BonusGetPopup) shows the rewards credited.
    bool showPopup = false;
    // flights[i] is where the icons of rewards[i] fly; a reward without one flies none.
    std::vector<RewardFlight> flights;
};

class IRewardGrant {
    TINTORA_BINDABLE(Tintora::Economy::IRewardGrant)
public:
    virtual ~IRewardGrant() = default;
    // Grants the request's rewards; answers how many were credited. A reward whose currency is
    // none or whose amount is not above 0 is logged and left out; without a ledger nothing is
    // credited (with a warning) and nothing is shown, flown or saved.
    virtual int Grant(const RewardGrantRequest& request) = 0;
};

}  // namespace Tintora::Economy
