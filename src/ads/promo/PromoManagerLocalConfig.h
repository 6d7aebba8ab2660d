#pragma once
// The promo manager's configuration: every promo of the game and how placement checks run.

#include <string>
#include <vector>

#include "core/contracts/IPromoManager.h"
#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Ads {

struct PromoManagerLocalConfig : Core::ServiceConfig {
    // The promo id that stands for an interstitial ad in the queue of a check.
    std::string ShowAdsPromoID = "interstitial";
    // Every check also shows the ads banner of its place when one is ready.
    bool CheckAdsBannerOnPlaces = true;
    // At most this many promos are shown from one check.
    int MaxPromoShowCount = 3;
    // Returning after more seconds than this away checks PLACE::Expand.
    double MinSecondsInPauseForExpandPlacement = 60.0;
    // Every promo; their order breaks ties of priority.
    std::vector<PromoConfig> PromoConfigs;
    TINTORA_RECORD(PromoManagerLocalConfig, RemoteVarID, ShowAdsPromoID, CheckAdsBannerOnPlaces, MaxPromoShowCount,
                   MinSecondsInPauseForExpandPlacement, PromoConfigs)
};

}  // namespace Tintora::Ads
