#pragma once
// Popups shown as a promotion. A PromoPopup keeps the PromoConfig of the promo that opened it
// (none when something else opened it); when it shows, it asks the promo manager again whether
// the promo may still show and closes itself when not. A SimplePromoPopup completes its promo
// when it closes after it was shown for it.

#include <any>
#include <optional>

#include "core/contracts/IPromoManager.h"
#include "ui/popups/Popup.h"

namespace Tintora::UI {

class PromoPopup : public Popup {
public:
    const std::optional<Ads::PromoConfig>& GetPromoConfig() const { return _promoConfig; }
    // Called by the promo manager before the popup shows.
    void SetPromoConfig(std::optional<Ads::PromoConfig> config) { _promoConfig = std::move(config); }

    void Show(const std::any& data) override;

protected:
    bool ShownForPromo() const { return _shownForPromo; }

private:
    std::optional<Ads::PromoConfig> _promoConfig;
    bool _shownForPromo = false;
};

class SimplePromoPopup : public PromoPopup {
public:
    void Close() override;

private:
    bool _completed = false;
};

}  // namespace Tintora::UI
