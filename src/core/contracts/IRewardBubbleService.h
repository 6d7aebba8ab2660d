#pragma once
// The rewarded-ad bubbles that float over a screen one at a time, each offering the rewarded ad
// of its place. A screen's bubble controller hands the service its bubble views when the screen
// opens and resets it when the screen goes; the colouring screen and its boosters pause the cycle
// while they need the field to themselves. The ads subsystem implements it; callers look it up
// and cope with its absence.

#include "core/services/ServiceType.h"

namespace Tintora::Ads {

class RewardAdButtonController;

class IRewardBubbleService {
    TINTORA_BINDABLE(Tintora::Ads::IRewardBubbleService)
public:
    virtual ~IRewardBubbleService() = default;
    // The master switch of the configuration.
    virtual bool GetEnableBubble() const { return false; }
    // Starts the cycle unless it runs.
    virtual void PlayCycle() = 0;
    // While the cycle runs: hides the current bubble and stops the cycle; otherwise nothing.
    virtual void PauseCycle() = 0;
    // Sets up the bubbles of the controller's screen and starts their cycle.
    virtual void InitBubbles(RewardAdButtonController& /*controller*/) {}
    // Ends the screen's cycle and forgets its bubbles.
    virtual void ResetBubbles() {}
    // The controller whose bubbles the cycle offers now, or none.
    virtual const RewardAdButtonController* CurrentController() const { return nullptr; }
};

}  // namespace Tintora::Ads
