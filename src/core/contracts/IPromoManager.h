#pragma once
// What the game's screens and the popups shown as promotions ask of the promo manager, and the
// promotion's configuration as they read it. The ads and promotions subsystem implements the
// manager; callers look it up under this interface and cope with its absence.

#include <optional>
#include <string>
#include <vector>

#include "core/constants/Constants.h"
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
    // Shows the promos configured for the place that may show now, highest priority first, and
    // the place's banner; nothing when none applies.
    virtual void CheckPromoPlacement(PLACE place) = 0;
    // Counts a completion of the promo and stores its date.
    virtual void CompletePromo(const PromoConfig& config) = 0;
    // The promos with a shop banner that may show now, highest priority first.
    virtual std::vector<PromoConfig> GetAllPromoShopBanners() const = 0;
    // The promo of that id; none when there is none.
    virtual std::optional<PromoConfig> GetPromoConfigByID(const std::string& id) const = 0;
    // Whether the promo may show now.
    virtual bool IsPromoCanBeShowed(const PromoConfig& config) const = 0;
    // Shows the promo's popup or behaviour.
    virtual void ShowPromo(const PromoConfig& config) = 0;
};

// A promo banner's view: it takes the promo's config right after its template was made.
class IPromoView {
public:
    virtual ~IPromoView() = default;
    virtual void Init(const PromoConfig& config) = 0;
};

}  // namespace Tintora::Ads
