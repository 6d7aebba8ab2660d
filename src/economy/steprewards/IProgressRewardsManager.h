#pragma once
// The step ladder as its views see it: the rewards and the state of a step, where a progress
// value stands between the steps, and the take of a step. A take does not check the step's
// state: the caller asks getStepState first.

#include "core/services/ServiceType.h"
#include "economy/steprewards/ProgressRewardsManagerConfig.h"
#include "engine/EventSource.h"

namespace Tintora::Economy {

class IProgressRewardsManager {
    TINTORA_BINDABLE(Tintora::Economy::IProgressRewardsManager)
public:
    enum class STEP_REWARD_STATE { Available = 0, Collected = 1, None = 2 };

    virtual ~IProgressRewardsManager() = default;

    // The step with that id; null when the ladder has none.
    virtual const ProgressRewards* getStepRewards(int stepId) const = 0;
    // None for a step the ladder does not have; Collected up to the last step taken.
    virtual STEP_REWARD_STATE getStepState(int stepId) const = 0;
    // The step before the first step above stepId and that step (both 0 past the last step).
    virtual StepRewardProgress getStepRewardsProgress(int stepId) const = 0;
    // Grants the step's currency rewards; every lower step counts as taken with it.
    virtual void TakeStepReward(int stepId) = 0;
    // After every take that granted.
    virtual Engine::EventSource<>& RewardsTaked() = 0;
};

}  // namespace Tintora::Economy
