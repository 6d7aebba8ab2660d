#pragma once
// The monthly trophy road as its views see it: the month's road, its end, the state of each
// step's common and VIP reward, and their takes. Every lookup goes through the month's road, so
// the first one in a new month starts the month's progress anew. A take does not check the
// step's state: the caller asks getStepState first.

#include <string>
#include <vector>

#include "core/services/ServiceType.h"
#include "economy/trophyroad/TrophyRoadRewardsManagerConfig.h"
#include "engine/EventSource.h"
#include "engine/time/DateTime.h"

namespace Tintora::Economy {

class ITrophyRoadRewardsManager {
    TINTORA_BINDABLE(Tintora::Economy::ITrophyRoadRewardsManager)
public:
    // Available: reached and not taken, but not the next of its track (or a VIP reward while
    // not VIP); CanCollect: the next reward of its track to take; None: not on the month's road.
    enum class STEP_REWARD_STATE { Available = 0, Collected = 1, CanCollect = 2, NotReached = 3, None = 4 };

    virtual ~ITrophyRoadRewardsManager() = default;

    // "road_" and the current month's number.
    virtual std::string GetCurrentRoadId() = 0;
    // The month's steps; empty when the month has no road.
    virtual const std::vector<TrophyRewards>& GetRoadRewards() = 0;
    // 00:00 of the last day of the current month, local time.
    virtual Engine::DateTime GetSeasonEndTime() const = 0;
    // The position on the month's road of the last step whose common reward was taken; -1 when none.
    virtual int GetLastTakenStepIndex() = 0;
    virtual const std::optional<ExtraTrophyRoadRewards>& GetExtraReward() const = 0;
    // Whether the step's VIP or common reward was taken; false for a step not on the road.
    virtual bool IsRewardTaked(int stepId, bool isVip) = 0;
    // The month's step with that id; null when the road has none.
    virtual const TrophyRewards* getStepRewards(int stepId) = 0;
    virtual STEP_REWARD_STATE getStepState(int stepId, bool isVip) = 0;
    // The first step whose id is at least progress; an empty step (id 0) when none.
    virtual TrophyRewards getNextStepRewards(int progress) = 0;
    // The last step whose id is below stepId; an empty step (id 0) when none.
    virtual TrophyRewards getPreviousStepRewards(int stepId) = 0;
    // Grants the step's VIP or common reward.
    virtual void TakeStepReward(int stepId, bool isVip) = 0;
    // After every take that granted.
    virtual Engine::EventSource<>& RewardsTaked() = 0;
};

}  // namespace Tintora::Economy
