#pragma once
// The trophy road's configuration and saved state: a road of steps for each month of the year,
// each step reached when the progress currency's balance is at least its id, with a common
// reward and a VIP reward taken separately; and the month's progress of both tracks.

#include <optional>
#include <string>
#include <vector>

#include "core/constants/Constants.h"
#include "core/contracts/CurrencyReward.h"
#include "core/services/ServiceConfig.h"
#include "economy/items/ItemReward.h"
#include "engine/records/Record.h"

namespace Tintora::Economy {

// One step of a road.
struct TrophyRewards {
    // The progress balance that reaches the step.
    int StepId = 0;
    // The common reward.
    std::vector<CurrencyReward> Rewards;
    // The VIP reward.
    std::vector<CurrencyReward> RewardsVip;
    TINTORA_RECORD(TrophyRewards, StepId, Rewards, RewardsVip)
};

// The road of one month.
struct TrophyRoadConfig {
    // "road_" and the month's number, 1 to 12, without a leading zero.
    std::string RoadId;
    // In increasing StepId order.
    std::vector<TrophyRewards> RewardsSteps;
    TINTORA_RECORD(TrophyRoadConfig, RoadId, RewardsSteps)
};

// An extra item reward at a step; carried for views that show it, granted by no take.
struct ExtraTrophyRoadRewards {
    int StepId = 0;
    Economy::ItemReward ItemReward;
    TINTORA_RECORD(ExtraTrophyRoadRewards, StepId, ItemReward)
};

struct TrophyRoadRewardsManagerConfig : Core::ServiceConfig {
    static constexpr CURRENCY DefaultProgressCurrency = CURRENCY::Level;

    // The balance that reaches the steps.
    CURRENCY ProgressCurrency = DefaultProgressCurrency;
    // The roads, one per month.
    std::vector<Economy::TrophyRoadConfig> TrophyRoadConfig;
    std::optional<ExtraTrophyRoadRewards> ExtraRewardsSteps;
    TINTORA_RECORD(TrophyRoadRewardsManagerConfig, RemoteVarID, ProgressCurrency, TrophyRoadConfig, ExtraRewardsSteps)
};

// What was taken of one step of the month's road.
struct TrophyRoadRewardData {
    bool IsCommonRewardTaked = false;
    bool IsVipRewardTaked = false;
    TINTORA_RECORD(TrophyRoadRewardData, IsCommonRewardTaked, IsVipRewardTaked)
};

struct TrophyRoadRewardsSaveVO {
    static constexpr const char* SaveKey = "TrophyRoadProgress";
    // The highest step id whose common reward was taken this month.
    int LastStepRewardTaken = 0;
    // The highest step id whose VIP reward was taken this month.
    int LastVipStepRewardTaken = 0;
    // The month (1 to 12) the progress belongs to; 0 before the first.
    int CurrentSeason = 0;
    // One entry per step of the month's road, in road order.
    std::vector<TrophyRoadRewardData> RewardsData;
    TINTORA_RECORD(TrophyRoadRewardsSaveVO, LastStepRewardTaken, LastVipStepRewardTaken, CurrentSeason, RewardsData)
};

}  // namespace Tintora::Economy
