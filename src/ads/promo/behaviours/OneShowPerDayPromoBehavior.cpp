/*
 * Forwards both calls to UI::OneShowPerDay, asking about _promoID but marking whichever id the
 * caller passes in.
 */
#include "ads/promo/behaviours/OneShowPerDayPromoBehavior.h"

#include "ui/promo/OneShowPerDay.h"

namespace Tintora::Ads {

bool OneShowPerDayPromoBehavior::CanBeShowed() const { return UI::OneShowPerDay::MayShowNow(_promoID); }

void OneShowPerDayPromoBehavior::PromoIsShowed(const std::string& promoID) { UI::OneShowPerDay::PromoIsShowed(promoID); }

}  // namespace Tintora::Ads
