#pragma once
// What the mediation SDK reports of each paid impression, passed on by the ads network adapter
// (on the main loop) to whoever connects revenue elsewhere, such as the attribution SDK. Each ad
// format has its event; the events belong to the run.

#include <string>

#include "engine/EventSource.h"

namespace Tintora::Ads {

enum class AdRevenueFormat { Rewarded, Interstitial, Banner };

struct AdRevenuePaid {
    std::string adUnitIdentifier;
    std::string networkName;
    double revenue = 0.0;
    // The SDK's name of the format ("REWARDED", "INTER", "BANNER").
    std::string adFormat;
    std::string placement;
};

// The run's revenue-paid event of one ad format.
Engine::EventSource<const AdRevenuePaid&>& AdRevenuePaidEvent(AdRevenueFormat format);

}  // namespace Tintora::Ads
