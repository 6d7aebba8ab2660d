#pragma once
// A watch-an-ad quest: every completed rewarded ad, whatever its place, publishes
// "WatchPromotionalVideo" on the profile bus while the quest is not complete; the record earns
// the point of every watch-an-ad quest that hears it. It stops listening once complete.

#include "core/contracts/IAdsManager.h"
#include "engine/EventSource.h"
#include "progression/quests/kinds/QuestType.h"

namespace Tintora::Progression {

class WatchPromotionalVideo final : public QuestType {
public:
    using QuestType::Init;
    void Init(const std::string& id, const std::string& key, const std::string& description,
              const std::vector<bool>& isFulfillmentPoints) override;
    bool CheckCompleteQuest(const Core::DataProfile& data) override;
    std::string GetTextQuest() const override { return TextWithPoints(); }
    void OnDestroy() override;

    // The ads service it listens to; taken from the locator at Init when not set before.
    void SetAdsManager(Ads::IAdsManager* ads) { _adsManager = ads; }

private:
    void OnRewardCompleted();
    void StopListening();

    Engine::Ref<Ads::IAdsManager> _adsManager;
    Engine::SubscriptionId _rewardSubscription = 0;
};

}  // namespace Tintora::Progression
