/*
 * Passes records from the profile bus on to the progression features. Loading builds an ordered
 * list of feeds and then subscribes to the bus; each incoming record walks that list, is reshaped
 * for the feature and goes out again on the same bus under the feature's name.
 */
#include "progression/profile/ProfileManager.h"

#include "core/constants/EnumNames.h"
#include "progression/achievements/IAchievementsService.h"
#include "progression/quests/IQuestsService.h"
#include "progression/stories/IStoriesFeature.h"

namespace Tintora::Progression {
namespace {

using ContentApp::ContentAppConstants::PatternEvents;

}  // namespace

std::optional<Core::DataProfile> ForwardedRecord(ProfileRecordForm form, const Core::DataProfile& record) {
    if (form == ProfileRecordForm::Fact) return Core::DataProfile{record.Id, record.Description, 0.0f};
    if (record.Id != EnumToString(PatternEvents::SavePatternProgress)) return std::nullopt;
    // The picture's id travels in Description, so {SavePatternProgress, "cat", 0.5} becomes
    // {"cat", "", 0.5}.
    return Core::DataProfile{record.Description, "", record.Count};
}

void ProfileManager::Load() {
    // Loading again starts from an empty list, so no feature is fed twice through it.
    _feeds.clear();
    FeedBound<IAchievementsService>(ProfileDataType::Achievement, ProfileRecordForm::Fact);
    FeedBound<IQuestsService>(ProfileDataType::Quests, ProfileRecordForm::Fact);
    FeedBound<IStoriesFeature>(ProfileDataType::Stories, ProfileRecordForm::PictureProgress);
    Core::ProfileEvents::Instance().Subscribe(EnumToString(ProfileDataType::ForProfile),
                                              [this](const Core::DataProfile& record) { Forward(record); });
    ServiceLoadingComplete();
}

void ProfileManager::Feed(ProfileDataType eventName, ProfileRecordForm form, IProfileFeature* feature) {
    _feeds.push_back({eventName, form, Engine::Ref<IProfileFeature>(feature)});
}

void ProfileManager::Forward(const Core::DataProfile& record) const {
    Core::ProfileEvents& bus = Core::ProfileEvents::Instance();
    for (const FeatureFeed& feed : _feeds) {
        const IProfileFeature* feature = feed.feature.Get();
        // Asked anew for each record, so a feature switched on or off is treated accordingly from
        // the next record. An unbound feature stays in the list as null and is skipped here.
        if (!feature || !feature->EnableService()) continue;
        if (const std::optional<Core::DataProfile> forwarded = ForwardedRecord(feed.form, record)) {
            bus.Publish(EnumToString(feed.eventName), *forwarded);
        }
    }
}

void ProfileManager::OnDestroy() { Core::ProfileEvents::Instance().UnSubscribeAll(); }

}  // namespace Tintora::Progression
