#pragma once
// A promo's custom condition that lets it show once per calendar day: it reads the day mark that
// the promo popup's OneShowPerDayPromoTrigger writes when the popup goes (ui/promo/OneShowPerDay.h).
// Its template sets the promo id whose mark it reads.

#include <optional>
#include <string>

#include "core/contracts/IPromoManager.h"
#include "engine/Component.h"

namespace Tintora::Ads {

class OneShowPerDayPromoBehavior final : public Engine::Component, public IPromoCustomBehavior {
public:
    // Template setting.
    std::string _promoID;

    void InitPromo(const PromoConfig& initialPromoConfig) override { _promoConfig = initialPromoConfig; }
    bool CanBeShowed() const override;
    // Marks the promo shown today.
    static void PromoIsShowed(const std::string& promoID);

private:
    std::optional<PromoConfig> _promoConfig;
};

}  // namespace Tintora::Ads
