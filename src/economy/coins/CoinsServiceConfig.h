#pragma once
// The coin price list: whether coins are on, the coins earned by repeated actions, the coin
// prices of activities (pictures by cost type, boosters), the coin packs and the coins paid by
// rewarded ads per ad place.

#include <vector>

#include "core/contracts/CoinProducts.h"
#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Economy {

struct CoinsServiceConfig : Core::ServiceConfig {
    bool EnableCoinsServiceConfig = false;
    std::vector<CoinRewardInfo> CoinRewardInfos;
    std::vector<CoinActivitiesInfo> CoinActivitiesDictInfos;
    std::vector<CoinProductsInfo> CoinProductsDictInfos;
    std::vector<Economy::AdsCoins> AdsCoins;
    TINTORA_RECORD(CoinsServiceConfig, RemoteVarID, EnableCoinsServiceConfig, CoinRewardInfos, CoinActivitiesDictInfos,
                   CoinProductsDictInfos, AdsCoins)
};

}  // namespace Tintora::Economy
