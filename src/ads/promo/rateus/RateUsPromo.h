#pragma once
// Rate-us asks for a store rating at most once per app version. Its state is one preference,
// "rateuslastversion": the app version at which the player rated or declined. RateUsPromo is the
// rate-us promo's custom condition: the promo may show while that preference is absent or names
// another version than the running one.

#include <optional>

#include "core/contracts/IPromoManager.h"
#include "engine/Component.h"

namespace Tintora::Ads {

class RateUsPromo final : public Engine::Component, public IPromoCustomBehavior {
public:
    static constexpr const char* LAST_VERSION = "rateuslastversion";

    void InitPromo(const PromoConfig& initialPromoConfig) override { _promoConfig = initialPromoConfig; }
    bool CanBeShowed() const override { return VersionNotAnswered(); }

    // No answer was recorded for the running app version.
    static bool VersionNotAnswered();
    // Records the running app version as answered; the preference store is written at once.
    static void RecordVersion();

private:
    std::optional<PromoConfig> _promoConfig;
};

}  // namespace Tintora::Ads
