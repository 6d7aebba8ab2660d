#pragma once
// One show of a promo per calendar day. The day mark of a promo is kept in the preference store
// under "OnePromoPerDay_" + its id, as the decimal tick count (local time) of the moment from
// which it may show again: the local midnight after the day it was last shown.
//
// OneShowPerDayPromoTrigger sits on a promo popup's template and writes the mark whenever the
// popup it watches goes (an ordinary or a forced close); the promo's custom behaviour
// (ads/promo/behaviours) reads it.

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "ui/popups/Popup.h"

namespace Tintora::UI {

class OneShowPerDay final {
public:
    OneShowPerDay() = delete;

    static constexpr std::string_view SAVE_PREFIX = "OnePromoPerDay_";

    // True without a mark, else once the local time has reached it (a mark that is no number
    // counts as 0).
    static bool MayShowNow(std::string_view promoID);
    // Marks the promo shown today: it may show again from the next local midnight. The preference
    // store is written at once.
    static void PromoIsShowed(std::string_view promoID);

private:
    static std::string Key(std::string_view promoID);
};

class OneShowPerDayPromoTrigger final : public Engine::Component {
public:
    // Template settings.
    Engine::Ref<Popup> _promoPopup;
    std::string _promoID;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::SubscriptionId _closedSubscription = 0;
};

}  // namespace Tintora::UI
