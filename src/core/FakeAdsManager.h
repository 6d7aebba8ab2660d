#pragma once
// An ads service whose full-screen ad is shown and hidden by hand, for tests.

#include "core/IAdsManager.h"
#include "core/Service.h"

namespace Tintora::Ads {

class FakeAdsManager final : public Core::Service, public IAdsManager {
    TINTORA_LOCATOR_CLASS(Tintora::Ads::FakeAdsManager)
    TINTORA_SERVICE_BIND(IAdsManager)
public:
    bool IsAdsShowedNow() const override { return _adShowing; }
    void SetAdShowing(bool showing) { _adShowing = showing; }

private:
    bool _adShowing = false;
};

}  // namespace Tintora::Ads
