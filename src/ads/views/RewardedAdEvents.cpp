/*
 * Keeps four subscription ids together with the service that issued them, so that one call can
 * undo them all.
 */
#include "ads/views/RewardedAdEvents.h"

namespace Tintora::Ads {

void RewardedAdEvents::Follow(IAdsManager& ads, Handlers handlers) {
    // Ids overwritten by a second Follow could no longer be removed, so the old ones go first.
    Stop();
    _ads = &ads;
    _loaded = ads.RewardReady().Subscribe(std::move(handlers.loaded));
    _completed = ads.RewardCompleted().Subscribe(std::move(handlers.completed));
    _canceled = ads.RewardCanceled().Subscribe(std::move(handlers.canceled));
    _errorShowed = ads.RewardErrorShowed().Subscribe(std::move(handlers.errorShowed));
}

void RewardedAdEvents::Stop() {
    // A second Stop finds no service and just clears again.
    if (IAdsManager* ads = _ads.Get()) {
        ads->RewardReady().Unsubscribe(_loaded);
        ads->RewardCompleted().Unsubscribe(_completed);
        ads->RewardCanceled().Unsubscribe(_canceled);
        ads->RewardErrorShowed().Unsubscribe(_errorShowed);
    }
    _ads = nullptr;
    _loaded = _completed = _canceled = _errorShowed = 0;
}

}  // namespace Tintora::Ads
