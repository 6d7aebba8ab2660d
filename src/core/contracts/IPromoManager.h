#pragma once
// What the game's screens ask of the promo manager: a check of the promos of a place. The ads
// and promotions subsystem implements it; callers look it up and cope with its absence.

#include "core/constants/Constants.h"
#include "core/services/ServiceType.h"

namespace Tintora::Ads {

class IPromoManager {
    TINTORA_BINDABLE(Tintora::Ads::IPromoManager)
public:
    virtual ~IPromoManager() = default;
    // Shows the promos configured for the place that may show now, highest priority first, and
    // the place's banner; nothing when none applies.
    virtual void CheckPromoPlacement(PLACE place) = 0;
};

}  // namespace Tintora::Ads
