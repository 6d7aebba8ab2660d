#pragma once
// What popups shown as promotions ask of the promo manager, and the promotion's configuration
// as they read it. The ads and promotions subsystem implements the manager; callers look it up
// under this interface and cope with its absence.

#include <string>

#include "core/services/ServiceType.h"

namespace Tintora::Ads {

struct PromoConfig {
    std::string ID;
    bool Enabled = true;
    // Address of the shop banner template; empty when the promo has none.
    std::string ShopPromoBanner;
    // Free text read by the promo's own popup or behaviour.
    std::string CustomSettings;
};

class IPromoManager {
    TINTORA_BINDABLE(Tintora::Ads::IPromoManager)
public:
    virtual ~IPromoManager() = default;
    // Counts a completion of the promo and stores its date.
    virtual void CompletePromo(const PromoConfig& config) = 0;
    // Whether the promo may show now.
    virtual bool IsPromoCanBeShowed(const PromoConfig& config) const = 0;
};

}  // namespace Tintora::Ads
