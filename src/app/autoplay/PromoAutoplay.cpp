/*
 * Clears promo popups one gesture at a time. Each Step looks up the current popup, waits while it
 * is opening, closing or was tapped lately, and otherwise lets TapAway choose a button, check that
 * it rests and tap it. The popup tapped last and the frame counter are kept between calls, so Step
 * counts its waits in calls.
 */
#include "app/autoplay/PromoAutoplay.h"

#include "app/autoplay/ScreenReach.h"
#include "core/services/ServiceLocator.h"
#include "economy/dailybonus/DailyBonusPopup.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/SceneObject.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/popups/PopupButtons.h"
#include "ui/promo/PromoPopup.h"

namespace Tintora::App {
namespace {

constexpr const char* CollectedMark = " (collected)";

Engine::UI::Button* ShownClaim(const Economy::DailyBonusPopup& daily) {
    for (const Engine::Ref<Engine::UI::Button>& button : {daily._claimButton, daily._doubleButtonClaim}) {
        if (button && button->GameObject().ActiveInHierarchy()) return button.Get();
    }
    return nullptr;
}

Engine::UI::Button* CloseButtonOf(const UI::Popup& popup) {
    auto* close = popup.GameObject().GetComponentInChildren<UI::ButtonCloseCurrent>();
    return close ? close->GameObject().GetComponent<Engine::UI::Button>() : nullptr;
}

}  // namespace

bool PromoAutoplay::Step(Engine::Loop& loop) {
    auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    auto* popup = popups ? popups->GetCurrentPopup<UI::PromoPopup>() : nullptr;
    if (!popup || !popup->GetPromoConfig()) return false;
    if (_input.Playing() || !popup->IsShowing() || popup->IsClosing()) return true;
    // The counter moves only for the popup already tapped. The first 119 counted calls return here
    // and the 120th goes on to another tap.
    if (_tapped.Get() == popup && ++_framesSinceTap < CloseFrames) return true;
    if (TapAway(loop, *popup)) {
        _tapped = popup;
        _framesSinceTap = 0;
    }
    return true;
}

bool PromoAutoplay::Rests(const Engine::UI::Button* button) {
    if (!button) return false;
    const Engine::Rect rect = ScreenRectOf(button->GameObject());
    // A changed rectangle sets the count to 0, so a button is at rest on the fourth look that
    // finds it in the same place.
    _restFrames = rect == _lastRect ? _restFrames + 1 : 0;
    _lastRect = rect;
    return _restFrames >= RestFrames;
}

bool PromoAutoplay::TapAway(Engine::Loop& loop, UI::PromoPopup& popup) {
    const std::string& id = popup.GetPromoConfig()->PromoID;
    auto* daily = dynamic_cast<Economy::DailyBonusPopup*>(&popup);
    Engine::UI::Button* button = daily ? ShownClaim(*daily) : CloseButtonOf(popup);
    // Rests runs first, also turning away a missing button, so no tap is tried on a moving one.
    if (!Rests(button) || !TapShownButton(_input, loop.Ui().Events(), button)) return false;
    const bool again = _tapped.Get() == &popup;
    Engine::Log::Info(std::string("Autoplay: ") + (daily ? "collecting" : "closing") + " the promo " + id +
                      (again ? ", again" : ""));
    // A repeated tap on the same popup adds no second entry to the summary.
    if (!again) _closed.push_back(daily ? id + CollectedMark : id);
    return true;
}

std::string PromoAutoplay::Summary() const {
    if (_closed.empty()) return "no promo";
    std::string list;
    for (const std::string& closed : _closed) list += (list.empty() ? "" : ", ") + closed;
    return "promos closed: " + list;
}

}  // namespace Tintora::App
