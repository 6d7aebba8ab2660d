// The library's campaign stores: the action store's salt and folder, the execution counts file,
// the image-message cache folder, their clearing, and storage locations that would lead out of
// the persistent folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analytics/events/ActionStore.h"
#include "analytics/events/ExecutionCountManager.h"
#include "analytics/events/ImageMessageStore.h"
#include "engine/Base64.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Preferences.h"
#include "support/TestPaths.h"

namespace Tintora::AnalyticsTests {
namespace {

using Engine::Files;
using Engine::Preferences;
using TintoraDL::ActionStore;
using TintoraDL::ExecutionCountManager;
using TintoraDL::ImageMessageStore;

// The placeholder stands for the persistent folder, so with this fixture the location resolves to
// "tdlsdk/actions" under the folder that Data starts from.
constexpr const char* ActionsLocation = "{persistent_path}/tdlsdk/actions/";
// 32 bytes as Base64.
constexpr size_t SaltTextLength = 44;

class CampaignStores : public ::testing::Test {
protected:
    // The persistent folder is a subfolder of the temporary one. That leaves room beside it for a
    // file that is outside the persistent folder but still belongs to the test.
    CampaignStores() { Engine::PersistentFolder::Set(folder / "data"); }

    static std::filesystem::path Data(const std::string& relative) { return Engine::PersistentFolder::Root() / relative; }
    static std::string StoredSalt() { return Preferences::GetString(ActionStore::SaltKey); }

    TestSupport::TempDir folder;
    Engine::LogCapture log;
};

TEST_F(CampaignStores, AFreshInstallGetsANewSaltAndAllThreeFolders) {
    // The three stores are made for what their constructors do, which is to create their folders
    // and, for the action store, a salt in the preferences.
    const ActionStore actions(ActionsLocation);
    const ExecutionCountManager counts;
    const ImageMessageStore images;

    ASSERT_EQ(StoredSalt().size(), SaltTextLength);
    const auto salt = Engine::Base64::Decode(StoredSalt());
    ASSERT_TRUE(salt);
    // The saved text has to decode to the very bytes that the store holds in memory, or a later
    // store would work with another salt.
    EXPECT_EQ(*salt, actions.Salt());
    EXPECT_NE(actions.Salt(), std::vector<uint8_t>(ActionStore::SaltSize, 0));
    EXPECT_EQ(actions.Location(), Data("tdlsdk/actions"));
    EXPECT_TRUE(Files::DirectoryExists(Data("tdlsdk/actions")));
    EXPECT_TRUE(Files::DirectoryExists(Data("TemporaryCache/tdl/eventTrigger")));
    EXPECT_TRUE(Files::DirectoryExists(Data("TemporaryCache/tdl/image_messages")));
    EXPECT_TRUE(log.Contains("[TNSDK] [INFO] Created image message cache at " +
                             Data("TemporaryCache/tdl/image_messages").string() + "/"));
}

TEST_F(CampaignStores, ALaterStoreKeepsTheSaltUntilClearedAndTheNextOneMakesANewSalt) {
    // The first store is a temporary that is gone before the next one is made, so only the
    // preferences can carry the salt over.
    const std::string first = [] { return Engine::Base64::Encode(ActionStore(ActionsLocation).Salt()); }();
    ActionStore actions(ActionsLocation);
    EXPECT_EQ(StoredSalt(), first);
    EXPECT_EQ(Engine::Base64::Encode(actions.Salt()), first);
    // Two files give Clear something to delete, so the empty listing below proves more than a
    // folder that was empty from the start.
    ASSERT_TRUE(Files::WriteTextAtomic(Data("tdlsdk/actions/42"), "{}"));
    ASSERT_TRUE(Files::WriteTextAtomic(Data("tdlsdk/actions/7"), "{}"));

    EXPECT_TRUE(actions.Clear());
    EXPECT_FALSE(Preferences::HasKey(ActionStore::SaltKey));
    // The cleared store keeps a salt of full length filled with zeros and makes no new one itself.
    // That is left to the next store constructed.
    EXPECT_EQ(actions.Salt(), std::vector<uint8_t>(ActionStore::SaltSize, 0));
    EXPECT_TRUE(Files::ListFiles(Data("tdlsdk/actions")).value.empty());

    const ActionStore next(ActionsLocation);
    EXPECT_EQ(StoredSalt().size(), SaltTextLength);
    EXPECT_NE(StoredSalt(), first);
}

TEST_F(CampaignStores, AStoredSaltThatIsNotBase64IsReplacedByANewOne) {
    // The spaces and the exclamation mark are not in the Base64 alphabet, so decoding has to fail.
    Preferences::SetString(ActionStore::SaltKey, "not a salt!");
    const ActionStore actions(ActionsLocation);
    EXPECT_TRUE(log.Contains("[TNSDK] [WARNING] Unreadable action salt in TDLSDK_ACTIONS_SALT, making a new one"));
    ASSERT_EQ(StoredSalt().size(), SaltTextLength);
    EXPECT_EQ(Engine::Base64::Encode(actions.Salt()), StoredSalt());
}

TEST_F(CampaignStores, ALocationThatWouldLeadOutOfThePersistentFolderIsRefused) {
    ASSERT_TRUE(Files::WriteTextAtomic(folder / "keep", "outside"));
    // Some of these climb out with "..", directly or after first going down a level. Others lack
    // the placeholder, have nothing behind it, or have a second slash, which makes the rest an
    // absolute path that would replace the root when joined. Backslashes separate folders on
    // Windows. The last text gives its length of 22 because the usual constructor would stop at
    // the zero byte.
    const std::string hostile[] = {
        "{persistent_path}/../",           "{persistent_path}/tdlsdk/../../",  "/tmp/tdlsdk/actions/",
        "{persistent_path}",               "{persistent_path}//tdlsdk/",       "tdlsdk/actions/",
        "{persistent_path}/..\\..\\x/",    std::string("{persistent_path}/a\0b/", 22),
    };
    for (const std::string& location : hostile) {
        // Clearing the log for each location makes sure that the error found below comes from this
        // location and not from an earlier one.
        log.Clear();
        ActionStore actions(location);
        EXPECT_FALSE(actions.Location()) << location;
        EXPECT_TRUE(log.ContainsSubstring("[TNSDK] [ERROR] Refused storage location outside the persistent folder: "))
            << location;
        // A store without a location still clears successfully, and no salt is left in the
        // preferences afterwards.
        EXPECT_TRUE(actions.Clear()) << location;
        EXPECT_FALSE(Preferences::HasKey(ActionStore::SaltKey)) << location;
    }
    EXPECT_TRUE(Files::Exists(folder / "keep"));
    // No refused location may leave a folder behind, not even the ones that begin with a valid
    // "tdlsdk" part.
    EXPECT_FALSE(Files::DirectoryExists(Data("tdlsdk")));
}

TEST_F(CampaignStores, ExecutionCountsSurviveARestartAndClearEmptiesTheFile) {
    {
        // The inner scope ends this manager before the file is read, so the second one can know
        // the counts only from disk.
        ExecutionCountManager counts;
        EXPECT_EQ(counts.GetExecutionCount(7), 0);
        ASSERT_TRUE(counts.incrementExecutionCount(7));
        ASSERT_TRUE(counts.incrementExecutionCount(7));
        ASSERT_TRUE(counts.incrementExecutionCount(-3));
    }
    const std::filesystem::path file = Data("TemporaryCache/tdl/eventTrigger/counts");
    // Each line holds an id and its count, ordered by id as a number, so -3 comes before 7
    // although it was added last.
    EXPECT_EQ(Files::ReadText(file).value, "-3 1\n7 2\n");
    ExecutionCountManager counts;
    EXPECT_EQ(counts.GetExecutionCount(7), 2);
    EXPECT_EQ(counts.GetExecutionCount(-3), 1);

    ASSERT_TRUE(counts.Clear());
    EXPECT_EQ(counts.GetExecutionCount(7), 0);
    EXPECT_EQ(Files::ReadText(file).value, "");
    // A new manager reads the emptied file, which shows that an empty file loads as no counts.
    EXPECT_EQ(ExecutionCountManager().Counts().Count(), 0u);
}

TEST_F(CampaignStores, DamagedCountLinesAreSkippedAndTheRestIsKept) {
    ASSERT_TRUE(Files::CreateDirectories(Data("TemporaryCache/tdl/eventTrigger")));
    // Only "5 9" and "8 4" are usable, the latter in spite of its carriage return. The warnings
    // are for the id that is no number, the line with three fields, the id too large for 64 bits,
    // and the line without a count. The empty line is passed over silently, so there are 4 and not
    // 5.
    ASSERT_TRUE(Files::WriteTextAtomic(Data("TemporaryCache/tdl/eventTrigger/counts"),
                                       "5 9\nabc 1\n1 2 3\n99999999999999999999 1\n\n8 4\r\n12\n"));
    const ExecutionCountManager counts;
    EXPECT_EQ(counts.Counts().Count(), 2u);
    EXPECT_EQ(counts.GetExecutionCount(5), 9);
    EXPECT_EQ(counts.GetExecutionCount(8), 4);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 4u);
    EXPECT_TRUE(log.Contains("[TNSDK] [WARNING] Skipped unreadable line in counts: abc 1"));
}

TEST_F(CampaignStores, ClearingTheImageCacheDeletesItsFolderWithItsContent) {
    const ImageMessageStore images;
    ASSERT_TRUE(Files::WriteTextAtomic(Data("TemporaryCache/tdl/image_messages/banner.png"), "png"));
    EXPECT_TRUE(images.Clear());
    EXPECT_FALSE(Files::DirectoryExists(Data("TemporaryCache/tdl/image_messages")));
    EXPECT_TRUE(images.Clear()) << "nothing left to delete is no failure";
}

TEST_F(CampaignStores, AnImageCacheFolderThatCantBeMadeIsLoggedAndIgnored) {
    ASSERT_TRUE(Files::CreateDirectories(Data("TemporaryCache/tdl")));
    // A folder can't be created where a file has the same name, which forces the failure. The
    // constructor has to finish with a warning all the same.
    ASSERT_TRUE(Files::WriteTextAtomic(Data("TemporaryCache/tdl/image_messages"), "a file in the way"));
    const ImageMessageStore images;
    EXPECT_TRUE(log.Contains("[TNSDK] [WARNING] Failed to create image message cache at " +
                             Data("TemporaryCache/tdl/image_messages").string() + "/"));
}

}  // namespace
}  // namespace Tintora::AnalyticsTests
