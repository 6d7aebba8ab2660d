/*
 * Restores the count from the device preferences, then waits in a routine for the ads service and
 * subscribes to its completed rewards, each of which raises and stores the count.
 */
#include "analytics/trackers/AdsOptimisationTracker.h"

#include "analytics/trackers/TrackerReports.h"
#include "core/services/ServiceLocator.h"
#include "engine/io/Preferences.h"

namespace Tintora::Analytics {

void AdsOptimisationTracker::Start() {
    if (Engine::Preferences::HasKey(CountKey)) _completedRewardedAds = Engine::Preferences::GetInt(CountKey);
    StartRoutine(SubscribeWhenAdsServiceIsThere());
}

Engine::Routine AdsOptimisationTracker::SubscribeWhenAdsServiceIsThere() {
    Ads::IAdsManager* ads = nullptr;
    while (!(ads = Core::ServiceLocator::Get<Ads::IAdsManager>(true))) {
        co_await Engine::WaitForRealSeconds{ServiceRetrySeconds};
    }
    _adsManager = ads;
    _rewardCompleted = ads->RewardCompleted().Subscribe([this](PLACE, const std::string&) { OnRewardCompleted(); });
}

void AdsOptimisationTracker::OnDestroy() {
    // Id 0 means not subscribed, as when the object goes while the routine is still waiting.
    if (Ads::IAdsManager* ads = _adsManager.Get(); ads && _rewardCompleted != 0) {
        ads->RewardCompleted().Unsubscribe(_rewardCompleted);
    }
    _rewardCompleted = 0;
}

void AdsOptimisationTracker::OnRewardCompleted() {
    ++_completedRewardedAds;
    RememberOnDevice(CountKey, _completedRewardedAds, this);
    // Equality keeps the report single: with 4, the fourth ad reports and the fifth does not, even
    // after a restart.
    if (_completedRewardedAds != _adsBeforeTracked) return;
    if (IAnalyticsManager* analytics = FindAnalyticsManager()) analytics->AchievementUnlocked(AchievementId, {});
}

}  // namespace Tintora::Analytics
