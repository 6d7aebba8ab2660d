/*
 * Turns a reached place into a call on a promotion or bubble service. Both components subscribe to
 * the same event while enabled and filter the places themselves. They keep no state and look the
 * service up at each event, so one bound after enabling is still found.
 */
#include "ui/promo/AdsAtPlaces.h"

#include <algorithm>

#include "core/contracts/IPromoManager.h"
#include "core/contracts/IRewardBubbleService.h"
#include "core/contracts/PlaceEvents.h"
#include "core/events/EventsManager.h"
#include "core/services/ServiceLocator.h"

namespace Tintora::UI {

void PromoPlacementChecks::OnEnable() {
    Core::EventsManager::Instance().Subscribe<PLACE>(PlaceEvents::Reached, *this, &PromoPlacementChecks::OnPlaceReached);
}

void PromoPlacementChecks::OnDisable() {
    // Must name the same event, object and method as OnEnable, because no subscription id is kept
    // to remove it by.
    Core::EventsManager::Instance().UnSubscribe<PLACE>(PlaceEvents::Reached, *this, &PromoPlacementChecks::OnPlaceReached);
}

void PromoPlacementChecks::OnPlaceReached(PLACE place) {
    // PLACE::Lobby is in the list and goes on; PLACE::PatternCompleted is not and returns before
    // the locator is asked.
    if (std::ranges::find(PromoCheckedPlaces, place) == PromoCheckedPlaces.end()) return;
    if (auto* promos = Core::ServiceLocator::Get<Ads::IPromoManager>(true)) promos->CheckPromoPlacement(place);
}

void RewardBubblePause::OnEnable() {
    Core::EventsManager::Instance().Subscribe<PLACE>(PlaceEvents::Reached, *this, &RewardBubblePause::OnPlaceReached);
}

void RewardBubblePause::OnDisable() {
    Core::EventsManager::Instance().UnSubscribe<PLACE>(PlaceEvents::Reached, *this, &RewardBubblePause::OnPlaceReached);
}

void RewardBubblePause::OnPlaceReached(PLACE place) {
    if (place != PLACE::PatternCompleted) return;
    if (auto* bubbles = Core::ServiceLocator::Get<Ads::IRewardBubbleService>(true)) bubbles->PauseCycle();
}

}  // namespace Tintora::UI
