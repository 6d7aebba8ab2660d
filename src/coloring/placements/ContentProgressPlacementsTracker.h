#pragma once
// Turns the open picture's colouring progress into ad and promo moments: each point names a
// progress (a fraction from 0 to 1) and what to show when the picture reaches it, an interstitial
// or a rewarded ad at a place through the ads service, or a promo by id through the promo
// manager. The first progress value after the component started only finds the next point above
// it; every later value fires at most that point, and then the pointer moves to the first point
// above the new progress, so points that one jump passes over are skipped. The ads service and
// the promo manager apply their own rules; without one of them a point shows nothing (logged).
// One tracker lives on each opened colouring screen. Main thread only.

#include <string>
#include <vector>

#include "core/contracts/IAdsManager.h"
#include "core/contracts/IPromoManager.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Tintora::Coloring {

class ContentProgressPlacementsTracker final : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(ContentProgressPlacementsTracker, Core::LocatorMarks,
                            TINTORA_INJECT_PRIVATE(_adsManager), TINTORA_INJECT_PRIVATE(_promoManager))
public:
    struct PercentToPlacePoint {
        float Progress = 0.0f;
        // "interstitial" / "Interstitial", "rewarded" / "Rewarded"; any other text is a promo.
        std::string Type;
        // The PLACE name of an ad point, the promo id of a promo point.
        std::string Place;
    };

    // The pointer before the first progress value, and once no point is left.
    static constexpr int NotPositioned = -1;
    static constexpr int NoPointLeft = -9;

    // ---- scene values ----
    bool _enabled = false;
    // Ordered by ascending Progress.
    std::vector<PercentToPlacePoint> PercentToPlace;

    void Start() override;
    void OnDestroy() override;

    void OnProgressChanged(float progress);
    int NextPoint() const { return _nextPoint; }

private:
    int FirstPointAbove(float progress) const;
    void Fire(const PercentToPlacePoint& point);
    void FireAd(const PercentToPlacePoint& point, bool interstitial);
    void FirePromo(const std::string& promoId);

    int _nextPoint = NotPositioned;
    Engine::Ref<Ads::IAdsManager> _adsManager;
    Engine::Ref<Ads::IPromoManager> _promoManager;
};

}  // namespace Tintora::Coloring
