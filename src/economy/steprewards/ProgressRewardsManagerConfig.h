#pragma once
// The step ladder's configuration and saved state: steps of rewards keyed by increasing step
// numbers, and the number of the last step taken.

#include <vector>

#include "core/contracts/CurrencyReward.h"
#include "core/services/ServiceConfig.h"
#include "economy/items/ItemReward.h"
#include "engine/records/Record.h"

namespace Tintora::Economy {

// One step of the ladder. Only its currency rewards are granted; its item rewards are carried in
// the configuration for views that show them.
struct ProgressRewards {
    int StepId = 0;
    std::vector<CurrencyReward> Rewards;
    std::vector<ItemReward> ItemRewards;
    TINTORA_RECORD(ProgressRewards, StepId, Rewards, ItemRewards)
};

struct ProgressRewardsManagerConfig : Core::ServiceConfig {
    // The steps, in increasing StepId order.
    std::vector<ProgressRewards> RewardsSteps;
    TINTORA_RECORD(ProgressRewardsManagerConfig, RemoteVarID, RewardsSteps)
};

struct ProgressRewardsSaveVO {
    static constexpr const char* SaveKey = "ProgressRewards";
    // The id of the last step taken; every step up to it counts as taken.
    int LastTakeStep = 0;
    TINTORA_RECORD(ProgressRewardsSaveVO, LastTakeStep)
};

// Where a progress value stands on the ladder: the steps around it (0 where there is none).
struct StepRewardProgress {
    int lastStep = 0;
    int currentStep = 0;
    int nextStep = 0;
};

}  // namespace Tintora::Economy
