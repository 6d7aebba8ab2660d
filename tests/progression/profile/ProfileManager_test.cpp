// The profile manager forwards each "ForProfile" record to the features that are on, in order,
// each as a record of its own under its own name; pictures' progress reaches the stories form.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/ProfileEvents.h"
#include "core/services/Service.h"
#include "core/services/ServiceLocator.h"
#include "engine/SceneObject.h"
#include "progression/profile/ProfileManager.h"
#include "support/SteppedLoop.h"

namespace Tintora::ProgressionTests {
namespace {

using Core::DataProfile;
using Core::ProfileEvents;
using Progression::ProfileManager;
using Progression::ProfileRecordForm;
using ProfileDataType = ContentApp::ContentAppConstants::ProfileDataType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stands in for a feature the manager forwards to: a scene component, so the world owns it, whose
// on/off answer is a plain field. A test flips the field after feeding the feature, so the manager
// has to ask for it when a record arrives and not when the feature is fed.
class FakeFeature final : public Engine::Component, public Progression::IProfileFeature {
public:
    bool enabled = true;
    bool EnableService() const override { return enabled; }
};

class ProfileForwarding : public ::testing::Test {
protected:
    ProfileForwarding() {
        manager = &world.Create("ProfileManager").AddComponent<ProfileManager>();
        // Load comes before the feeds and finds no quests service in the locator, so the fakes fed
        // below are what the tests exercise.
        manager->Load();
        // The achievements' fake is not kept in a field because no test switches it off.
        manager->Feed(ProfileDataType::Achievement, ProfileRecordForm::Fact, &Feature("Achievements"));
        manager->Feed(ProfileDataType::Quests, ProfileRecordForm::Fact, quests = &Feature("Quests"));
        // Stories take the picture progress form, so an ordinary fact such as EnterContent does
        // not reach them even while they are on.
        manager->Feed(ProfileDataType::Stories, ProfileRecordForm::PictureProgress, stories = &Feature("Stories"));
        Listen("Achievement");
        Listen("Quests");
        Listen("Stories");
    }

    FakeFeature& Feature(const std::string& name) { return world.Create(name).AddComponent<FakeFeature>(); }
    void Listen(const std::string& name) {
        // Each record is flattened to text under its topic's name, so the order of the list is the
        // order of forwarding. std::to_string writes six decimals: 0.5 becomes "0.500000".
        ProfileEvents::Instance().Subscribe(name, [this, name](const DataProfile& data) {
            received.push_back(name + " " + data.Id + " " + data.Description + " " + std::to_string(data.Count));
            // Kept only to compare identities. The pointers must not be read through later, as a
            // forwarded record need not outlive the callback.
            addresses.push_back(&data);
        });
    }
    void Publish(const DataProfile& record) { ProfileEvents::Instance().Publish("ForProfile", record); }

    TestSupport::SteppedLoop world;
    ProfileManager* manager = nullptr;
    FakeFeature* quests = nullptr;
    FakeFeature* stories = nullptr;
    std::vector<std::string> received;
    std::vector<const DataProfile*> addresses;
};

TEST_F(ProfileForwarding, AFactReachesTheAchievementsFirstAndTheQuestsSecondEachAsItsOwnRecordWithoutItsCount) {
    stories->enabled = false;
    // The count of 2 is there to be dropped: both facts are expected with 0.000000.
    const DataProfile published{"UseBooster", "Hint", 2.0f};
    Publish(published);

    EXPECT_THAT(received, ElementsAre("Achievement UseBooster Hint 0.000000", "Quests UseBooster Hint 0.000000"));
    ASSERT_EQ(addresses.size(), 2u);
    EXPECT_NE(addresses[0], &published);
    EXPECT_NE(addresses[1], &published);
}

TEST_F(ProfileForwarding, APicturesProgressReachesTheStoriesWithItsIdAndProgress) {
    Publish({"SavePatternProgress", "p1", 0.5f});

    // For the stories the picture's id moves from the description into the Id and the progress
    // stays in the count. The description is left empty, hence the two spaces after "p1".
    EXPECT_THAT(received, ElementsAre("Achievement SavePatternProgress p1 0.000000",
                                      "Quests SavePatternProgress p1 0.000000", "Stories p1  0.500000"));
}

TEST_F(ProfileForwarding, AFeatureThatIsOffOrMissingGetsNothing) {
    quests->enabled = false;
    // A null feature is accepted here and has to be passed over when the record below goes out.
    manager->Feed(ProfileDataType::Albums, ProfileRecordForm::Fact, nullptr);
    Publish({"EnterContent", "Animals", 0.0f});

    EXPECT_THAT(received, ElementsAre("Achievement EnterContent Animals 0.000000"));
}

TEST_F(ProfileForwarding, TheLoadStepTakesTheQuestsFromTheLocatorAndAMissingOneCountsAsOff) {
    auto& alone = world.Create("Alone").AddComponent<ProfileManager>();
    // Clears the first manager's bindings and the fixture's listeners from the shared bus. It must
    // run before the second Load, or it would remove that manager's own binding too; the "Quests"
    // listener is then added again.
    ProfileEvents::Instance().UnSubscribeAll();
    alone.Load();  // no quests service is bound
    Listen("Quests");
    Publish({"EnterContent", "Animals", 0.0f});

    EXPECT_TRUE(alone.IsLoaded());
    EXPECT_THAT(received, IsEmpty());
}

TEST_F(ProfileForwarding, TheManagersEndRemovesEveryBinding) {
    Engine::Destroy(manager->GameObject());
    // The check follows one step of the loop, which lets the destruction take effect.
    world.Step(1);

    EXPECT_FALSE(ProfileEvents::Instance().IsBound("ForProfile"));
    // The fixture's own listener sits on "Quests", so the manager's end clears the whole topic and
    // not just what the manager bound.
    EXPECT_FALSE(ProfileEvents::Instance().IsBound("Quests"));
}

}  // namespace
}  // namespace Tintora::ProgressionTests
