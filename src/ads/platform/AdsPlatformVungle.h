#pragma once
// The Vungle adapter as a build without the Vungle SDK has it: the stub adapter under Vungle's
// name. The app id and unit lists are the template's data, kept for a build with the SDK;
// nothing here reads them.

#include <string>
#include <vector>

#include "ads/platform/AdsPlatformStub.h"

namespace Tintora::Ads {

class AdsPlatformVungle final : public AdsPlatformStub {
public:
    static constexpr const char* AdapterName = "Vungle";
    static constexpr const char* MissingSdkWarning =
        "VungleAdsPlatform: Missed SDK_VUNGLE_ADS in script defined symbols or not work in editor mode, or not works "
        "with this platform";

    struct PlatformConfig {
        std::string AppId;
        std::vector<std::string> InterstitialUnits;
        std::vector<std::string> RewardedUnits;
        std::vector<std::string> BannerUnits;
    };

    AdsPlatformVungle() : AdsPlatformStub(AdapterName, MissingSdkWarning) {}

    PlatformConfig _platformConfig;
};

}  // namespace Tintora::Ads
