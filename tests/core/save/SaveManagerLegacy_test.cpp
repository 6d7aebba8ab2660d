/*
 * Runs a SaveManagerLegacy component in a small simulated world and checks what it reads from and
 * writes to the save file. A typical test puts a document on disk, places the component, steps the
 * world once so that it loads, registers objects under keys and asks for a save. The outcome is
 * read from the file text, the captured log and the counter of file writes. The file has to be
 * written before the component is placed, because the document is read at its start and kept from
 * then on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "core/save/SaveManagerLegacy.h"
#include "core/services/ServiceLocator.h"
#include "support/NestedJson.h"

using Engine::LogLevel;
using Tintora::Core::ISaveService;
using Tintora::Core::JsonValue;
using Tintora::Core::SaveManagerLegacy;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using namespace Tintora::CoreTests;

// An entry is an object under its key that holds a string member of the same name. That string is
// the object's JSON with percent escapes and + for a space, here {"Name":"Ann Lee","Count":3}.
constexpr const char* AnnLee = R"({"Player":{"Player":"%7b%22Name%22%3a%22Ann+Lee%22%2c%22Count%22%3a3%7d"}})";

class LegacySave : public SaveWorld {
protected:
    // Placed on its own, as a scene places it: it binds itself and loads at its start.
    SaveManagerLegacy& Place() {
        SaveManagerLegacy& manager = world.Create("SaveManager").AddComponent<SaveManagerLegacy>();
        // The manager starts and loads within this step, so a test that needs a stored document
        // writes it before calling Place.
        world.Step();
        return manager;
    }
};

TEST_F(LegacySave, LoadsAtOnceAndWritesTheSameDocument) {
    WriteSaveFile(AnnLee);
    SaveManagerLegacy& manager = Place();
    ASSERT_TRUE(manager.IsLoaded());
    EXPECT_EQ(Tintora::Core::ServiceLocator::Get<ISaveService>(), &manager);

    PlayerSave player;
    PlayerSave other;
    TestSaveable currencies("Currencies", {{"currency_values", {7}}});
    ASSERT_TRUE(manager.RegisterAndLoad("Player", player));
    EXPECT_EQ(player.Name, "Ann Lee");
    // An unknown key is not a failure: an Info line is logged and the object keeps its values,
    // which is why the document below holds nobody and 0 for Other.
    manager.RegisterAndLoad("Other", other);
    EXPECT_THAT(log.Messages(LogLevel::Info), Contains("SaveManager : key not founded : Other"));
    manager.Register(currencies);
    // Changed after registering, so the 4 in the text below shows that the objects are read when
    // the write is made.
    player.Count = 4;
    // Nothing holds a request back: no loader is asked.
    manager.Save(true);
    EXPECT_EQ(SaveFileText(), R"({"Player":{"Player":"%7b%22Name%22%3a%22Ann+Lee%22%2c%22Count%22%3a4%7d"},)"
                              R"("Other":{"Other":"%7b%22Name%22%3a%22nobody%22%2c%22Count%22%3a0%7d"},)"
                              R"("Currencies":{"currency_values":[7]}})");
    EXPECT_THAT(log.Messages(LogLevel::Info), Contains("SaveManager InvokedSave"));
}

TEST_F(LegacySave, AnyKeyRegisteredTwiceIsRefused) {
    SaveManagerLegacy& manager = Place();
    PlayerSave player;
    PlayerSave other;
    ASSERT_TRUE(manager.RegisterAndLoad("Player", player));
    // Covers both the object that already holds the key and a different one. SaveService differs
    // here: it accepts the same object a second time.
    for (PlayerSave* second : {&player, &other}) {
        log.Clear();
        const Engine::OperationResult refused = manager.RegisterAndLoad("Player", *second);
        EXPECT_FALSE(refused);
        EXPECT_THAT(log.Messages(LogLevel::Error), ElementsAre(refused.error));
    }
}

TEST_F(LegacySave, TheDocumentReadFirstIsKeptAfterWrites) {
    WriteSaveFile(AnnLee);
    SaveManagerLegacy& manager = Place();
    PlayerSave player;
    manager.RegisterAndLoad("Player", player);
    player.Name = "Changed";
    manager.Save(true);
    EXPECT_THAT(SaveFileText(), HasSubstr("Changed"));
    // LoadSave answers from the document read at the start, so it still gives Ann Lee and 3
    // although the file already says Changed.
    const std::optional<JsonValue> kept = manager.LoadSave("Player");
    ASSERT_TRUE(kept);
    EXPECT_EQ((*kept)["Player"], "%7b%22Name%22%3a%22Ann+Lee%22%2c%22Count%22%3a3%7d");
}

TEST_F(LegacySave, ABurstOfRequestsCostsOneDelayedWrite) {
    SaveManagerLegacy& manager = Place();
    for (int i = 0; i < 10; ++i) {
        manager.Save(i == 5);  // a forced request while a write is pending waits too
        world.Step(1, 0.04);
    }
    EXPECT_EQ(fileOps.saveFileWrites, 0);
    // Ten steps of 0.04 s make 0.40 s without a write; 0.12 s more make 0.52 s, so the delay,
    // counted from the first request, ends between the two.
    Run(0.12, 0.04);
    EXPECT_EQ(fileOps.saveFileWrites, 1);
    Run(1.0);
    EXPECT_EQ(fileOps.saveFileWrites, 1);
}

class UnreadableLegacyFile : public LegacySave, public ::testing::WithParamInterface<std::string> {};

TEST_P(UnreadableLegacyFile, IsMovedAsideBeforeTheFirstWrite) {
    WriteSaveFile(GetParam());
    SaveManagerLegacy& manager = Place();
    manager.Save(true);
    const std::vector<std::string> copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(dir / copies[0]), GetParam());
    // Nothing is registered and nothing can be carried over from the unreadable text, so the new
    // document is empty while the copy holds the old content.
    EXPECT_EQ(SaveFileText(), "{}");
    EXPECT_THAT(log.Messages(LogLevel::Error), Contains(HasSubstr("SaveManager: ")));
}

// One text breaks off after a colon. The other is nested 100,000 levels deep and has to end in the
// same logged error and copy, not in an exhausted stack.
INSTANTIATE_TEST_SUITE_P(LegacySave, UnreadableLegacyFile,
                         ::testing::Values("{\"Player\":", TestSupport::NestedJsonObjects(100'000)));

TEST_F(LegacySave, AFailedWriteKeepsTheOldFile) {
    WriteSaveFile(AnnLee);
    SaveManagerLegacy& manager = Place();
    fileOps.failWrites = true;
    manager.Save(true);
    EXPECT_EQ(SaveFileText(), AnnLee);
    EXPECT_THAT(log.Messages(LogLevel::Error), Contains(HasSubstr("SaveManager: failed to save: ")));
    fileOps.failWrites = false;
    manager.Save(true);
    EXPECT_EQ(SaveFileText(), AnnLee);  // nothing registered: the stored entry is written back as it was
}

TEST_F(LegacySave, EntriesNoObjectClaimsSurviveEverySave) {
    const std::string future = R"("Future":{"levels":[1,2.5],"none":null})";
    WriteSaveFile(std::string(AnnLee).substr(0, std::string(AnnLee).size() - 1) + "," + future + "}");
    SaveManagerLegacy& manager = Place();
    manager.Save(true);  // before anything registers
    EXPECT_EQ(SaveFileText(), std::string(AnnLee).substr(0, std::string(AnnLee).size() - 1) + "," + future + "}");
    PlayerSave player;
    ASSERT_TRUE(manager.RegisterAndLoad("Player", player));
    EXPECT_EQ(player.Name, "Ann Lee");
    // Two rounds, because entries carried through the first write must still be there for the
    // second.
    for (int count : {4, 5}) {
        player.Count = count;
        manager.Save(true);
        EXPECT_EQ(SaveFileText(), R"({"Player":{"Player":"%7b%22Name%22%3a%22Ann+Lee%22%2c%22Count%22%3a)" +
                                      std::to_string(count) + R"(%7d"},)" + future + "}");
    }
}

TEST_F(LegacySave, AnEntryThatDoesNotFitIsKeptInACopyOfTheFile) {
    const std::string stored = R"({"Player":{"Player":"%7b%22Count%22%3a%22x%22%7d"}})";
    WriteSaveFile(stored);
    SaveManagerLegacy& manager = Place();
    PlayerSave player;
    // Registration succeeds although the stored Count is the text "x". The object loses its stored
    // values but not its place in later saves, and the copy is made here, before a save can
    // replace the entry.
    ASSERT_TRUE(manager.RegisterAndLoad("Player", player));
    EXPECT_EQ(player.Count, 0);
    EXPECT_THAT(log.Messages(LogLevel::Error),
                Contains("SaveManager: the stored entry 'Player' does not fit its object, which keeps its values: "
                         "Record: field 'Count' expects a number"));
    const std::vector<std::string> copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(dir / copies[0]), stored);
    manager.Save(true);
    EXPECT_EQ(SaveFileText(), R"({"Player":{"Player":"%7b%22Name%22%3a%22nobody%22%2c%22Count%22%3a0%7d"}})");
    EXPECT_EQ(ReadFile(dir / copies[0]), stored);
}

TEST_F(LegacySave, AfterDeletionNothingIsWrittenAgain) {
    SaveManagerLegacy& manager = Place();
    PlayerSave player;
    manager.RegisterAndLoad("Player", player);
    manager.Save(true);
    manager.Save(false);  // pending when the data is deleted
    const Engine::Task<void> deletion = manager.DeleteSaveData();
    EXPECT_TRUE(deletion.IsSucceeded());
    EXPECT_FALSE(Engine::Files::Exists(SavePath()));
    log.Clear();
    Run(1.0);
    manager.Save(true);
    EXPECT_FALSE(Engine::Files::Exists(SavePath()));
    const std::string refused = "SaveManager: save refused: the save data was deleted, saving resumes after a restart";
    // One refusal comes from the pending write falling due during Run, the other from the forced
    // request.
    EXPECT_THAT(log.Messages(LogLevel::Warning), ElementsAre(refused, refused));
}

}  // namespace
