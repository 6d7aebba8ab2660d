/*
 * Ties a button's visibility to the state of one promo. Init looks the promo up and keeps its
 * config; Refresh then decides visibility from it, called on enabling, on promo events and by the
 * countdown in Update.
 */
#include "ads/promo/banners/PromoBannerButton.h"

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/time/Time.h"
#include "engine/SceneObject.h"
#include "engine/time/DateTime.h"

namespace Tintora::Ads {

void PromoBannerButton::Start() {
    UI::ButtonClickListener::Start();
    // An Init call made before Start leaves PromoID set, so Init runs again here; the guard in
    // Listen keeps the subscriptions single.
    if (!PromoID.empty()) Init(PromoID);
}

void PromoBannerButton::Init(const std::string& initialPromoID) {
    PromoID = initialPromoID;
    _promoManager = Core::ServiceLocator::Get<IPromoManager>(true);
    promoConfig = _promoManager ? _promoManager->GetPromoConfigByID(PromoID) : std::nullopt;
    if (_promoManager && !promoConfig) {
        Engine::Log::Warning("PromoBannerButton: no promo " + PromoID + "; the button is hidden", this);
        GameObject().SetActive(false);
        return;
    }
    if (PromoTimerText* timer = PromoTimer.Get()) timer->Init(PromoID);
    // An inactive button isn't subscribed here; OnEnable does it once the button becomes active.
    if (IsActiveAndEnabled()) Listen();
    Refresh();
}

void PromoBannerButton::Refresh() {
    if (!_promoManager || !promoConfig) return;
    bool visible = _promoManager->IsPromoCanBeShowed(*promoConfig);
    if (CheckEmptyTime && visible) {
        // Strictly more than zero ticks must remain: a promo ending exactly now is hidden.
        visible = (_promoManager->GetPromoEndDate(*promoConfig) - Engine::DateTime::Now()).Ticks() > 0;
    }
    GameObject().SetActive(visible);
}

void PromoBannerButton::OnEnable() {
    if (!_promoManager) _promoManager = Core::ServiceLocator::Get<IPromoManager>(true);
    Listen();
    Refresh();
}

void PromoBannerButton::OnDisable() { StopListening(); }

void PromoBannerButton::Listen() {
    if (!_promoManager || _listenedTo) return;
    _listenedTo = _promoManager;
    _startedSubscription = _promoManager->PromoStarted().Subscribe([this](const PromoConfig&) { Refresh(); });
    _completedSubscription = _promoManager->PromoCompleted().Subscribe([this](const PromoConfig&) { Refresh(); });
}

void PromoBannerButton::StopListening() {
    if (!_listenedTo) return;
    // Unsubscribes from the manager that issued the ids, which _listenedTo remembers separately
    // from _promoManager, as Init assigns that one anew.
    _listenedTo->PromoStarted().Unsubscribe(_startedSubscription);
    _listenedTo->PromoCompleted().Unsubscribe(_completedSubscription);
    _listenedTo = nullptr;
}

void PromoBannerButton::Update() {
    if (!promoConfig || promoConfig->ActivePeriod <= 0) return;
    // The timer starts at 0, so the first frame that takes time refreshes. From 1.0, frames of 0.4
    // s give 0.6, 0.2 and -0.2, so the third one refreshes; the overshoot isn't carried over.
    updateTimer -= static_cast<float>(OwnerLoop().FrameTime().UnscaledDeltaTime());
    if (updateTimer >= 0.0f) return;
    updateTimer = RefreshSeconds;
    Refresh();
}

void PromoBannerButton::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    if (_promoManager && promoConfig) _promoManager->ShowPromo(promoConfig->PromoID);
}

}  // namespace Tintora::Ads
