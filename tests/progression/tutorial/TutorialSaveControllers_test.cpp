// The two completion stores: the preference keys and the save document's record, and what
// clearing them deletes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/Preferences.h"
#include "progression/tutorial/TutorialTestSupport.h"

namespace Tintora::ProgressionTests {
namespace {

using ::testing::ElementsAre;

// Runs two completion stores through the same launch helper, so their key layout and clearing
// rules can be compared. Each test writes a configuration without tutorials, launches the service
// with one kind of store beside it, and calls the store directly. The tests then read the raw
// preferences or the save document as well as the store's own answers. A second Launch is a new
// run over the same stored data, which shows what was really kept.
class TutorialSaveControllersTest : public TutorialTest {};

TEST_F(TutorialSaveControllersTest, ThePreferenceStoreKeepsItsEntriesUnderTutorialKeysAndItsClearingOnInitDeletesNoOtherKey) {
    WriteConfig("TutorialContentService", TutorialsConfig({}));
    Launch(StoreKind::Preferences);
    auto& store = *service->GameObject().GetComponent<Progression::TutorialSaveControllerByPreferences>();
    store.Complete("first");
    store.Complete("first", "pick");
    store.SetAllTutorialsComplete(true);
    // Neither of these keys starts with C_TUTORIAL_, so both must outlive the clearing further
    // down.
    Engine::Preferences::SetInt("volume", 7);
    Engine::Preferences::SetString("ALBUM_COMPLETE_birds", "1");
    ASSERT_TRUE(Engine::Preferences::Save().ok);
    EXPECT_EQ(Engine::Preferences::GetInt("C_TUTORIAL_first"), 1);
    EXPECT_EQ(Engine::Preferences::GetInt("C_TUTORIAL_first_pick"), 1);
    EXPECT_TRUE(store.IsAllTutroialsComplete());

    Launch(StoreKind::Preferences);
    auto& again = *service->GameObject().GetComponent<Progression::TutorialSaveControllerByPreferences>();
    // Checked before the clearing, so the false answers below come from Init and not from entries
    // lost between the runs.
    EXPECT_TRUE(again.IsComplete("first", "pick"));
    again._clearPrefsOnInit = true;
    again.Init();
    EXPECT_FALSE(again.IsComplete("first"));
    EXPECT_FALSE(again.IsComplete("first", "pick"));
    EXPECT_FALSE(again.AllTutorialsComplete());
    EXPECT_EQ(Engine::Preferences::GetInt("volume"), 7) << "the game's other preferences stay";
    EXPECT_EQ(Engine::Preferences::GetString("ALBUM_COMPLETE_birds"), "1");
}

TEST_F(TutorialSaveControllersTest, ThePreferenceStoreClearsOneEntryByIdOrStepAndNothingForAnEmptyId) {
    WriteConfig("TutorialContentService", TutorialsConfig({}));
    Launch(StoreKind::Preferences);
    auto& store = *service->GameObject().GetComponent<Progression::TutorialSaveControllerByPreferences>();
    store.Complete("first");
    store.Complete("first", "pick");
    // An empty id selects nothing in this store; the save document store treats the same call as
    // clearing every entry.
    store.ClearSave("", "");
    EXPECT_TRUE(store.IsComplete("first"));
    store.ClearSave("first", "pick");
    EXPECT_FALSE(store.IsComplete("first", "pick"));
    EXPECT_TRUE(store.IsComplete("first"));
    // With an empty step the tutorial's own entry goes, the one stored without a step suffix.
    store.ClearSave("first", "");
    EXPECT_FALSE(store.IsComplete("first"));
    store.SetAllTutorialsComplete(true);
    // Turning the flag off removes its key instead of storing a zero.
    store.SetAllTutorialsComplete(false);
    EXPECT_FALSE(Engine::Preferences::HasKey("C_TUTORIAL_All_DONE"));
}

TEST_F(TutorialSaveControllersTest, TheSaveDocumentStoreRecordsEntriesOnceInOrderUnderTutorialsSave) {
    WriteConfig("TutorialContentService", TutorialsConfig({}));
    Launch(StoreKind::SaveDocument);
    auto& store = *service->GameObject().GetComponent<Progression::TutorialSaveControllerBySaveService>();
    store.Complete("first", "pick");
    // The step was completed first, so it comes first in the list, and the repeated call adds no
    // second "first".
    store.Complete("first");
    store.Complete("first");
    store.SetAllTutorialsComplete(true);
    const Core::JsonValue& record = document.root["TutorialsSave"];
    EXPECT_EQ(record["TutorialVersion"], "");
    EXPECT_EQ(record["AllTutoralComplete"], true);
    EXPECT_EQ(record["TutorialsComplete"], Core::JsonValue::parse(R"(["first_pick","first"])"));

    Launch(StoreKind::SaveDocument);
    auto& again = *service->GameObject().GetComponent<Progression::TutorialSaveControllerBySaveService>();
    EXPECT_THAT(again.SaveVO().TutorialsComplete, ElementsAre("first_pick", "first"));
    again.ClearSave("first", "pick");
    EXPECT_THAT(again.SaveVO().TutorialsComplete, ElementsAre("first"));
    // Here the empty id empties the whole list, yet the array itself stays in the document.
    again.ClearSave("", "");
    EXPECT_TRUE(again.SaveVO().TutorialsComplete.empty());
    EXPECT_TRUE(again.AllTutorialsComplete()) << "clearing every entry leaves the flag";
    EXPECT_EQ(document.root["TutorialsSave"]["TutorialsComplete"], Core::JsonValue::array());
}

TEST_F(TutorialSaveControllersTest, EntriesOfATutorialAndAnotherTutorialsStepCanCoincide) {
    WriteConfig("TutorialContentService", TutorialsConfig({}));
    Launch(StoreKind::SaveDocument);
    auto& store = *service->GameObject().GetComponent<Progression::TutorialSaveControllerBySaveService>();
    // Id and step are joined with an underscore into "first_pick", the same text as a tutorial of
    // that id, so the store cannot tell them apart.
    store.Complete("first", "pick");
    EXPECT_TRUE(store.IsComplete("first_pick"));
}

}  // namespace
}  // namespace Tintora::ProgressionTests
