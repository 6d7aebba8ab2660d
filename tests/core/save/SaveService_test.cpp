/*
 * Checks SaveService from its start under a loader to the text that ends up in the save file. A
 * test prepares stored data, starts the service, lets its storages finish, registers objects and
 * saveables, asks for saves and lets game time run; results are read from the file, the write
 * counter, the log and the test storages. The first tests cover the document's format and the
 * timing of writes, the next ones the choice between several storages. The rest deal with data
 * that can't be read, does not fit or is unknown to the game, then with failed writes, deletion
 * and write holds. Stored data has to be in place before the objects are registered, since
 * registration is what loads them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "core/save/LocalSavedStorage.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveService.h"
#include "core/services/ServiceLocator.h"
#include "support/NestedJson.h"

using Engine::LogLevel;
using Tintora::Core::JsonValue;
using Tintora::Core::SaveFile;
using Tintora::Core::SaveService;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace Tintora::CoreTests {

// Test services read their configs from tests/core/data/ServiceConfigs/<class name>.json.
class TwoStorageSaveService final : public Core::SaveService {
    TINTORA_LOCATOR_CLASS(Tintora::CoreTests::TwoStorageSaveService)
};
class CloudAndLocalSaveService final : public Core::SaveService {
    TINTORA_LOCATOR_CLASS(Tintora::CoreTests::CloudAndLocalSaveService)
};
class MisconfiguredSaveService final : public Core::SaveService {
    TINTORA_LOCATOR_CLASS(Tintora::CoreTests::MisconfiguredSaveService)
};

}  // namespace Tintora::CoreTests

namespace {

using namespace Tintora::CoreTests;

// The escaped form of {"Name":"Ann Lee","Count":3}, exactly as an object with these values is
// written. The document below wraps it twice in the key: once for the entry and once for the
// string member inside it.
constexpr const char* AnnLeeText = "%7b%22Name%22%3a%22Ann+Lee%22%2c%22Count%22%3a3%7d";
const std::string AnnLeeDocument = std::string(R"({"Player":{"Player":")") + AnnLeeText + R"("}})";

// The first refused request promises an automatic save, later ones say that it is still awaited.
// The flag therefore also tells whether a retry was already outstanding when the request came.
std::string Refused(const std::string& service, bool first) {
    return "SaveService: Failed to save because service " + service + " not loaded." +
           (first ? " Saving will be performed automatically as soon as all services are loaded."
                  : " Waiting all services are loaded.");
}

using SaveServiceRun = SaveWorld;

TEST_F(SaveServiceRun, TheDocumentHoldsObjectsInRegistrationOrderThenSaveables) {
    SaveService& service = StartLoader<SaveService>();
    // The shipped config: the device file alone, loaded within the load step.
    ASSERT_TRUE(service.IsLoaded());
    ASSERT_EQ(service.Storages().size(), 1u);
    EXPECT_EQ(service.CurrentStorage()->Description(), "LocalSavedStorage (Tintora.Core.LocalSavedStorage)");

    PlayerSave ann{"Ann Lee", 3};
    PlayerSave bo{"Bo", 1};
    TestSaveable currencies("Currencies", {{"currency_values", {5, 7}}});
    // A saveable whose key is already a save object's. Were it written as well, the document would
    // hold two members named Player.
    TestSaveable shadow("Player", {{"x", 1}});
    std::vector<std::string> debug;
    service.OnDebug().Subscribe([&debug](const std::string& text) { debug.push_back(text); });

    EXPECT_TRUE(service.RegisterAndLoad("Player", ann));
    service.Register(currencies);
    service.Register(shadow);  // its key is a save object's: left out
    EXPECT_TRUE(service.RegisterAndLoad("Other", bo));
    EXPECT_TRUE(service.RegisterAndLoad("Again", ann));  // the same object is not added again
    service.Register(currencies);                         // listed twice, written once
    // No write is pending, so the forced request writes within the call and the file can be
    // checked without running the world.
    service.Save(true);

    // Currencies was registered between Player and Other but comes last: save objects go first in
    // their own order, and saveables follow.
    const std::string expected = std::string(R"({"Player":{"Player":")") + AnnLeeText +
                                 R"("},"Other":{"Other":"%7b%22Name%22%3a%22Bo%22%2c%22Count%22%3a1%7d"},)"
                                 R"("Currencies":{"currency_values":[5,7]}})";
    EXPECT_EQ(SaveFileText(), expected);
    EXPECT_THAT(debug, ElementsAre("SaveService: Save data = " + expected));
    EXPECT_EQ(Tintora::Core::ISaveService::SaveKeyToJson(ann), AnnLeeText);
}

TEST_F(SaveServiceRun, LoadingOverwritesOnlyTheStoredFields) {
    struct Case {
        const char* name;
        std::string document;
        PlayerSave expected;
        std::vector<std::string> infos;
        // Counts the service's own error lines only; lines from other sources are left out by
        // their prefix below.
        size_t errors;
    };
    const std::string missing = "SaveService : key not founded : Player";
    // Loading is all or nothing when a field has the wrong type: in the last case Name "Al" would
    // fit, but Count "x" does not, so the object keeps both of its old values. An absent field is
    // no misfit and just leaves its value alone.
    const Case cases[] = {
        {"all fields", AnnLeeDocument, {"Ann Lee", 3}, {}, 0},
        {"a field absent keeps its value", R"({"Player":{"Player":"%7b%22Name%22%3a%22Ann%22%7d"}})", {"Ann", 9}, {}, 0},
        {"unknown members are ignored", R"({"Player":{"Player":"%7b%22Count%22%3a4%2c%22x%22%3a1%7d"}})", {"nobody", 4}, {}, 0},
        {"the key is not stored", R"({"Other":{"Other":"%7b%7d"}})", {"nobody", 9}, {missing}, 0},
        {"the inner member is missing", R"({"Player":{}})", {"nobody", 9}, {}, 1},
        {"the inner member is not text", R"({"Player":{"Player":5}})", {"nobody", 9}, {}, 1},
        {"the text is not JSON", R"({"Player":{"Player":"%7bnot+json"}})", {"nobody", 9}, {}, 1},
        {"a field of the wrong type", R"({"Player":{"Player":"%7b%22Name%22%3a%22Al%22%2c%22Count%22%3a%22x%22%7d"}})",
         {"nobody", 9}, {}, 1},
    };
    SaveService& service = StartLoader<SaveService>();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The service has loaded before this, so each round also shows that Load works on the file
        // as it is now, unlike the older manager, which keeps the document it read first.
        WriteSaveFile(test.document);
        // 9 differs from the default Count of 0, so a value that was kept can be told from one
        // that was reset.
        PlayerSave player{"nobody", 9};
        Tintora::Core::RecordSaveObject<PlayerSave> object(player);
        log.Clear();
        service.Load("Player", object);
        EXPECT_EQ(player.Name, test.expected.Name);
        EXPECT_EQ(player.Count, test.expected.Count);
        for (const std::string& info : test.infos) EXPECT_THAT(log.Messages(LogLevel::Info), Contains(info));
        // Besides the service's line, the first entry that does not fit has Files report the copy it keeps.
        const auto errors = log.Messages(LogLevel::Error);
        EXPECT_EQ(static_cast<size_t>(std::count_if(errors.begin(), errors.end(),
                                                    [](const std::string& line) { return line.starts_with("SaveService: "); })),
                  test.errors);
    }
    // Registration loads the same way.
    WriteSaveFile(AnnLeeDocument);
    PlayerSave player;
    service.RegisterAndLoad("Player", player);
    EXPECT_EQ(player.Name, "Ann Lee");
    EXPECT_EQ(player.Count, 3);
}

TEST_F(SaveServiceRun, AKeyHeldByAnotherObjectIsRefused) {
    WriteSaveFile(AnnLeeDocument);
    SaveService& service = StartLoader<SaveService>();
    PlayerSave first;
    PlayerSave second;
    ASSERT_TRUE(service.RegisterAndLoad("Player", first));
    log.Clear();
    // The key stays with the first object. Accepting the second would leave two objects competing
    // for one entry, and the later save shows that the first one's values alone are written.
    const Engine::OperationResult refused = service.RegisterAndLoad("Player", second);
    EXPECT_FALSE(refused);
    EXPECT_THAT(log.Messages(LogLevel::Error), ElementsAre(refused.error));
    EXPECT_THAT(refused.error, HasSubstr("Player"));
    EXPECT_EQ(second.Name, "nobody");  // not loaded
    first.Name = "First";
    second.Name = "Second";
    service.Save(true);
    EXPECT_THAT(SaveFileText(), HasSubstr("First"));
    EXPECT_THAT(SaveFileText(), Not(HasSubstr("Second")));
}

TEST_F(SaveServiceRun, ABurstOfRequestsCostsOneWriteHalfAGameSecondAfterTheFirst) {
    SaveService& service = StartLoader<SaveService>();
    PlayerSave player;
    service.RegisterAndLoad("Player", player);
    log.Clear();
    for (int i = 0; i < 10; ++i) {
        // The count changes with each request. The written text ends with 9, the value at the last
        // request, because the document is built when the write falls due and not when it was
        // first asked for.
        player.Count = i;
        service.Save(false);
        world.Step(1, 0.04);
    }
    world.Step(2, 0.04);  // 0.48 s after the first request
    EXPECT_EQ(fileOps.saveFileWrites, 0);
    // The thirteenth step brings the time since the first request to 0.52 s, past the half second.
    // Had later requests restarted the delay, the write would still be far off.
    world.Step(1, 0.04);
    EXPECT_EQ(fileOps.saveFileWrites, 1);
    // Long enough for any delay started by the nine later requests to run out; none of them causes
    // a write of its own.
    Run(2.0);
    EXPECT_EQ(fileOps.saveFileWrites, 1);
    EXPECT_EQ(SaveFileText(), R"({"Player":{"Player":"%7b%22Name%22%3a%22nobody%22%2c%22Count%22%3a9%7d"}})");
    const auto infos = log.Messages(LogLevel::Info);
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "SaveService: Save forceSaveNow=False"), 10);
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "SaveService: InvokedSave"), 1);
}

TEST_F(SaveServiceRun, TheDelayedWriteRunsOnGameTime) {
    SaveService& service = StartLoader<SaveService>();
    // A forced request while a write is pending does not write at once.
    service.Save(false);
    Run(0.2);
    service.Save(true);
    EXPECT_EQ(fileOps.saveFileWrites, 0);
    // 0.2 s and 0.32 s make 0.52 s since the first request, so the forced one neither shortened
    // the delay nor started it anew.
    Run(0.32);
    EXPECT_EQ(fileOps.saveFileWrites, 1);

    // Game time standing still holds the write.
    world.loop.FrameTime().SetTimeScale(0.0);
    service.Save(false);
    Run(3.0);
    EXPECT_EQ(fileOps.saveFileWrites, 1);
    world.loop.FrameTime().SetTimeScale(1.0);
    // The 3 s at time scale 0 count for nothing. The full half second has to pass after the scale
    // is back at 1.
    Run(0.52);
    EXPECT_EQ(fileOps.saveFileWrites, 2);
}

TEST_F(SaveServiceRun, PauseAndQuitWriteAtOnceInPlaceOfThePendingWrite) {
    SaveService& service = StartLoader<SaveService>();
    PlayerSave player;
    service.RegisterAndLoad("Player", player);
    player.Count = 7;
    service.Save(false);
    // Pausing does not wait for the delay, since the game may get no further frames to finish it
    // in.
    world.loop.NotifyPause(true);
    EXPECT_EQ(fileOps.saveFileWrites, 1);
    EXPECT_THAT(SaveFileText(), HasSubstr("%3a7%7d"));
    Run(1.0);
    EXPECT_EQ(fileOps.saveFileWrites, 1);  // the delayed write was replaced, not repeated

    // Coming back from a pause is no reason to write.
    world.loop.NotifyPause(false);
    EXPECT_EQ(fileOps.saveFileWrites, 1);
    player.Count = 8;
    // No save was requested after Count became 8, so quitting has to write on its own account.
    world.loop.Quit();
    EXPECT_EQ(fileOps.saveFileWrites, 2);
    EXPECT_THAT(SaveFileText(), HasSubstr("%3a8%7d"));
    EXPECT_TRUE(log.Contains("SaveService: save on quit"));
}

TEST_F(SaveServiceRun, RequestsWaitForEveryServiceAndThenWriteOnce) {
    // With true the loader also gets a service named Slow, which stays unfinished until
    // slow->Complete() is called. SaveService itself is loaded, yet it has to wait, because saving
    // needs all services ready.
    SaveService& service = StartLoader<SaveService>(true);
    ASSERT_TRUE(service.IsLoaded());
    log.Clear();
    service.Save(false);
    service.Save(true);
    Run(1.0);
    service.Save(false);
    // Three requests give three warnings, and only the first one promises the automatic save. The
    // forced request is held back like the others.
    EXPECT_THAT(log.Messages(LogLevel::Warning),
                ElementsAre(Refused("Slow", true), Refused("Slow", false), Refused("Slow", false)));
    Run(2.0);
    EXPECT_EQ(fileOps.saveFileWrites, 0);

    slow->Complete();
    Run(1.02);  // at most 0.5 s of polling, then the 0.5 s of the delayed write
    EXPECT_EQ(fileOps.saveFileWrites, 1);
    Run(2.0);
    EXPECT_EQ(fileOps.saveFileWrites, 1);
    // The automatic save adds no further warning, so the count is still that of the three
    // requests.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
    EXPECT_THAT(log.Messages(LogLevel::Info), Contains("SaveService: Save forceSaveNow=False"));
}

TEST_F(SaveServiceRun, WithoutALoaderNothingIsSaved) {
    Engine::SceneObject& object = world.Create("SaveService");
    SaveService& service = object.AddComponent<SaveService>();
    // The steps a loader would take are made by hand here, in its order: mark, resolve, load. That
    // leaves the absent loader as the one reason for the refusal.
    service.MarkAsLoadedByLoader();
    Tintora::Core::ServiceLocator::ResolveServicesInComponent(service, true);
    service.Load();
    log.Clear();
    service.Save(true);
    EXPECT_THAT(log.Messages(LogLevel::Warning), ElementsAre("SaveService: failed to save because _loader is null"));
    EXPECT_FALSE(Engine::Files::Exists(SavePath()));
}

TEST_F(SaveServiceRun, SaveablesReadTheirPartBack) {
    WriteSaveFile(R"({"Skins":{"theme":"%7b%22a%22%3a1%7d","count":2}})");
    SaveService& service = StartLoader<SaveService>();
    TestSaveable skins("Skins", JsonValue::object());
    service.Register(skins);
    // The stored member is escaped text, and it comes back unescaped as plain JSON.
    EXPECT_EQ(service.LoadKeyAsJson(skins, "theme"), R"({"a":1})");
    log.Clear();
    // An absent member gives an empty string and an Info line, not an error, so a saveable can go
    // on with its defaults.
    EXPECT_EQ(service.LoadKeyAsJson(skins, "missing"), "");
    EXPECT_THAT(log.Messages(LogLevel::Info), Contains("SaveManager : key not founded : missing"));
    // LoadSave hands out the whole node under a key without unescaping its members. For a key that
    // is not stored the result is an empty optional, which the last check relies on.
    const std::optional<JsonValue> node = service.LoadSave("Skins");
    ASSERT_TRUE(node);
    EXPECT_EQ((*node)["count"], 2);
    EXPECT_FALSE(service.LoadSave("Nothing"));
}

// ---- Storages and the choice between them ----

struct ChoiceCase {
    const char* name;
    // Without a value the test storage's document is left unset, which stands for a storage that
    // finished but holds nothing.
    std::optional<std::string> documentA;
    std::optional<std::string> documentB;
    const char* chosen;
    // Lines that must be among the logged ones. Others may appear too, so an empty list checks
    // nothing here.
    std::vector<std::string> logs;
};

class StorageChoice : public SaveWorld, public ::testing::WithParamInterface<ChoiceCase> {};

// Builds {"Currencies":{"currency_values":[first,1]}}. The first balance is what the service
// compares as progress; the second is the same in all documents and can't affect the choice.
JsonValue Currencies(int first) { return {{"Currencies", {{"currency_values", {first, 1}}}}}; }

TEST_P(StorageChoice, TheStorageWithTheMostProgressIsRead) {
    const ChoiceCase& test = GetParam();
    UseTestConfigs();
    TwoStorageSaveService& service = StartLoader<TwoStorageSaveService>();
    TestStorage& a = Storage("StorageA");
    TestStorage& b = Storage("StorageB");
    if (test.documentA) a.document = JsonValue::parse(*test.documentA);
    if (test.documentB) b.document = JsonValue::parse(*test.documentB);
    a.Finish(true);
    // One finished storage is not enough: the choice compares both documents, so the service stays
    // unloaded until the second has reported as well.
    EXPECT_FALSE(service.IsLoaded());
    b.Finish(true);
    ASSERT_TRUE(service.IsLoaded());
    EXPECT_EQ(service.CurrentStorage()->GameObject().Name(), test.chosen);
    const auto messages = log.Messages();
    for (const std::string& line : test.logs) EXPECT_THAT(messages, Contains(line));
    EXPECT_THAT(messages, Contains(std::string("SaveService: current storage = ") + test.chosen +
                                   " (Tintora.CoreTests.TestStorage)"));

    // Writes go to every storage.
    service.Save(true);
    EXPECT_EQ(a.saved.size(), 1u);
    EXPECT_EQ(b.saved.size(), 1u);
}

const std::string C120 = Currencies(120).dump();
const std::string C300 = Currencies(300).dump();
const std::string NotFound = "SaveService: currencyKey not find key ";

// The second storage wins only with a strictly higher balance: 300 beats 120, while 300 against
// 300 stays with the first. A first document that is absent, lacks the key or has no usable array
// loses to 120, and so does the text "500", which counts as 0. For 120.9 the logged 120 is what
// shows the cut, since the first storage would win either way.
INSTANTIATE_TEST_SUITE_P(
    SaveServiceRun, StorageChoice,
    ::testing::Values(
        ChoiceCase{"more progress in the second", C120, C300, "StorageB",
                   {"SaveService.GetCurrencyStorage: currencyValue = 120",
                    "SaveService.GetCurrencyStorage: storageValue = 300", "jsonNode = " + C120}},
        ChoiceCase{"equal progress keeps the first", C300, C300, "StorageA",
                   {"SaveService.GetCurrencyStorage: currencyValue = 300",
                    "SaveService.GetCurrencyStorage: storageValue = 300"}},
        ChoiceCase{"less progress in the second", C300, C120, "StorageA", {}},
        ChoiceCase{"no first document", std::nullopt, C120, "StorageB",
                   {"SaveService: GetJsonCurrency jsonNode is null"}},
        ChoiceCase{"no root key", R"({"Other":1})", C120, "StorageB", {NotFound + "Currencies"}},
        ChoiceCase{"not an array", R"({"Currencies":{"currency_values":"x"}})", C120, "StorageB",
                   {NotFound + "currency_values or not array"}},
        ChoiceCase{"index beyond the array", R"({"Currencies":{"currency_values":[]}})", C120, "StorageB",
                   {NotFound + "currency_values or not array"}},
        ChoiceCase{"a balance that is not a number counts 0", R"({"Currencies":{"currency_values":["500"]}})", C120,
                   "StorageB", {}},
        ChoiceCase{"a fractional balance is cut", R"({"Currencies":{"currency_values":[120.9]}})", C120, "StorageA",
                   {"SaveService.GetCurrencyStorage: currencyValue = 120"}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) {
        std::string name = info.param.name;
        // GoogleTest accepts only letters, digits and underscores in parameter names, so "no root
        // key" becomes no_root_key. The cast is needed because isalnum is undefined for negative
        // char values.
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(SaveServiceRun, AFailedStorageIsNeitherReadNorWritten) {
    UseTestConfigs();
    TwoStorageSaveService& service = StartLoader<TwoStorageSaveService>();
    TestStorage& a = Storage("StorageA");
    TestStorage& b = Storage("StorageB");
    // The failing storage holds far more progress, 900 against 5, so picking it by balance alone
    // would show at once.
    a.document = Currencies(900);
    b.document = Currencies(5);
    a.Finish(false);
    b.Finish(true);
    ASSERT_TRUE(service.IsLoaded());
    EXPECT_EQ(service.CurrentStorage(), &b);
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ElementsAre("SaveService: Failed loading storage StorageA (Tintora.CoreTests.TestStorage)"));
    service.Save(true);
    // Leaving the failed storage out of writes matters too: its document was not taken into
    // account, and a save would replace it.
    EXPECT_THAT(a.saved, IsEmpty());
    EXPECT_EQ(b.saved.size(), 1u);
}

TEST_F(SaveServiceRun, TheCloudStorageHoldsLoadingForItsTimeOutAndEarlyRegistrationsWait) {
    WriteSaveFile(AnnLeeDocument);
    UseTestConfigs();
    CloudAndLocalSaveService& service = StartLoader<CloudAndLocalSaveService>();
    PlayerSave player;
    // Registering early succeeds, but the object keeps its defaults until the storages are ready;
    // the service remembers it and fills it in later.
    EXPECT_TRUE(service.RegisterAndLoad("Player", player));
    EXPECT_EQ(player.Name, "nobody");
    EXPECT_THAT(log.Messages(LogLevel::Warning),
                Contains("SaveService: Player is registered before the save storages are ready; it is loaded as soon "
                         "as they are"));
    // Refused because the service itself is not loaded. Writing now would replace Ann Lee in the
    // file with the defaults.
    service.Save(true);
    EXPECT_THAT(log.Messages(LogLevel::Warning), Contains(Refused("SaveService", true)));

    Run(4.9);
    EXPECT_FALSE(service.IsLoaded());
    // 4.9 s and 0.12 s make 5.02 s. The cloud storage is given up between the two, and the local
    // file, which can be read, becomes the current storage.
    Run(0.12);
    ASSERT_TRUE(service.IsLoaded());
    EXPECT_EQ(service.CurrentStorage()->GameObject().Name(), "LocalSavedStorage");
    EXPECT_THAT(log.Messages(LogLevel::Error),
                Contains("SaveService: Failed loading storage GooglePlaySaveStorage "
                         "(Tintora.Core.GooglePlaySaveStorage)"));
    EXPECT_EQ(player.Name, "Ann Lee");
    EXPECT_EQ(player.Count, 3);
    EXPECT_EQ(fileOps.saveFileWrites, 0);

    // The refused request is made again once everything is loaded: the stored state, not the
    // defaults, is written.
    player.Count = 4;
    // Room for up to 0.5 s of polling and the 0.5 s of the delayed write that follows it.
    Run(1.1);
    EXPECT_EQ(fileOps.saveFileWrites, 1);
    EXPECT_EQ(SaveFileText(), R"({"Player":{"Player":"%7b%22Name%22%3a%22Ann+Lee%22%2c%22Count%22%3a4%7d"}})");
}

TEST_F(SaveServiceRun, AMisconfiguredStoreLeavesTheServiceUnloaded) {
    UseTestConfigs();
    MisconfiguredSaveService& service = StartLoader<MisconfiguredSaveService>();
    EXPECT_FALSE(service.IsLoaded());
    // The last entry for the build's store wins; the others are not used.
    EXPECT_TRUE(service.Storages().empty());
    EXPECT_EQ(service.GameObject().ChildCount(), 0u);
    EXPECT_THAT(log.Messages(LogLevel::Error), Contains("SaveService: No save storages"));
    EXPECT_THAT(log.Messages(LogLevel::Error),
                Contains("SaveService: storage template Tests/NoSuchStorage is missing or holds no storage"));
    log.Clear();
    // With no storage chosen there is nothing to read from, so the result is empty and an error is
    // logged.
    EXPECT_FALSE(service.LoadSave("Player"));
    EXPECT_THAT(log.Messages(LogLevel::Error), ElementsAre("SaveService: CurrentStorage is null"));
    service.Save(true);
    Run(2.0);
    // One warning for the request and none while waiting: the retry keeps quiet for as long as the
    // service stays unloaded.
    EXPECT_THAT(log.Messages(LogLevel::Warning), ElementsAre(Refused("SaveService", true)));
    EXPECT_FALSE(Engine::Files::Exists(SavePath()));
}

// ---- The device file ----

class UnreadableSaveFile : public SaveWorld, public ::testing::WithParamInterface<std::string> {};

TEST_P(UnreadableSaveFile, IsMovedAsideAndTheGameStartsFromDefaults) {
    const std::string broken = GetParam();
    WriteSaveFile(broken);
    SaveService& service = StartLoader<SaveService>();
    ASSERT_TRUE(service.IsLoaded());
    // The file is gone as soon as loading ends, before anything registers, so no later save can
    // overwrite the broken content.
    EXPECT_FALSE(Engine::Files::Exists(SavePath()));
    const std::vector<std::string> copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(dir / copies[0]), broken);
    EXPECT_THAT(log.Messages(LogLevel::Error), Contains(HasSubstr("LocalSavedStorage: ")));
    EXPECT_THAT(log.Messages(LogLevel::Error), Contains(HasSubstr("; kept aside as " + copies[0])));

    PlayerSave player;
    service.RegisterAndLoad("Player", player);
    EXPECT_EQ(player.Name, "nobody");
    service.Save(true);
    EXPECT_EQ(SaveFileText(), R"({"Player":{"Player":"%7b%22Name%22%3a%22nobody%22%2c%22Count%22%3a0%7d"}})");
    // Saving the defaults creates a fresh file and makes no second copy, and the first copy is
    // left untouched.
    EXPECT_EQ(CorruptCopies(), copies);
    EXPECT_EQ(ReadFile(dir / copies[0]), broken);
}

// The first 20 characters of the document end right after the inner colon, where a value is
// missing. [1,2] is valid JSON, but its root is not an object, so it counts as unreadable too. The
// two nested texts check arrays and objects at a depth of 100,000.
INSTANTIATE_TEST_SUITE_P(SaveServiceRun, UnreadableSaveFile,
                         ::testing::Values("not json", AnnLeeDocument.substr(0, 20), "", "[1,2]",
                                           TestSupport::NestedJsonArrays(100'000),
                                           TestSupport::NestedJsonObjects(100'000)));

TEST_F(SaveServiceRun, EachUnreadableFileGetsACopyOfItsOwn) {
    // Both files are set aside in quick succession under the same save path, so the copies need
    // distinct names or the second would replace the first. Reading goes straight through
    // SaveFile, without a service.
    for (const std::string broken : {"not json", "[1,2]"}) {
        WriteSaveFile(broken);
        SaveFile::ReadDocument(SavePath(), "SaveService");
    }
    const std::vector<std::string> copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(ReadFile(dir / copies[0]), "not json");
    EXPECT_EQ(ReadFile(dir / copies[1]), "[1,2]");
}

// ---- What the running game does not know, or can't use ----

TEST_F(SaveServiceRun, EntriesNoObjectClaimsSurviveEverySaveAndReachALateRegistration) {
    // A newer version's data, and an object that registers later in the run.
    const std::string future = R"("Future":{"levels":[1,2.5,"café",{"on":true}],"none":null,"big":18446744073709551615})";
    const std::string late = R"("Late":{"Late":"%7b%22Name%22%3a%22Bo%22%2c%22Count%22%3a1%7d"})";
    // The closing brace is cut off, the two extra members are appended and the document is closed
    // again.
    WriteSaveFile(AnnLeeDocument.substr(0, AnnLeeDocument.size() - 1) + "," + future + "," + late + "}");
    SaveService& service = StartLoader<SaveService>();
    PlayerSave player;
    ASSERT_TRUE(service.RegisterAndLoad("Player", player));
    // The accented letter is expected as its two UTF-8 bytes, not as an escape.
    // 18446744073709551615 is the largest unsigned 64-bit number; a double could not hold it
    // exactly, so it has to be kept as an integer.
    const std::string futureAsWritten =
        R"("Future":{"levels":[1,2.5,"caf)" "\xC3\xA9" R"(",{"on":true}],"none":null,"big":18446744073709551615})";

    for (int count : {4, 5}) {
        player.Count = count;
        service.Save(true);
        EXPECT_EQ(SaveFileText(), R"({"Player":{"Player":"%7b%22Name%22%3a%22Ann+Lee%22%2c%22Count%22%3a)" +
                                      std::to_string(count) + R"(%7d"},)" + futureAsWritten + "," + late + "}");
    }

    PlayerSave latecomer;
    // The entry has been through two saves without an owner and still loads, so an object may
    // register at any point in the run and find its data.
    ASSERT_TRUE(service.RegisterAndLoad("Late", latecomer));
    EXPECT_EQ(latecomer.Name, "Bo");
    EXPECT_EQ(latecomer.Count, 1);
    latecomer.Count = 2;
    service.Save(true);
    // Late now stands before Future: entries with a registered object are written first, and those
    // no object claims follow.
    EXPECT_EQ(SaveFileText(), R"({"Player":{"Player":"%7b%22Name%22%3a%22Ann+Lee%22%2c%22Count%22%3a5%7d"},)"
                              R"("Late":{"Late":"%7b%22Name%22%3a%22Bo%22%2c%22Count%22%3a2%7d"},)" +
                                  futureAsWritten + "}");
    // An unclaimed entry is not a misfit, so no copy of the file is made for it.
    EXPECT_THAT(CorruptCopies(), IsEmpty());
}

// A newer version's fields inside an entry the game knows are kept as top-level entries are:
// beside the object's text and inside it; what the object's own fields hold is always its own.
TEST_F(SaveServiceRun, UnknownMembersInsideAKnownEntrySurviveEverySave) {
    const auto Escape = [](std::string_view text) { return Tintora::Core::SaveTextEscaping::Escape(text); };
    struct Case {
        const char* name;
        std::string storedText;   // the object's stored JSON text
        std::string besideText;   // members of the entry before the text ("" for none)
        std::string writtenText;  // the text written once Count is 4
    };
    // In the written text the object's own fields come first, Name and then Count, and unknown
    // members follow, whatever their stored order: Count, Badge, Name turns into Name, Count,
    // Badge. A member with the value null is kept as well. Members beside the text stay in front
    // of it.
    const Case cases[] = {
        {"a field of a newer version inside the text", R"({"Name":"Ann","Level":{"stars":[1,2]},"Count":3})", "",
         R"({"Name":"Ann","Count":4,"Level":{"stars":[1,2]}})"},
        {"a member beside the text", R"({"Name":"Ann","Count":3})", R"("Unknown":{"since":2},)",
         R"({"Name":"Ann","Count":4})"},
        {"both", R"({"Count":3,"Badge":null,"Name":"Ann"})", R"("Unknown":"x",)",
         R"({"Name":"Ann","Count":4,"Badge":null})"},
        {"nothing unknown", R"({"Name":"Ann","Count":3})", "", R"({"Name":"Ann","Count":4})"},
    };
    // One entry per case, each with an object of its own.
    std::string stored = "{";
    std::string written = "{";
    // The position in the list makes the key, Player0, Player1 and so on. Stored and expected
    // documents are built side by side, so they differ only in the objects' texts.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string key = "Player" + std::to_string(i);
        const std::string separator = i ? "," : "";
        stored += separator + "\"" + key + "\":{" + cases[i].besideText + "\"" + key + "\":\"" + Escape(cases[i].storedText) + "\"}";
        written += separator + "\"" + key + "\":{" + cases[i].besideText + "\"" + key + "\":\"" + Escape(cases[i].writtenText) + "\"}";
    }
    WriteSaveFile(stored + "}");
    SaveService& service = StartLoader<SaveService>();
    std::vector<PlayerSave> players(std::size(cases));
    for (size_t i = 0; i < players.size(); ++i) {
        ASSERT_TRUE(service.RegisterAndLoad("Player" + std::to_string(i), players[i]));
        EXPECT_EQ(players[i].Name, "Ann") << cases[i].name;
    }
    // The second save has to give the same text: kept members must be neither lost nor doubled
    // when they are merged again.
    for (int save = 0; save < 2; ++save) {
        for (PlayerSave& player : players) player.Count = 4;
        service.Save(true);
        EXPECT_EQ(SaveFileText(), written + "}");
    }
    EXPECT_THAT(CorruptCopies(), IsEmpty());
}

// A field the object leaves out of its text (an empty optional) is its own: it never comes back
// from the stored text.
TEST_F(SaveServiceRun, AFieldTheObjectClearedIsNotTakenFromTheStoredText) {
    // An empty optional is left out of the object's text, so by the text alone a cleared field
    // looks just like an unknown one.
    struct BadgeSave {
        std::optional<int> Badge;
        TINTORA_RECORD(BadgeSave, Badge)
    };
    WriteSaveFile(R"({"Badges":{"Badges":")" + Tintora::Core::SaveTextEscaping::Escape(R"({"Badge":2,"Old":1})") + R"("}})");
    SaveService& service = StartLoader<SaveService>();
    BadgeSave badges;
    ASSERT_TRUE(service.RegisterAndLoad("Badges", badges));
    EXPECT_EQ(badges.Badge, 2);
    badges.Badge.reset();
    service.Save(true);
    // Badge is gone and Old stays. What decides is whether the record declares the field, not
    // whether the new text contains it; otherwise the 2 would return from the stored text.
    EXPECT_EQ(SaveFileText(),
              R"({"Badges":{"Badges":")" + Tintora::Core::SaveTextEscaping::Escape(R"({"Old":1})") + R"("}})");
}

struct MisfitCase {
    const char* name;
    std::string entry;  // the stored member "Player"
    // Matched as a part of the log line, so the parser message in the first case needs no more
    // than its beginning.
    std::string reason;
};

class MisfitEntry : public SaveWorld, public ::testing::WithParamInterface<MisfitCase> {};

TEST_P(MisfitEntry, IsKeptInACopyOfTheFileBeforeTheDefaultsReplaceIt) {
    const MisfitCase& test = GetParam();
    // No object claims this entry. It must come through the save unchanged, although its neighbour
    // does not fit.
    const std::string other = R"("Other":{"Other":"%7b%22Name%22%3a%22Bo%22%7d"})";
    const std::string stored = R"({"Player":)" + test.entry + "," + other + "}";
    WriteSaveFile(stored);
    SaveService& service = StartLoader<SaveService>();
    PlayerSave player;
    log.Clear();
    // A misfit is not a refusal: the object is registered, keeps its defaults and will be saved
    // from now on.
    ASSERT_TRUE(service.RegisterAndLoad("Player", player));
    EXPECT_EQ(player.Name, "nobody");
    EXPECT_THAT(log.Messages(LogLevel::Error),
                Contains(HasSubstr("SaveService: the stored entry 'Player' does not fit its object, which keeps its "
                                   "values: " + test.reason)));
    const std::vector<std::string> copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(dir / copies[0]), stored);
    // Besides the service's line, Files logs where the copy went. The start and the end are
    // matched separately because a parser message may run on after the reason.
    EXPECT_THAT(log.Messages(LogLevel::Error),
                Contains(AllOf(HasSubstr("Files: " + SavePath().string() +
                                         " is corrupt (the entry 'Player' does not fit its object: " + test.reason),
                               EndsWith("); a copy is kept as " + copies[0]))));

    service.Save(true);
    EXPECT_EQ(SaveFileText(),
              R"({"Player":{"Player":"%7b%22Name%22%3a%22nobody%22%2c%22Count%22%3a0%7d"},)" + other + "}");
    // The copy was made at registration. Saving adds none, and the stored entry lives on in that
    // one file.
    EXPECT_EQ(CorruptCopies(), copies);
    EXPECT_EQ(ReadFile(dir / copies[0]), stored);
}

// The cases fail at different depths: the entry itself, its inner member, the text in it, and a
// field of the parsed text. The last one is valid JSON with 100,000 levels, refused by a limit of
// 256.
INSTANTIATE_TEST_SUITE_P(
    SaveServiceRun, MisfitEntry,
    ::testing::Values(
        MisfitCase{"garbage", R"({"Player":"%7bnot+json"})",
                   "Record: can't parse PlayerSave: [json.exception.parse_error.101] parse error"},
        MisfitCase{"a string where a number belongs",
                   R"({"Player":"%7b%22Name%22%3a%22Al%22%2c%22Count%22%3a%22x%22%7d"})",
                   "Record: field 'Count' expects a number"},
        MisfitCase{"an inner value that is not a string", R"({"Player":5})", "its member 'Player' is not a string"},
        MisfitCase{"no inner value", R"({"Count":5})", "it has no member 'Player'"},
        MisfitCase{"an entry that is not an object", R"("%7b%7d")", "it is not a JSON object"},
        MisfitCase{"a text nested too deeply",
                   R"({"Player":")" + Tintora::Core::SaveTextEscaping::Escape(TestSupport::NestedJsonArrays(100'000)) +
                       R"("})",
                   "Record: can't parse PlayerSave: it is nested deeper than 256 levels"}),
    [](const ::testing::TestParamInfo<MisfitCase>& info) {
        std::string name = info.param.name;
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(SaveServiceRun, AFailedWriteKeepsTheOldFileAndTheNextRequestWritesAgain) {
    SaveService& service = StartLoader<SaveService>();
    PlayerSave player{"Ann Lee", 3};
    service.RegisterAndLoad("Player", player);
    service.Save(true);
    ASSERT_EQ(SaveFileText(), AnnLeeDocument);

    player.Count = 4;
    fileOps.failWrites = true;
    log.Clear();
    service.Save(true);
    EXPECT_EQ(SaveFileText(), AnnLeeDocument);
    EXPECT_THAT(log.Messages(LogLevel::Error),
                Contains(HasSubstr("SaveService: LocalSavedStorage (Tintora.Core.LocalSavedStorage) failed to save: ")));
    // The folder holds the save file and nothing else, so a failed write leaves no partial file
    // behind.
    const auto files = Engine::Files::ListFiles(dir.Path());
    ASSERT_TRUE(files);
    EXPECT_THAT(files.value, ElementsAre(SavePath()));

    fileOps.failWrites = false;
    // The change to 4 was not lost with the failed write: it is still in the object, and the next
    // request writes it without a restart.
    service.Save(true);
    EXPECT_EQ(SaveFileText(), R"({"Player":{"Player":"%7b%22Name%22%3a%22Ann+Lee%22%2c%22Count%22%3a4%7d"}})");
}

TEST_F(SaveServiceRun, AfterDeletionNothingIsWrittenAgain) {
    SaveService& service = StartLoader<SaveService>();
    PlayerSave player{"Ann Lee", 3};
    service.RegisterAndLoad("Player", player);
    std::vector<std::string> debug;
    service.OnDebug().Subscribe([&debug](const std::string& text) { debug.push_back(text); });
    service.Save(true);
    service.Save(false);  // pending when the data is deleted
    // Drops the text of the save above, so that the later check sees what the deletion reports and
    // nothing else.
    debug.clear();

    const Engine::Task<void> deletion = service.DeleteSaveData();
    EXPECT_TRUE(deletion.IsSucceeded());
    EXPECT_FALSE(Engine::Files::Exists(SavePath()));
    EXPECT_THAT(debug, ElementsAre("SaveService: Delete"));

    log.Clear();
    Run(1.0);
    service.Save(true);
    service.Save(false);
    Run(1.0);
    EXPECT_FALSE(Engine::Files::Exists(SavePath()));
    // Three refusals: the write that was pending at the deletion, the forced request, and the
    // delayed one. Without them a late write would bring the deleted data back.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
    EXPECT_THAT(log.Messages(LogLevel::Warning),
                Contains("SaveService: save refused: the save data was deleted, saving resumes after a restart"));
}

// A spend and what it bought are made under a write hold: whatever write falls due meanwhile (a
// forced one, the delayed one, the one on pause) waits for the last release and is made once,
// with both in it, so a kill at any moment finds the document with both or with neither.
TEST_F(SaveServiceRun, WritesDueWhileHeldWaitForTheLastReleaseAndLandInOneWrite) {
    SaveService& service = StartLoader<SaveService>();
    PlayerSave player;
    service.RegisterAndLoad("Player", player);
    service.Save(true);
    // Counts are compared with this value, as the save above has already written once.
    const int before = fileOps.saveFileWrites;
    {
        // The hold is taken on construction and released at the end of its scope. Holds nest, so
        // writes resume when the outermost one ends.
        const Tintora::Core::SaveWriteHold outer(&service);
        player.Count = 1;
        service.Save(true);
        {
            const Tintora::Core::SaveWriteHold inner(&service);
            service.Save(false);
            Run(1.0);
            world.loop.NotifyPause(true);
        }
        // The inner hold has ended here, after the forced request, a second of game time for the
        // delayed one and the pause. The outer hold still keeps all three back.
        EXPECT_EQ(fileOps.saveFileWrites, before);
        // Set after all the requests, yet it is the 2 and not the 1 that is written: the document
        // is built at the release.
        player.Count = 2;
    }
    EXPECT_EQ(fileOps.saveFileWrites, before + 1);
    EXPECT_THAT(SaveFileText(), HasSubstr("%3a2%7d"));
    Run(1.0);
    EXPECT_EQ(fileOps.saveFileWrites, before + 1);

    // Without a write due, a release writes nothing; one without a hold is refused.
    { const Tintora::Core::SaveWriteHold idle(&service); }
    EXPECT_EQ(fileOps.saveFileWrites, before + 1);
    // A surplus release is logged and otherwise ignored. If it upset the count of holds, the
    // forced save after it might not write at once.
    service.ReleaseWrites();
    EXPECT_TRUE(log.Contains("SaveService: a write hold was released that was never taken"));
    service.Save(true);
    EXPECT_EQ(fileOps.saveFileWrites, before + 2);
}

// A change that must reach the device before anything that follows it (a reward and its mark,
// before the picture's own files move past it) is written at once, also when a request made a
// moment ago has its write waiting: that write is made now, in one with the change, not again.
TEST_F(SaveServiceRun, SaveNowWritesAtOnceInPlaceOfAWaitingWriteAndUnderAHoldAtItsRelease) {
    SaveService& service = StartLoader<SaveService>();
    PlayerSave player;
    service.RegisterAndLoad("Player", player);
    // Starts the half-second delay; after 0.2 s its write is still waiting when SaveNow is called.
    service.Save(false);
    Run(0.2);
    const int before = fileOps.saveFileWrites;
    {
        const Tintora::Core::SaveWriteHold hold(&service);
        player.Count = 5;
        service.SaveNow();
        // A request made after SaveNow but under the same hold is covered by the write at the
        // release and starts no delay of its own.
        service.Save(false);
        EXPECT_EQ(fileOps.saveFileWrites, before);
    }
    EXPECT_EQ(fileOps.saveFileWrites, before + 1);
    EXPECT_THAT(SaveFileText(), HasSubstr("%3a5%7d"));
    Run(1.0);
    EXPECT_EQ(fileOps.saveFileWrites, before + 1) << "the waiting write was made in its place";

    // Game time standing still does not hold it.
    world.loop.FrameTime().SetTimeScale(0.0);
    // At time scale 0 this write would wait without end, so the one counted below can only come
    // from SaveNow.
    service.Save(false);
    player.Count = 6;
    service.SaveNow();
    EXPECT_EQ(fileOps.saveFileWrites, before + 2);
    EXPECT_THAT(SaveFileText(), HasSubstr("%3a6%7d"));
}

}  // namespace
