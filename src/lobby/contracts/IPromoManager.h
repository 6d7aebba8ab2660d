#pragma once
// What the lobby asks of the promotions service: a promo check at a place of the game. The ads
// and promotions subsystem implements it; callers look it up when they need it and do nothing
// without it.

#include "core/constants/Constants.h"
#include "core/services/ServiceType.h"

namespace Tintora::Ads {

class IPromoManager {
    TINTORA_BINDABLE(Tintora::Ads::IPromoManager)
public:
    virtual ~IPromoManager() = default;
    // Shows the promos (and the banner) configured for the place that may show now.
    virtual void CheckPromoPlacement(PLACE place) = 0;
};

}  // namespace Tintora::Ads
