#pragma once
// The rewarded-ad bubbles that float over the colouring field: the screen pauses their cycle
// while it needs the field to itself. The ads subsystem implements it; callers look it up and
// cope with its absence.

#include "core/services/ServiceType.h"

namespace Tintora::Ads {

class IRewardBubbleService {
    TINTORA_BINDABLE(Tintora::Ads::IRewardBubbleService)
public:
    virtual ~IRewardBubbleService() = default;
    // While the cycle runs: hides the current bubble and stops the cycle; otherwise nothing.
    virtual void PauseCycle() = 0;
    // Starts the cycle unless it runs.
    virtual void PlayCycle() = 0;
};

}  // namespace Tintora::Ads
