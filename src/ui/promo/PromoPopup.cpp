/*
 * Puts the promo manager's answer in front of the base popup's Show and UnHide. The answer is
 * asked for anew at both points, since it may change while the popup is covered.
 */
#include "ui/promo/PromoPopup.h"

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"

namespace Tintora::UI {

bool PromoPopup::MayShow() const {
    if (!_promoConfig) return true;
    const Ads::IPromoManager* promos = Core::ServiceLocator::Get<Ads::IPromoManager>();
    return promos && promos->IsPromoCanBeShowed(*_promoConfig);
}

void PromoPopup::Show(const std::any& data) {
    if (!MayShow()) {
        Engine::Log::Info(RefusedShowMessage, this);
        // Returns without reaching Popup::Show, so a refused popup never hands its data on.
        Close();
        return;
    }
    Popup::Show(data);
    _shownForPromo = _promoConfig.has_value();
}

void PromoPopup::UnHide() {
    if (!MayShow()) {
        Engine::Log::Info(RefusedUnHideMessage, this);
        Close();
        return;
    }
    Popup::UnHide();
}

void SimplePromoPopup::Close() {
    if (GetPromoConfig() && !_completed) {
        // Set before the call, so a Close that comes back in from CompletePromo, or a later one,
        // doesn't complete the promo twice.
        _completed = true;
        if (Ads::IPromoManager* promos = Core::ServiceLocator::Get<Ads::IPromoManager>(true)) {
            promos->CompletePromo(*GetPromoConfig());
        }
    }
    PromoPopup::Close();
}

}  // namespace Tintora::UI
