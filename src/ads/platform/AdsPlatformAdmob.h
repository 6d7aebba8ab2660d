#pragma once
// The AdMob adapter as a build without the AdMob SDK has it: the stub adapter under AdMob's name.
// The unit ids and the parallel rewarded count are the template's data, kept for a build with
// the SDK; nothing here reads them.

#include <string>

#include "ads/platform/AdsPlatformStub.h"

namespace Tintora::Ads {

class AdsPlatformAdmob final : public AdsPlatformStub {
public:
    static constexpr const char* AdapterName = "Admob";
    static constexpr const char* MissingSdkWarning =
        "AdsPlatformADmob: Missed SDK_ADMOB in script defined symbols or not work in editor mode, or not works with "
        "this platform";
    static constexpr int DefaultRewardedAdsParallelCount = 2;

    AdsPlatformAdmob() : AdsPlatformStub(AdapterName, MissingSdkWarning) {}

    std::string _interstitialUnitID;
    std::string _rewardedUnitID;
    std::string _bannerUnitID;
    std::string _appOpenUnitID;
    int _rewardedAdsParallelCount = DefaultRewardedAdsParallelCount;
};

}  // namespace Tintora::Ads
