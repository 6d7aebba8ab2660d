// The profile bus: one handler per name (the first subscription stays), publications with and
// without a handler, and handlers that publish or unsubscribe while they run.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/ProfileEvents.h"

namespace {

using Tintora::Core::DataProfile;
using Tintora::Core::ProfileEvents;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The bus is one shared instance, and some tests end with handlers still bound that capture the
// fixture. Each test therefore needs a bus with no handler under its names when it starts.
class ProfileBus : public ::testing::Test {
protected:
    ProfileEvents& bus = ProfileEvents::Instance();
    std::vector<std::string> calls;

    // The handler copies the name but keeps a pointer to the fixture, so it may run only while the
    // fixture lives. Id and description are joined without a space: "first" with "UseBooster" and
    // "Hint" records "first UseBoosterHint".
    ProfileEvents::Handler Recorder(const std::string& name) {
        return [this, name](const DataProfile& data) { calls.push_back(name + " " + data.Id + data.Description); };
    }
};

TEST_F(ProfileBus, TheFirstHandlerOfANameStaysUntilItIsUnsubscribed) {
    bus.Publish("Quests", {"Lost", "", 0.0f});  // nobody bound: the record is lost
    bus.Subscribe("Quests", Recorder("first"));
    bus.Subscribe("Quests", Recorder("second"));
    bus.Publish("Quests", {"UseBooster", "Hint", 0.0f});
    bus.UnSubscribe("Stories");  // not bound: nothing happens
    bus.Publish("Stories", {"p1", "", 0.5f});
    bus.UnSubscribe("Quests");
    // "second" was dropped at its Subscribe, not queued, so removing "first" leaves the name free
    // and this record reaches nobody.
    bus.Publish("Quests", {"Gone", "", 0.0f});
    bus.Subscribe("Quests", Recorder("third"));
    bus.Publish("Quests", {"AddStickers", "", 0.0f});

    EXPECT_THAT(calls, ElementsAre("first UseBoosterHint", "third AddStickers"));
}

TEST_F(ProfileBus, AHandlerThatPublishesFinishesTheNestedPublicationFirst) {
    bus.Subscribe("ForProfile", [this](const DataProfile& data) {
        calls.push_back("outer begins " + data.Id);
        // The test on Id ends the recursion: "Nested" runs the same handler but publishes nothing
        // more.
        if (data.Id == "Start") bus.Publish("ForProfile", {"Nested", "", 0.0f});
        calls.push_back("outer ends " + data.Id);
    });
    bus.Publish("ForProfile", {"Start", "", 0.0f});

    EXPECT_THAT(calls, ElementsAre("outer begins Start", "outer begins Nested", "outer ends Nested", "outer ends Start"));
}

TEST_F(ProfileBus, AHandlerThatUnsubscribesEverythingRunsToItsEnd) {
    std::string seen;
    bus.Subscribe("ForProfile", [this, &seen](const DataProfile& data) {
        bus.UnSubscribeAll();
        seen = data.Id + " " + data.Description;  // its captures are still alive
    });
    bus.Publish("ForProfile", {"EnterContent", "Animals", 0.0f});
    // A handler still bound would change seen to "Again " here.
    bus.Publish("ForProfile", {"Again", "", 0.0f});

    EXPECT_EQ(seen, "EnterContent Animals");
    EXPECT_FALSE(bus.IsBound("ForProfile"));
}

TEST_F(ProfileBus, TheIdFollowedByTheDescriptionJoinsThemWithNothingBetween) {
    EXPECT_EQ((DataProfile{"AddStickers", "", 0.0f}).IdWithDescription(), "AddStickers");
    EXPECT_TRUE((DataProfile{"ContentCompleted", "Animals", 0.0f}).IdWithDescriptionEquals("ContentCompletedAnimals"));
    // One letter short: a matching beginning is not equality. The next case splits the same short
    // text elsewhere, so where the Id ends makes no difference.
    EXPECT_FALSE((DataProfile{"ContentCompleted", "Animal", 0.0f}).IdWithDescriptionEquals("ContentCompletedAnimals"));
    EXPECT_FALSE((DataProfile{"Content", "CompletedAnimal", 0.0f}).IdWithDescriptionEquals("ContentCompletedAnimals"));
    EXPECT_THAT(calls, IsEmpty());
}

}  // namespace
