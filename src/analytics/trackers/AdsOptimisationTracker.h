#pragma once
// AdsOptimisationTracker: counts the rewarded ads the player completed, across launches, and
// reports the "ads" achievement once, when the count reaches _adsBeforeTracked. It waits for the
// ads service from its start, looking again every 3 seconds.

#include <string>

#include "core/constants/Constants.h"
#include "core/contracts/IAdsManager.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Tintora::Analytics {

class AdsOptimisationTracker final : public Engine::Component {
public:
    static constexpr const char* CountKey = "AdsOptimisationTracker";
    static constexpr const char* AchievementId = "ads";
    static constexpr double ServiceRetrySeconds = 3.0;

    int _adsBeforeTracked = 4;

    void Start() override;
    void OnDestroy() override;

    int CompletedRewardedAds() const { return _completedRewardedAds; }

private:
    Engine::Routine SubscribeWhenAdsServiceIsThere();
    void OnRewardCompleted();

    int _completedRewardedAds = 0;
    Engine::Ref<Ads::IAdsManager> _adsManager;
    Engine::SubscriptionId _rewardCompleted = 0;
};

}  // namespace Tintora::Analytics
