#pragma once
// What the framework asks of the ads service. Callers look it up under this interface and cope
// with its absence; the ads subsystem implements it.

#include "core/Constants.h"
#include "core/ServiceType.h"

namespace Tintora::Ads {

class IAdsManager {
    TINTORA_BINDABLE(Tintora::Ads::IAdsManager)
public:
    virtual ~IAdsManager() = default;
    // True while a full-screen ad is showing; a flag, read without side effects.
    virtual bool IsAdsShowedNow() const = 0;
    // Whether a banner is shown now; a flag.
    virtual bool IsBannerShowed() const = 0;
    // The place of the banner shown last.
    virtual PLACE GetCurrentBannerAdsPlace() const = 0;
    // Shows the banner of the place with its configured position and type, when banners are
    // enabled and one is ready; called while a banner shows, it lays it out again for the
    // current screen.
    virtual void ShowBanner(PLACE adsPlaceName) = 0;
};

}  // namespace Tintora::Ads
