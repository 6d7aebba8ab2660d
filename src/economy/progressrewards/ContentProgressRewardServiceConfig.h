#pragma once
// The rewards along a picture's progress: the master switch, the VIP switch, the popup that shows
// a stage's chest, and one reward set per level type (the colouring screen picks one by the
// picture's difficulty), each a list of intermediate stages at rising thresholds and a final
// chest for the finished picture.

#include <string>
#include <vector>

#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Economy {

struct ProgressStageRewards {
    // The chest item given at this stage; only items of the group "Chest" open a drop table.
    std::string ItemId;
    std::string ItemGroup;
    // The chest is opened with its rewards applied; the popup only shows and flies them.
    bool CanCollectFree = true;
    int AdsMultiplier = 0;
    bool ShowInterstitialOnClose = false;
    bool ShowInterstitialOnStart = false;
    // The threshold in percent of the picture's progress.
    int ActuationPercentage = 0;
    TINTORA_RECORD(ProgressStageRewards, ItemId, ItemGroup, CanCollectFree, AdsMultiplier, ShowInterstitialOnClose,
                   ShowInterstitialOnStart, ActuationPercentage)
};

struct ProgressRewardSet {
    int ItemId = 0;
    // In bar order: thresholds rising strictly within 1 to 100 (others are refused at load).
    std::vector<ProgressStageRewards> Stages;
    // An empty ItemId: the set has no final chest.
    ProgressStageRewards FinalReward;
    bool AutoGiveFinalReward = true;
    bool ShowX2Button = false;
    TINTORA_RECORD(ProgressRewardSet, ItemId, Stages, FinalReward, AutoGiveFinalReward, ShowX2Button)
};

struct ContentProgressRewardServiceConfig : Core::ServiceConfig {
    bool EnableContentProgress = false;
    bool DisableIfVip = true;
    // The name of the POPUP that shows a stage's chest; empty or unknown keeps OpenReward.
    std::string RewardPopup;
    std::vector<ProgressRewardSet> ProgressRewards;
    bool IsLevelWithoutProgress = false;
    // The PLACE of an interstitial before a stage reward; empty: none.
    std::string InterstitialOnStart;
    TINTORA_RECORD(ContentProgressRewardServiceConfig, RemoteVarID, EnableContentProgress, DisableIfVip, RewardPopup,
                   ProgressRewards, IsLevelWithoutProgress, InterstitialOnStart)
};

}  // namespace Tintora::Economy
