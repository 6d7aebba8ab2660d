#pragma once
// The profile manager: the one handler of "ForProfile" on the profile bus. It forwards every
// record to the progression features that are on, each under its own name and as a record of
// its own, one after another in a fixed order: the achievements ("Achievement"), the daily
// quests ("Quests"), and, for a picture's progress ("SavePatternProgress"), the stories
// ("Stories": the picture's id as Id and its progress as Count). The achievements and the quests
// get the record's Id and Description with a Count of 0. A feature that is not bound counts as
// off. When the manager is destroyed, at the end of the run, the bus loses every binding.

#include <vector>

#include "content/ContentAppConstants.h"
#include "core/events/ProfileEvents.h"
#include "core/services/Service.h"
#include "core/services/ServiceLocator.h"
#include "progression/profile/IProfileFeature.h"

namespace Tintora::Progression {

class IProfileManager {
    TINTORA_BINDABLE(Tintora::Progression::IProfileManager)
public:
    virtual ~IProfileManager() = default;
};

// How a feature receives a record.
enum class ProfileRecordForm {
    // The record's Id and Description, Count 0; every record.
    Fact,
    // Pictures' progress only: the picture's id as Id, its progress as Count.
    PictureProgress,
};

// The record a feature of that form receives for the published one; nothing when it receives
// none.
std::optional<Core::DataProfile> ForwardedRecord(ProfileRecordForm form, const Core::DataProfile& record);

class ProfileManager final : public Core::Service, public IProfileManager {
    TINTORA_LOCATOR_CLASS(Tintora::Progression::ProfileManager)
    TINTORA_SERVICE_BIND(IProfileManager)
public:
    using ProfileDataType = ContentApp::ContentAppConstants::ProfileDataType;

    // Takes the features the game has from the service locator, in forwarding order, and binds
    // the forwarding to "ForProfile".
    void Load() override;
    void OnDestroy() override;

    // Appends a feature to the forwarding order (the load step appends the game's own).
    void Feed(ProfileDataType eventName, ProfileRecordForm form, IProfileFeature* feature);
    void Forward(const Core::DataProfile& record) const;

private:
    struct FeatureFeed {
        ProfileDataType eventName;
        ProfileRecordForm form;
        Engine::Ref<IProfileFeature> feature;
    };

    template <class TFeature>
    void FeedBound(ProfileDataType eventName, ProfileRecordForm form) {
        Feed(eventName, form, Core::ServiceLocator::Get<TFeature>(true));
    }

    std::vector<FeatureFeed> _feeds;
};

}  // namespace Tintora::Progression
