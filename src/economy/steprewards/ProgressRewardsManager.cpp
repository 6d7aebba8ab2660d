/*
 * Answers where a progress value stands among the configured steps and pays out a step's currency,
 * with the last step taken as its saved state. Load reads the configuration and then the save,
 * before the service reports itself loaded. A take passes its checks, leaves the grant and the
 * record to GrantStepRewards, and raises its event at the end.
 */
#include "economy/steprewards/ProgressRewardsManager.h"

#include <algorithm>
#include <string>

#include "economy/steprewards/StepRewardGrant.h"
#include "engine/Log.h"

namespace Tintora::Economy {

void ProgressRewardsManager::Load() {
    Engine::Log::Info(std::string(LogPrefix) + "Load", this);
    LoadServiceConfig();
    if (_saveService) _saveService->RegisterAndLoad(ProgressRewardsSaveVO::SaveKey, _saveVO);
    ServiceLoadingComplete();
}

const ProgressRewards* ProgressRewardsManager::getStepRewards(int stepId) const {
    const std::vector<ProgressRewards>& steps = Config().RewardsSteps;
    const auto found = std::ranges::find(steps, stepId, &ProgressRewards::StepId);
    return found == steps.end() ? nullptr : &*found;
}

IProgressRewardsManager::STEP_REWARD_STATE ProgressRewardsManager::getStepState(int stepId) const {
    if (!getStepRewards(stepId)) return STEP_REWARD_STATE::None;
    // Available does not mean reached: with 10 as the last step taken, step 15 is Available at any
    // progress, so the caller compares progress itself.
    return _saveVO.LastTakeStep >= stepId ? STEP_REWARD_STATE::Collected : STEP_REWARD_STATE::Available;
}

StepRewardProgress ProgressRewardsManager::getStepRewardsProgress(int stepId) const {
    StepRewardProgress progress;
    progress.currentStep = stepId;
    const std::vector<ProgressRewards>& steps = Config().RewardsSteps;
    // Relies on the steps being sorted by StepId. With steps 5 and 10, a progress of 5 or 7 gives
    // last 5 and next 10; 3 gives last 0 and next 5.
    const auto above = std::ranges::find_if(steps, [stepId](const ProgressRewards& step) { return step.StepId > stepId; });
    if (above == steps.end()) return progress;
    progress.nextStep = above->StepId;
    progress.lastStep = above == steps.begin() ? 0 : std::prev(above)->StepId;
    return progress;
}

void ProgressRewardsManager::TakeStepReward(int stepId) {
    const std::string step = std::to_string(stepId);
    Engine::Log::Info(std::string(LogPrefix) + "TakeBonus " + step, this);
    if (_saveVO.LastTakeStep >= stepId) {
        Engine::Log::Info(std::string(LogPrefix) + "rewards already received, step " + step, this);
        return;
    }
    const ProgressRewards* rewards = getStepRewards(stepId);
    if (!rewards) {
        Engine::Log::Info(std::string(LogPrefix) + "no rewards at step " + step, this);
        return;
    }
    ICurrencyManager* ledger = _currencyManager.Get();
    if (!ledger) {
        Engine::Log::Error(std::string(LogPrefix) + "no currency ledger: step " + step + " is not taken", this);
        return;
    }
    // The callback runs inside this call, so listeners of the event below already find the step
    // Collected.
    GrantStepRewards(*ledger, _saveService.Get(), rewards->Rewards, stepId, [this, stepId] { _saveVO.LastTakeStep = stepId; });
    _rewardsTaked.Raise();
}

}  // namespace Tintora::Economy
