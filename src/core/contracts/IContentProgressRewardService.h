#pragma once
// What the colouring screen asks of the rewards along a picture's progress: which reward set the
// open picture uses, the event of a stage reward being checked, and the final reward at the end.
// The economy implements it; the screen looks it up and does without it when it is absent.

#include "core/services/ServiceType.h"
#include "engine/EventSource.h"
#include "engine/tasks/Task.h"

namespace Tintora::Economy {

class IContentProgressRewardService {
    TINTORA_BINDABLE(Tintora::Economy::IContentProgressRewardService)
public:
    virtual ~IContentProgressRewardService() = default;
    // The index of the reward set of the open picture (its difficulty).
    virtual int ProgressRewardState() const = 0;
    virtual void SetProgressRewardState(int state) = 0;
    // Raised with the stage whose reward is checked.
    virtual Engine::EventSource<int>& OnCheckReward() = 0;
    // Completes once every pending stage chest and the final chest were shown and no popup is
    // open any more.
    virtual Engine::Task<bool> GiveProgressFinalReward() = 0;
};

}  // namespace Tintora::Economy
