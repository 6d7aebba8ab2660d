#pragma once
// An ads service whose full-screen ad and banner are shown and hidden by hand, for tests. Every
// ShowBanner call is kept in order.

#include <vector>

#include "core/contracts/IAdsManager.h"
#include "core/services/Service.h"

namespace Tintora::Ads {

class FakeAdsManager final : public Core::Service, public IAdsManager {
    TINTORA_LOCATOR_CLASS(Tintora::Ads::FakeAdsManager)
    TINTORA_SERVICE_BIND(IAdsManager)
public:
    bool IsAdsShowedNow() const override { return _adShowing; }
    void SetAdShowing(bool showing) { _adShowing = showing; }

    bool IsBannerShowed() const override { return _bannerShowing; }
    PLACE GetCurrentBannerAdsPlace() const override { return _bannerPlace; }
    // A banner is always ready here: it shows at once.
    void ShowBanner(PLACE adsPlaceName) override {
        _showBannerCalls.push_back(adsPlaceName);
        _bannerShowing = true;
        _bannerPlace = adsPlaceName;
    }
    // Sets the banner state without logging a call.
    void SetBanner(bool showing, PLACE place) {
        _bannerShowing = showing;
        _bannerPlace = place;
    }
    const std::vector<PLACE>& ShowBannerCalls() const { return _showBannerCalls; }

    std::optional<BannerOffsets> GetBannerOffsets() const override { return _bannerOffsets; }
    // Sets the offsets and raises RectChanged, as a banner shown or hidden does.
    void SetBannerOffsets(std::optional<BannerOffsets> offsets) {
        _bannerOffsets = std::move(offsets);
        RectChanged().Raise();
    }

private:
    std::vector<PLACE> _showBannerCalls;
    std::optional<BannerOffsets> _bannerOffsets;
    PLACE _bannerPlace{};
    bool _adShowing = false;
    bool _bannerShowing = false;
};

}  // namespace Tintora::Ads
