/*
 * Turns button clicks, enabling and idle time into CheckPromoPlacement calls on the promo manager.
 * Services are looked up when a component is enabled, and a trigger without a manager asks for
 * nothing. The idle trigger adds up frame time in Update and starts over after each request.
 */
#include "ads/promo/PromoPlaceTriggers.h"

#include "core/services/ServiceLocator.h"
#include "engine/LoopServices.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace Tintora::Ads {

void PromoPlaceButton::OnEnable() { _promoManager = Core::ServiceLocator::Get<IPromoManager>(); }

void PromoPlaceButton::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    if (_promoManager) _promoManager->CheckPromoPlacement(place);
}

void PromoPlaceOnEnable::OnEnable() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    if (IPromoManager* promos = _promoManager.Get()) promos->CheckPromoPlacement(place);
}

void PromoPlaceWithoutActions::OnEnable() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    _timer = 0.0f;
}

// A missing popups or ads service counts as nothing being shown.
bool PromoPlaceWithoutActions::IsPaused() const {
    const UI::IPopupsManager* popups = _popupsManager.Get();
    const IAdsManager* ads = _adsManager.Get();
    return (popups && popups->IsPopupShowing()) || (ads && ads->IsAdsShowedNow());
}

bool PromoPlaceWithoutActions::PlayerActs() const {
    const Engine::Input& input = OwnerLoop().UserInput();
    for (int button = 0; button < Engine::Input::MouseButtonCount; ++button) {
        if (input.GetMouseButton(button)) return true;
    }
    return input.AnyKey() || input.TouchCount() > 0;
}

void PromoPlaceWithoutActions::Update() {
    // Leaves _timer as it is, so counting resumes where it stopped once the popup or ad is gone.
    if (IsPaused()) return;
    if (PlayerActs()) {
        _timer = 0.0f;
        return;
    }
    // Unscaled time keeps the count running at real speed when the game's time scale changes.
    _timer += static_cast<float>(OwnerLoop().FrameTime().UnscaledDeltaTime());
    if (_timer < _seconds) return;
    // Restarting here makes the request repeat after every further _seconds of idleness.
    _timer = 0.0f;
    if (IPromoManager* promos = _promoManager.Get()) promos->CheckPromoPlacement(_place);
}

}  // namespace Tintora::Ads
