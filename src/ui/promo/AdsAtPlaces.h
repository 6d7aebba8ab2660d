#pragma once
// The promotions and ads that react to places the game reaches (core/contracts/PlaceEvents.h),
// each a component that listens while it is enabled, finds its service in the service locator
// when a place comes, and copes with its absence. The game keeps both for the whole run.
//
// PromoPlacementChecks asks the promo manager for the promotions of a place where promotions
// are checked (PromoCheckedPlaces); RewardBubblePause pauses the cycle of the rewarded-ad
// bubbles when a picture's completion begins, which needs the field to itself.

#include <array>

#include "core/constants/Constants.h"
#include "engine/Component.h"

namespace Tintora::UI {

// The places reached where promotions are checked.
inline constexpr std::array PromoCheckedPlaces{PLACE::Lobby, PLACE::EnterContent, PLACE::ContentPercent10};

class PromoPlacementChecks final : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlaceReached(PLACE place);
};

class RewardBubblePause final : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlaceReached(PLACE place);
};

}  // namespace Tintora::UI
