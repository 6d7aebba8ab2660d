/*
 * Connects the ads service to the quest through the profile bus. A completed ad does not set a
 * point directly: the handler publishes a record, and the point is decided when that record
 * reaches CheckCompleteQuest. The subscription id doubles as the listening state, with 0 meaning
 * not subscribed.
 */
#include "progression/quests/kinds/WatchPromotionalVideo.h"

#include "content/ContentAppConstants.h"
#include "core/constants/EnumNames.h"
#include "core/services/ServiceLocator.h"

namespace Tintora::Progression {
namespace {

using ContentApp::ContentAppConstants::ProfileDataType;
using ContentApp::ContentAppConstants::QuestsKeys;

}  // namespace

void WatchPromotionalVideo::Init(const std::string& id, const std::string& key, const std::string& description,
                                 const std::vector<bool>& isFulfillmentPoints) {
    QuestType::Init(id, key, description, isFulfillmentPoints);
    // A service set beforehand through SetAdsManager is kept.
    if (!_adsManager) _adsManager = Core::ServiceLocator::Get<Ads::IAdsManager>(true);
    Ads::IAdsManager* ads = _adsManager.Get();
    // A repeated Init renews the quest's data but does not subscribe twice, which would publish
    // two records for one ad.
    if (!ads || _rewardSubscription != 0) return;
    // The handler holds a reference it checks on each call instead of a bare pointer to the quest.
    const Engine::Ref<WatchPromotionalVideo> self = this;
    _rewardSubscription = ads->RewardCompleted().Subscribe([self](PLACE, const std::string&) {
        if (WatchPromotionalVideo* quest = self.Get()) quest->OnRewardCompleted();
    });
}

bool WatchPromotionalVideo::CheckCompleteQuest(const Core::DataProfile& data) { return data.IdWithDescriptionEquals(_id); }

void WatchPromotionalVideo::OnRewardCompleted() {
    // Earning the last point does not end the listening by itself; the next completed ad does, and
    // publishes nothing.
    if (IsComplete()) {
        StopListening();
        return;
    }
    Core::ProfileEvents::Instance().Publish(EnumToString(ProfileDataType::ForProfile),
                                            {EnumToString(QuestsKeys::WatchPromotionalVideo), "", 0.0f});
}

void WatchPromotionalVideo::StopListening() {
    if (Ads::IAdsManager* ads = _adsManager.Get(); ads && _rewardSubscription != 0) {
        ads->RewardCompleted().Unsubscribe(_rewardSubscription);
    }
    // Back to 0, so a second call, such as OnDestroy after completion, has nothing left to
    // unsubscribe.
    _rewardSubscription = 0;
}

void WatchPromotionalVideo::OnDestroy() { StopListening(); }

}  // namespace Tintora::Progression
