#include "ui/promo/PromoPopup.h"

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"

namespace Tintora::UI {

void PromoPopup::Show(const std::any& data) {
    if (_promoConfig) {
        const Ads::IPromoManager* promos = Core::ServiceLocator::Get<Ads::IPromoManager>(true);
        if (promos && !promos->IsPromoCanBeShowed(*_promoConfig)) {
            Engine::Log::Info("PromoPopup: the promo " + _promoConfig->ID + " may not show any more, closing", this);
            Close();
            return;
        }
    }
    Popup::Show(data);
    _shownForPromo = _promoConfig.has_value();
}

void SimplePromoPopup::Close() {
    if (ShownForPromo() && !_completed) {
        _completed = true;
        if (Ads::IPromoManager* promos = Core::ServiceLocator::Get<Ads::IPromoManager>()) {
            promos->CompletePromo(*GetPromoConfig());
        }
    }
    PromoPopup::Close();
}

}  // namespace Tintora::UI
