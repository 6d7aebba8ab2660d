/*
 * Stores for each promo the moment from which it may show again, and compares that with the local
 * clock. The trigger links a popup's close event to the writing of this mark, and its subscription
 * id tells whether the link exists.
 */
#include "ui/promo/OneShowPerDay.h"

#include "core/dates/DateTimeFormat.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "engine/time/DateTime.h"

namespace Tintora::UI {

std::string OneShowPerDay::Key(std::string_view promoID) { return std::string(SAVE_PREFIX) + std::string(promoID); }

bool OneShowPerDay::MayShowNow(std::string_view promoID) {
    const std::string key = Key(promoID);
    if (!Engine::Preferences::HasKey(key)) return true;
    const int64_t from = Core::DateTimeFormat::ReadInteger(Engine::Preferences::GetString(key)).value_or(0);
    return Engine::DateTime::Now().Ticks() >= from;
}

void OneShowPerDay::PromoIsShowed(std::string_view promoID) {
    // Shown on 5 March at 22:30, the promo gets 6 March 22:30 from the addition, and Date() cuts
    // that to 6 March 00:00, which is 90 minutes away rather than 24 hours.
    const Engine::DateTime nextDay = Engine::DateTime::Now().AddHours(24).Date();
    Engine::Preferences::SetString(Key(promoID), std::to_string(nextDay.Ticks()));
    if (const Engine::FileResult written = Engine::Preferences::Save(); !written) {
        Engine::Log::Error("OneShowPerDay: the day mark of the promo " + std::string(promoID) +
                           " could not be written: " + written.error);
    }
}

void OneShowPerDayPromoTrigger::OnEnable() {
    Popup* popup = _promoPopup.Get();
    if (!popup || _closedSubscription != 0) return;
    // The id is copied into the callback, so a change of _promoID after this has no effect until
    // the component subscribes anew.
    _closedSubscription = popup->PopupClosedEvent().Subscribe([id = _promoID](Popup&) { OneShowPerDay::PromoIsShowed(id); });
}

void OneShowPerDayPromoTrigger::OnDisable() {
    if (Popup* popup = _promoPopup.Get(); popup && _closedSubscription != 0) {
        popup->PopupClosedEvent().Unsubscribe(_closedSubscription);
    }
    // Cleared even when the popup is already gone; otherwise the guard in OnEnable would block the
    // next subscription.
    _closedSubscription = 0;
}

}  // namespace Tintora::UI
