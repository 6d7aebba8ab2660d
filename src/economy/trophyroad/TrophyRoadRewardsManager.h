#pragma once
// The monthly trophy road: each calendar month (local time) has its road of steps, "road_1" to
// "road_12". A step is reached when the balance of the progress currency is at least its id;
// its common and its VIP reward are taken separately, each track in road order. The month's
// progress is kept in the save under "TrophyRoadProgress" and starts anew at the first lookup
// in another month (a clock moved to another month starts it anew too, and lets the new
// month's rewards be taken again).
//
// A month without a road in the configuration has an empty road: its lookup is logged as an
// error once, every step reads None and a take only logs. A step taken a second time (its
// reward's flag set already) grants nothing and says why. The flags follow the road's length:
// a configuration whose road grew or shrank keeps the stored flags of the steps that stay.

#include <optional>
#include <string>
#include <vector>

#include "core/contracts/ICurrencyManager.h"
#include "core/save/ISaveService.h"
#include "core/services/ServiceWithConfig.h"
#include "economy/trophyroad/ITrophyRoadRewardsManager.h"
#include "economy/trophyroad/TrophyRoadRewardsManagerConfig.h"

namespace Tintora::Economy {

class TrophyRoadRewardsManager final : public Core::ServiceWithConfig<TrophyRoadRewardsManagerConfig>,
                                       public ITrophyRoadRewardsManager {
    TINTORA_LOCATOR_CLASS(Tintora::Economy::TrophyRoadRewardsManager)
    TINTORA_SERVICE_BIND(ITrophyRoadRewardsManager)
    TINTORA_INJECT_SERVICES(TrophyRoadRewardsManager, Core::ServiceWithConfig<TrophyRoadRewardsManagerConfig>,
                            TINTORA_INJECT_PRIVATE(_saveService), TINTORA_INJECT_PRIVATE(_currencyManager))
public:
    static constexpr const char* LogPrefix = "TrophyRoadRewardsManager: ";
    static constexpr const char* RoadIdPrefix = "road_";

    void Load() override;

    std::string GetCurrentRoadId() override;
    const std::vector<TrophyRewards>& GetRoadRewards() override;
    Engine::DateTime GetSeasonEndTime() const override;
    int GetLastTakenStepIndex() override;
    const std::optional<ExtraTrophyRoadRewards>& GetExtraReward() const override { return Config().ExtraRewardsSteps; }
    bool IsRewardTaked(int stepId, bool isVip) override;
    const TrophyRewards* getStepRewards(int stepId) override;
    STEP_REWARD_STATE getStepState(int stepId, bool isVip) override;
    TrophyRewards getNextStepRewards(int progress) override;
    TrophyRewards getPreviousStepRewards(int stepId) override;
    void TakeStepReward(int stepId, bool isVip) override;
    Engine::EventSource<>& RewardsTaked() override { return _rewardsTaked; }

    const TrophyRoadRewardsSaveVO& SaveVO() const { return _saveVO; }

private:
    static int CurrentMonth();
    const TrophyRoadConfig* FindRoad(const std::string& roadId) const;
    // Starts the month's progress: both tracks at 0 and a fresh entry per step of its road.
    void resetSeasonProgress(int month);
    // The position of the step on the month's road; none when the road has no such step.
    std::optional<size_t> StepIndex(int stepId);
    // The stored flags, one per step of the month's road (stored entries kept); true when they
    // had to be fitted.
    bool FitRewardsData();
    // Raises the track's last-taken id to the step (never lowers it) and sets the step's flag.
    void RecordTaken(size_t index, int stepId, bool isVip);
    int ProgressBalance() const;
    bool IsVip() const;

    Engine::Ref<Core::ISaveService> _saveService;
    Engine::Ref<ICurrencyManager> _currencyManager;
    TrophyRoadRewardsSaveVO _saveVO;
    Engine::EventSource<> _rewardsTaked;
    const std::vector<TrophyRewards> _noSteps;
    // The road id whose absence from the configuration was logged last.
    std::string _missingRoadLogged;
};

}  // namespace Tintora::Economy
