/*
 * Listens for progress values from Start to OnDestroy and keeps _nextPoint on the one point that
 * may fire next. OnProgressChanged places that index, compares the progress with its point, and
 * hands a reached point to Fire, which chooses between an ad and a promo. The index moves on
 * whether or not anything was shown, so a point that could not be shown is not tried again at the
 * next value.
 */
#include "coloring/placements/ContentProgressPlacementsTracker.h"

#include <string_view>

#include "core/constants/Constants.h"
#include "core/constants/ConstantsConvert.h"
#include "core/events/EventsManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"

namespace Tintora::Coloring {
namespace {

constexpr std::string_view InterstitialTypes[] = {"interstitial", "Interstitial"};
constexpr std::string_view RewardedTypes[] = {"Rewarded", "rewarded"};

bool IsOneOf(const std::string& type, const std::string_view (&names)[2]) {
    return type == names[0] || type == names[1];
}

}  // namespace

void ContentProgressPlacementsTracker::Start() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    Core::EventsManager::Instance().Subscribe<float>(ProgressEvents::ProgressChanged, *this,
                                                     &ContentProgressPlacementsTracker::OnProgressChanged);
}

void ContentProgressPlacementsTracker::OnDestroy() {
    Core::EventsManager::Instance().UnSubscribe<float>(ProgressEvents::ProgressChanged, *this,
                                                       &ContentProgressPlacementsTracker::OnProgressChanged);
}

void ContentProgressPlacementsTracker::OnProgressChanged(float progress) {
    // While disabled the index does not move. NoPointLeft is final for this component: neither a
    // lower progress nor points added later bring it back.
    if (!_enabled || _nextPoint == NoPointLeft) return;
    if (_nextPoint != NotPositioned) {
        // The list is public and may have become shorter since the index was found.
        if (_nextPoint >= static_cast<int>(PercentToPlace.size())) {
            _nextPoint = NoPointLeft;
            return;
        }
        // A copy: what the point shows may change the list.
        const PercentToPlacePoint point = PercentToPlace[static_cast<size_t>(_nextPoint)];
        if (progress < point.Progress) return;
        // With points at 0.25, 0.5 and 0.75, a first value of 0.3 sets the index to 1 without
        // firing. A next value of 0.8 fires the point at 0.5, then finds none above 0.8, so the
        // point at 0.75 is skipped.
        Fire(point);
    }
    _nextPoint = FirstPointAbove(progress);
}

int ContentProgressPlacementsTracker::FirstPointAbove(float progress) const {
    for (size_t i = 0; i < PercentToPlace.size(); ++i) {
        // The comparison is strict, so a point equal to the current progress counts as passed.
        // Otherwise the point just fired at exactly 0.5 would be found again and fire at the next
        // value. The first match is the nearest one only because the list is in ascending order.
        if (PercentToPlace[i].Progress > progress) return static_cast<int>(i);
    }
    return NoPointLeft;
}

void ContentProgressPlacementsTracker::Fire(const PercentToPlacePoint& point) {
    if (point.Place.empty()) return;
    const bool interstitial = IsOneOf(point.Type, InterstitialTypes);
    if (interstitial || IsOneOf(point.Type, RewardedTypes)) {
        FireAd(point, interstitial);
    } else {
        FirePromo(point.Place);
    }
}

void ContentProgressPlacementsTracker::FireAd(const PercentToPlacePoint& point, bool interstitial) {
    const PLACE place = ConstantsConvert::StringToPlace(point.Place);
    // The value 0 is taken as a name that matches no place.
    if (static_cast<int>(place) == 0) {
        Engine::Log::Error("ContentProgressPlacementsTracker: Can't find PLACE " + point.Place, this);
        return;
    }
    Ads::IAdsManager* ads = _adsManager.Get();
    if (!ads) {
        Engine::Log::Info("ContentProgressPlacementsTracker: no ads service; the ad at " + point.Place + " is not shown");
        return;
    }
    if (interstitial) {
        ads->ShowInterstitial(place, nullptr, nullptr);
    } else {
        ads->ShowRewarded(place, "", nullptr, nullptr);
    }
}

void ContentProgressPlacementsTracker::FirePromo(const std::string& promoId) {
    Ads::IPromoManager* promos = _promoManager.Get();
    if (!promos) {
        Engine::Log::Info("ContentProgressPlacementsTracker: no promo manager; the promo " + promoId +
                          " can't be shown");
        return;
    }
    const std::optional<Ads::PromoConfig> config = promos->GetPromoConfigByID(promoId);
    if (!config) {
        Engine::Log::Error("ContentProgressPlacementsTracker: Can't find PROMO " + promoId, this);
        return;
    }
    // A promo that may not be shown now is dropped without a log entry.
    if (promos->IsPromoCanBeShowed(*config)) promos->ShowPromo(*config);
}

}  // namespace Tintora::Coloring
