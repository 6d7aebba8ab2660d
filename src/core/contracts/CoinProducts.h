#pragma once
// The records of the coin price list: coin packs (currencies bought for coins), the coin prices
// of activities, the coins earned by repeated actions and the coins paid by rewarded ads per ad
// place. The coins service reads them from its configuration and hands them to the views.

#include <string>
#include <vector>

#include "core/contracts/CurrencyReward.h"
#include "engine/records/Record.h"

namespace Tintora::Economy {

// A coin pack: its goods, bought for its price in coins.
struct CoinProductsInfo {
    std::string id;
    int price = 0;
    std::vector<CurrencyReward> currencies;
    TINTORA_RECORD(CoinProductsInfo, id, price, currencies)
};

// The coin price of an activity (a picture's cost type, a booster, an ad reward id).
struct CoinActivitiesInfo {
    std::string id;
    int price = 0;
    TINTORA_RECORD(CoinActivitiesInfo, id, price)
};

// rewardCount coins, due every actionCount actions.
struct CoinRewardInfo {
    std::string id;
    int actionCount = 1;
    int rewardCount = 0;
    TINTORA_RECORD(CoinRewardInfo, id, actionCount, rewardCount)
};

// The coins a rewarded ad pays at one ad place (Name is the place's member name).
struct AdsCoins {
    std::string Name;
    std::vector<int> RewardCurrencyCount;
    std::string Reward;
    int MinutesInterval = 0;
    std::string CustomData;
    bool Enabled = true;
    TINTORA_RECORD(AdsCoins, Name, RewardCurrencyCount, Reward, MinutesInterval, CustomData, Enabled)
};

}  // namespace Tintora::Economy
