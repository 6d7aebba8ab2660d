#pragma once
// Popups shown as a promotion. The promo manager hands a PromoPopup the PromoConfig of its promo
// before it shows (InitPromo); when it shows, and again when it comes back to the top of the
// stack, the popup asks the promo manager whether the promo may still show and closes itself
// when not. A popup opened by something else (a lobby button) has no promo config and shows as
// an ordinary popup. A SimplePromoPopup completes its promo on its ordinary close, also the
// close of a refusal; a forced close completes nothing.

#include <any>
#include <optional>

#include "core/contracts/IPromoManager.h"
#include "ui/popups/Popup.h"

namespace Tintora::UI {

class PromoPopup : public Popup {
public:
    static constexpr const char* RefusedShowMessage = "PromoPopup can't be shown cause promo can't be";
    static constexpr const char* RefusedUnHideMessage = "PromoPopup can't be unhided cause promo can't be shown";

    const std::optional<Ads::PromoConfig>& GetPromoConfig() const { return _promoConfig; }
    // Called by the promo manager before the popup shows; derived popups read the settings here.
    virtual void InitPromo(const Ads::PromoConfig& initialPromoConfig) { _promoConfig = initialPromoConfig; }

    void Show(const std::any& data) override;
    void UnHide() override;

protected:
    // The popup was shown for its promo (its promo may still show then).
    bool ShownForPromo() const { return _shownForPromo; }

private:
    // Whether the popup may show: always without a promo config, else when the promo manager
    // exists and lets the promo show.
    bool MayShow() const;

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
