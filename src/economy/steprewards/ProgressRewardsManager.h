#pragma once
// The step ladder: steps of currency rewards taken once each, in increasing step order. The
// number of the last step taken is kept in the save under "ProgressRewards"; taking a step
// counts every lower step as taken with it (only the step taken grants).

#include "core/contracts/ICurrencyManager.h"
#include "core/save/ISaveService.h"
#include "core/services/ServiceWithConfig.h"
#include "economy/steprewards/IProgressRewardsManager.h"
#include "economy/steprewards/ProgressRewardsManagerConfig.h"

namespace Tintora::Economy {

class ProgressRewardsManager final : public Core::ServiceWithConfig<ProgressRewardsManagerConfig>,
                                     public IProgressRewardsManager {
    TINTORA_LOCATOR_CLASS(Tintora::Economy::ProgressRewardsManager)
    TINTORA_SERVICE_BIND(IProgressRewardsManager)
    TINTORA_INJECT_SERVICES(ProgressRewardsManager, Core::ServiceWithConfig<ProgressRewardsManagerConfig>,
                            TINTORA_INJECT_PRIVATE(_saveService), TINTORA_INJECT_PRIVATE(_currencyManager))
public:
    static constexpr const char* LogPrefix = "ProgressRewardsManager: ";

    void Load() override;

    const ProgressRewards* getStepRewards(int stepId) const override;
    STEP_REWARD_STATE getStepState(int stepId) const override;
    StepRewardProgress getStepRewardsProgress(int stepId) const override;
    void TakeStepReward(int stepId) override;
    Engine::EventSource<>& RewardsTaked() override { return _rewardsTaked; }

    const ProgressRewardsSaveVO& SaveVO() const { return _saveVO; }

private:
    Engine::Ref<Core::ISaveService> _saveService;
    Engine::Ref<ICurrencyManager> _currencyManager;
    ProgressRewardsSaveVO _saveVO;
    Engine::EventSource<> _rewardsTaked;
};

}  // namespace Tintora::Economy
