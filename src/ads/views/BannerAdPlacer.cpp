/*
 * OnEnable replaces the banner on screen with its own, and Hide, called directly or through
 * OnDisable, puts the earlier one back.
 */
#include "ads/views/BannerAdPlacer.h"

#include "ads/views/AdsViewServices.h"
#include "core/contracts/IAdsManager.h"

namespace Tintora::Ads {

void BannerAdPlacer::OnEnable() {
    _hided = false;
    IAdsManager* ads = Views::Ads();
    _adsManager = ads;
    if (!ads) return;
    _rememberedBanner = ads->IsBannerShowed();
    if (_rememberedBanner) {
        _rememberedBannerAdsPlace = ads->GetCurrentBannerAdsPlace();
        ads->HideBanners();
    }
    ads->ShowBanner(Place);
}

void BannerAdPlacer::Hide() {
    IAdsManager* ads = _adsManager.Get();
    if (_hided || !ads) return;
    _hided = true;
    ads->HideBanners();
    // A remembered banner of this same place is not shown again, as it would undo the hide above.
    if (_rememberedBanner && _rememberedBannerAdsPlace != Place) ads->ShowBanner(_rememberedBannerAdsPlace);
}

}  // namespace Tintora::Ads
