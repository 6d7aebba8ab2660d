#pragma once
// The reward bubbles' configuration: every bubble the game knows, with when and how long it shows,
// and the switches of the whole feature. The order of BubblesData is the order of the regular
// sequence and of the priority scan.

#include <string>
#include <vector>

#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Ads {

struct BubbleData {
    // A bound on one balance; Currency names a CURRENCY member.
    struct CurrencyValue {
        std::string Currency;
        int Value = 0;
        TINTORA_RECORD(CurrencyValue, Currency, Value)
    };

    static constexpr float DefaultShowTime = 10.0f;

    // The identity: key of the "shown" flag, the name FirstShowBubbles lists, and the view's
    // name when RewardObject is empty.
    std::string RewardName;
    std::string RewardObject;
    bool Enabled = false;
    bool UsedInCycle = false;
    // Shown at most once until the app session number changes.
    bool OneTimeInSession = false;
    // In the regular sequence, a bubble without an ad gives its turn to the next ready one.
    bool SkipIfNotReady = false;
    // Counts as ready without asking the ads service.
    bool ShowIfNotReady = false;
    float BubbleShowTime = DefaultShowTime;
    // 0: a regular bubble; k > 0: a priority bubble considered every k-th show.
    int SequenceOrder = 0;
    // The chance a priority bubble is taken on its turn; 1 or more: always.
    float ShowChance = 0.0f;
    std::vector<CurrencyValue> MinCurrency;
    std::vector<CurrencyValue> MaxCurrency;
    TINTORA_RECORD(BubbleData, RewardName, RewardObject, Enabled, UsedInCycle, OneTimeInSession, SkipIfNotReady,
                   ShowIfNotReady, BubbleShowTime, SequenceOrder, ShowChance, MinCurrency, MaxCurrency)
};

struct RewardBubbleServiceConfig : Core::ServiceConfig {
    static constexpr float DefaultStartDelay = 60.0f;
    static constexpr float DefaultDelayBetweenBubbleCalls = 10.0f;

    bool EnableBubbleServiceConfig = false;
    // Before the first bubble of a screen; 0 or less: DelayBetweenBubbleCalls.
    float StartDelay = DefaultStartDelay;
    // The gap after a bubble's show time before the next pick.
    float DelayBetweenBubbleCalls = DefaultDelayBetweenBubbleCalls;
    bool HideIfRewardedAdsBlocked = false;
    bool DisableIfVip = false;
    std::vector<BubbleData> BubblesData;
    // RewardNames shown first on a screen, in this order.
    std::vector<std::string> FirstShowBubbles;
    TINTORA_RECORD(RewardBubbleServiceConfig, RemoteVarID, EnableBubbleServiceConfig, StartDelay,
                   DelayBetweenBubbleCalls, HideIfRewardedAdsBlocked, DisableIfVip, BubblesData, FirstShowBubbles)
};

}  // namespace Tintora::Ads
