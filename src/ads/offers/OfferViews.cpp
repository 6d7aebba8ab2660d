/*
 * Connects scene objects to the offer service. The button asks the service to open the wall and
 * turns its note on when no offers are available or the wall reports an error. The banner
 * component sets its banner when enabled and again on every availability notice, while the promo
 * looks the service up at each query. All three treat a missing service as having no offers.
 */
#include "ads/offers/OfferViews.h"

#include "core/contracts/AnalyticsNames.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Tintora::Ads {

void ShowOffersWindowButton::Start() {
    ButtonClickListener::Start();
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
}

void ShowOffersWindowButton::OnButtonClick() {
    ButtonClickListener::OnButtonClick();
    if (Analytics::IAnalyticsManager* analytics = _analyticsManager.Get()) {
        analytics->CustomEvent(Analytics::Events::ButtonClick, 0, {{Analytics::Properties::ContentId, ClickContentId}});
    }
    IOfferService* offers = _offerService.Get();
    if (!offers || !offers->IsOfferAvailable()) {
        Engine::Log::Info(NoOffersMessage, this);
        ShowNoOffersNote();
    }
    if (!offers) return;
    // The wall may report its error after the button is gone, so the callback holds a handle and
    // does nothing once that no longer resolves.
    const Engine::Ref<ShowOffersWindowButton> self = this;
    offers->ShowOffersWindow(nullptr, nullptr, [self] {
        if (const ShowOffersWindowButton* button = self.Get()) button->ShowNoOffersNote();
    });
}

void ShowOffersWindowButton::ShowNoOffersNote() const {
    if (Engine::SceneObject* note = _noOffersNote.Get()) note->SetActive(true);
}

void OffersBannerDeactivator::OnEnable() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    // The event tells only of later changes, so the state at this moment is read directly.
    UpdateStatus();
    IOfferService* offers = _offerService.Get();
    // A nonzero id means a subscription is already held; a second one would overwrite the id
    // needed to cancel the first.
    if (!offers || _availableSubscription != 0) return;
    _availableSubscription = offers->Available().Subscribe([this] { UpdateStatus(); });
}

void OffersBannerDeactivator::OnDisable() { Unsubscribe(); }

void OffersBannerDeactivator::OnDestroy() { Unsubscribe(); }

// Both OnDisable and OnDestroy come here; the zeroed id turns the second call into a no-op.
void OffersBannerDeactivator::Unsubscribe() {
    if (_availableSubscription == 0) return;
    if (IOfferService* offers = _offerService.Get()) offers->Available().Unsubscribe(_availableSubscription);
    _availableSubscription = 0;
}

void OffersBannerDeactivator::UpdateStatus() {
    const IOfferService* offers = _offerService.Get();
    if (Engine::SceneObject* banner = _banner.Get()) banner->SetActive(offers && offers->IsOfferAvailable());
}

bool OfferCustomPromo::CanBeShowed() const {
    const IOfferService* offers = Core::ServiceLocator::Get<IOfferService>(true);
    return offers && offers->IsOfferAvailable();
}

}  // namespace Tintora::Ads
