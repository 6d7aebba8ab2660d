// The catalogue over chunked files: its load (files one after another, from defaults, local copies
// or the loopback server), the categories it builds and caches, and its lookups.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "CatalogTestSupport.h"
#include "content/ContentAppConstants.h"
#include "core/contracts/IContentRarityLookup.h"
#include "core/services/ServiceLocator.h"

namespace {

using namespace Tintora::ContentTests;
using Engine::LogLevel;
using Tintora::ContentApp::ContentIdList;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;

// Files and defaults are paired by position: the first file takes the first address in
// DefaultCatalogData, and so on. The empty CatalogFileName means there is nothing to download. The
// text has no outer braces because Config places it inside its own object.
constexpr const char* DefaultFiles = R"("CatalogFilesConfig": [
        {"CatalogPart": "catalog.json", "CatalogType": "catalog", "CatalogFileName": "", "FileVersion": 1},
        {"CatalogPart": "chunks.json", "CatalogType": "chunks", "CatalogFileName": "", "FileVersion": 1}],
    "DefaultCatalogData": ["Catalog/catalog", "Catalog/chunks"])";

// A configuration that reads the given files (by default one catalogue file and one chunk file,
// from their defaults).
std::string Config(const std::string& categories, const std::string& extra = "", const std::string& files = DefaultFiles) {
    // The file settings come before the extra text, so the extra text has to begin with a comma
    // when it isn't empty.
    return R"({"EnableSdnServiceConfig": true, "CategoriesData": )" + categories + ", " + files + extra + "}";
}
std::string Category(const std::string& id, const std::vector<std::string>& content,
                     const std::vector<std::string>& first = {}, int sorting = 0) {
    // The ID goes into the page address as well. The first list is written even when it is empty,
    // and sorting 0 keeps the configured order.
    return R"({"ID": ")" + id + R"(", "PrefabAddress": "Pages/)" + id + R"(", "SortingType": )" +
           std::to_string(sorting) + R"(, "ContentList": )" + Ids(content) + R"(, "FirstContentList": )" + Ids(first) +
           "}";
}
std::string Categories(const std::vector<std::string>& categories) { return "[" + Joined(categories) + "]"; }

class SdnCatalogue : public CatalogTest {
protected:
    // Both files get version 1, the same as the FileVersion in DefaultFiles, so the defaults are
    // good enough as they are. The chunk file is written even without chunks, so that its address
    // leads to a readable text.
    void WriteDefaults(const std::vector<std::string>& pictures, const std::vector<std::string>& chunks = {}) {
        WriteAsset("Catalog/catalog.json", CatalogText(1, pictures));
        WriteAsset("Catalog/chunks.json", ChunksText(1, chunks));
    }
    // The default assets have to be written before this call, since the load reads them.
    SdnContentCatalogService& Load(const std::string& config) {
        AddNeighbours();
        return LoadSdn(config);
    }
};

TEST_F(SdnCatalogue, AFirstListComesBeforeTheRestAndIsTakenOutOfIt) {
    WriteDefaults({Picture("a"), Picture("b"), Picture("c")}, {Chunk("#X", {"b", "c"})});
    auto& catalog = Load(Config(Categories({Category("animals", {"a", "b", "#X"}, {"b"}),
                                            Category("plain", {"a", "b", "#X"})})));
    // Built categories hold picture IDs with the chunks already opened. In "animals" the list a,
    // b, #X becomes a, b, b, c, and the first list then takes out both places of "b", leaving a,
    // c. "plain" has no first list and keeps its repeated "b".
    const auto& built = catalog.GetCategories();
    ASSERT_EQ(built.size(), 2u);
    EXPECT_THAT(built[0].FirstContentList, ElementsAre("b"));
    EXPECT_THAT(built[0].ContentList, ElementsAre("a", "c"));
    EXPECT_THAT(built[1].ContentList, ElementsAre("a", "b", "b", "c"));
    EXPECT_THAT(IdsOf(catalog.GetCategoryContent("animals")), ElementsAre("b", "a", "c"));
    EXPECT_THAT(IdsOf(catalog.GetCategoryContent("plain")), ElementsAre("a", "b", "b", "c"));
}

TEST_F(SdnCatalogue, AllListsItsOwnEntriesThenEveryOtherGeneralPictureButNoDailyOne) {
    WriteDefaults({Picture("p1"), Picture("p2"), Picture("p3"), Picture("d1", R"(,"ClosedForDay":40)"),
                   Picture("album_pic", R"(,"ContentTypeIndex":2)"), Picture("p1", R"(,"Complexity":9)")});
    // All starts with its own "p3" and then adds the general pictures it hasn't shown yet, in
    // catalogue order. "d1" is daily and stays out even though the list names it; "album_pic" is
    // left out by its content type. The second "p1" adds no further entry.
    auto& catalog = Load(Config(Categories({Category("All", {"p3", "d1"})})));
    EXPECT_THAT(IdsOf(catalog.GetCategoryContent("All")), ElementsAre("p3", "p1", "p2"));
    // A repeated ID is found as its first entry.
    EXPECT_EQ(catalog.GetContentByID("p1")->Complexity, 0.0f);
}

TEST_F(SdnCatalogue, ASortedCategorySortsItsContentAfterItsFirstListAndThenReportsNoSorting) {
    WriteDefaults({Picture("f", R"(,"Complexity":0.7)"), Picture("m", R"(,"Complexity":0.5)"),
                   Picture("e", R"(,"Complexity":0.2)"), Picture("h", R"(,"Complexity":0.9)")});
    struct Case {
        int sorting;
        std::vector<std::string> expected;
    };
    // "f" is the first list and stays in front whatever its complexity of 0.7. The unknown ID
    // leaves an empty slot, which keeps its place without sorting and goes last with it. Sorting 1
    // runs from low to high, giving 0.2, 0.5, 0.9; 2 runs from high to low, and so does the
    // unlisted value 7.
    const Case cases[] = {
        {0, {"f", "m", "(empty)", "e", "h"}},
        {1, {"f", "e", "m", "h", "(empty)"}},
        {2, {"f", "h", "m", "e", "(empty)"}},
        {7, {"f", "h", "m", "e", "(empty)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sorting);
        // Each row loads a new catalogue over the same assets, so the order built for one row
        // can't leak into the next.
        Restart();
        auto& catalog = Load(Config(Categories({Category("sorted", {"m", "unknown", "e", "h"}, {"f"}, c.sorting)})));
        EXPECT_EQ(IdsOf(catalog.GetCategoryContent("sorted")), c.expected);
        // The content is already in its final order, and the category reports 0 even though the
        // configuration asked for sorting.
        EXPECT_EQ(catalog.GetCategories()[0].SortingType, 0);
    }
}

TEST_F(SdnCatalogue, DeviceListsShowTheMostRecentlyPlayedFirstOnceEach) {
    WriteDefaults({Picture("a"), Picture("b"), Picture("c"), Picture("done"), Picture("b")});
    // The number tells how long ago a picture was played, so a smaller one is more recent: c at
    // 20, b at 30, a at 50. "not_in_catalog" is on the device but has no entry to show, and "b"
    // has two entries but is listed once.
    StartPicture("a", 50);
    StartPicture("not_in_catalog", 40);
    StartPicture("b", 30);
    StartPicture("c", 20);
    FinishPicture("done", 10);
    // The configured list of InProgress doesn't put "b" in front, because the device decides the
    // content. Completed is answered without being configured at all.
    auto& catalog = Load(Config(Categories({Category("InProgress", {"b"})})));
    EXPECT_THAT(IdsOf(catalog.GetCategoryContent("InProgress")), ElementsAre("c", "b", "a"));
    EXPECT_THAT(IdsOf(catalog.GetCategoryContent("Completed")), ElementsAre("done"));
    // Read from the device at every call.
    PlayAgo("a", 1);
    // "a" moves to the front with no new load in between.
    EXPECT_THAT(IdsOf(catalog.GetCategoryContent("InProgress")), ElementsAre("a", "c", "b"));
}

TEST_F(SdnCatalogue, LookupsGiveEmptySlotsForUnknownIdsAndNothingForUnknownCategories) {
    WriteDefaults({Picture("p1"), Picture("p2")});
    auto& catalog = Load(Config(Categories({Category("All", {})})));
    // The messages of the load are cleared, so the exact match below sees those of the lookup
    // alone.
    log.Clear();
    const std::vector<std::string> ids{"p1", "nope", "p2"};
    // An unknown ID keeps its place as an empty slot, so the answer lines up with the IDs asked
    // for, index by index. A caller has to check each slot for null.
    EXPECT_THAT(IdsOf(catalog.GetContent(ids)), ElementsAre("p1", "(empty)", "p2"));
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ElementsAre("ContentCatalogMonolithService : GetContent : Can't find category with ID : nope"));
    log.Clear();
    EXPECT_EQ(catalog.GetContentByID("nope"), nullptr);
    // An empty request gives no value rather than an empty list, and like the single lookup above
    // it logs no error.
    EXPECT_EQ(catalog.GetContent(ContentIdList{}), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    // In this catalogue Daily has to be configured like other categories; without that it gives no
    // value and an error.
    EXPECT_EQ(catalog.GetCategoryContent("Daily"), std::nullopt);
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ElementsAre("ContentCatalogMonolithService : GetCategoryContent : Can't find category with ID : Daily"));
    // "nope" isn't counted, and the list of available pictures closes the gap that GetContent
    // leaves.
    EXPECT_EQ(catalog.GetOpenContentCount(ids), 2);
    EXPECT_THAT(IdsOf(catalog.GetAvailableContent(ids)), ElementsAre("p1", "p2"));
    EXPECT_TRUE(catalog.HasCategory("All"));
    EXPECT_FALSE(catalog.HasCategory("all"));
}

TEST_F(SdnCatalogue, TheRandomFreeLevelIsTheFirstFreePictureOfAllNotOnTheDevice) {
    // Each of the first three is ruled out for its own reason: an ad, a price in currency, and
    // being on the device already.
    WriteDefaults({Picture("ad", R"(,"BlockedAd":true)"), Picture("coins", R"(,"CurrencyCostTypeIndex":1)"),
                   Picture("started"), Picture("free1"), Picture("free2")});
    StartPicture("started");
    auto& catalog = Load(Config(Categories({Category("All", {})})));
    // The pick is the first match in the order of All, so the same state gives the same answer.
    // Once "free1" is started and "free2" finished, nothing is left and the ID is empty.
    EXPECT_EQ(catalog.GetRandomFreeLevel(), "free1");
    StartPicture("free1");
    FinishPicture("free2");
    EXPECT_EQ(catalog.GetRandomFreeLevel(), "");
}

TEST_F(SdnCatalogue, ALaterChunkFileCannotReplaceAChunkAndTheLoadCompletes) {
    WriteDefaults({Picture("x"), Picture("y")}, {Chunk("#A", {"x"})});
    WriteAsset("Catalog/more_chunks.json", ChunksText(1, {Chunk("#A", {"y"}), Chunk("#B", {"y"})}));
    // The third file brings "#A" again with "y", but the first "#A" stays, so the category gives
    // "x" and then "y" from "#B". The fourth file has a type that is neither catalog nor chunks;
    // it adds nothing and doesn't stop the load.
    auto& catalog = Load(Config(Categories({Category("c", {"#A", "#B"})}), "", R"(
        "CatalogFilesConfig": [
            {"CatalogPart": "catalog.json", "CatalogType": "catalog", "FileVersion": 1},
            {"CatalogPart": "chunks.json", "CatalogType": "chunks", "FileVersion": 1},
            {"CatalogPart": "more.json", "CatalogType": "chunks", "FileVersion": 1},
            {"CatalogPart": "odd.json", "CatalogType": "pictures", "FileVersion": 1}],
        "DefaultCatalogData": ["Catalog/catalog", "Catalog/chunks", "Catalog/more_chunks", "Catalog/catalog"])"));
    EXPECT_THAT(IdsOf(catalog.GetCategoryContent("c")), ElementsAre("x", "y"));
    EXPECT_EQ(catalog.CatalogChunks().size(), 2u);
    EXPECT_TRUE(log.Contains("SDNContentCatalogMonolithService: Content Chunks: 2"));
    EXPECT_TRUE(log.Contains("SDNContentCatalogMonolithService: Fully Loaded"));
}

TEST_F(SdnCatalogue, SwitchedOffItReportsLoadedAtOnceAndRegistersNothing) {
    AddNeighbours();
    auto& catalog = LoadSdn(R"({"EnableSdnServiceConfig": false})");
    // A service that is switched off still has to report itself loaded, or whoever waits for it
    // would wait forever.
    EXPECT_TRUE(catalog.IsLoaded());
    EXPECT_FALSE(document.root.contains("ContentCatalogMonolithService"));
    EXPECT_FALSE(Engine::Files::DirectoryExists(DataFolder() / "Catalog"));
    // Writing the save asks the registered sections for their data, so the second check shows that
    // this service added none.
    save->WriteDocument();
    EXPECT_FALSE(document.root.contains("ContentCatalogMonolithService"));
}

TEST_F(SdnCatalogue, LogsTheLoadAndTheSchedule) {
    WriteDefaults({Picture("a"), Picture("b")}, {Chunk("#c", {"a"})});
    Load(Config(Categories({Category("All", {})})));
    // The schedule numbers hang together: the install on day 20 moved back by 10 gives start day
    // 10, and 10 days from the start make today 20. The matcher doesn't check the order of the
    // messages.
    EXPECT_THAT(log.Messages(LogLevel::Info),
                IsSupersetOf({"SDNContentCatalogMonolithService: Load",
                              "SDNContentCatalogMonolithService: Content InfoCount: 2",
                              "SDNContentCatalogMonolithService: Content Chunks: 1",
                              "SDNContentCatalogMonolithService: Categories  Count: 1",
                              "ContentCatalogMonolithService OpenDaysOnStart = 10",
                              "ContentCatalogMonolithService InstallDayOfYear = 10",
                              "ContentCatalogMonolithService DailyStartDayOfYear = 10",
                              "ContentCatalogMonolithService TotalDaysFromInstall = 10",
                              "ContentCatalogMonolithService TodayDayOfYearTotal = 20",
                              "SDNContentCatalogMonolithService: Fully Loaded"}));
}

// ---- through the catalogue storage server ----

class SdnCatalogueOnline : public SdnCatalogue {
protected:
    // The server has to be up before OnlineConfig is called, because the configuration carries its
    // address.
    SdnCatalogueOnline() { StartServer(); }
    // The server's file has another name than the local copy, so request counts go by
    // "catalog_v2.json" and the disk by "catalog.json". The file version decides whether default 1
    // is enough.
    std::string OnlineConfig(int fileVersion) {
        return R"({"EnableSdnServiceConfig": true, "CatalogStorageURL": ")" + StorageUrl() +
               R"(", "CategoriesData": )" + Categories({Category("All", {})}) + R"(,
            "CatalogFilesConfig": [{"CatalogPart": "catalog.json", "CatalogType": "catalog",
                                    "CatalogFileName": "catalog_v2.json", "FileVersion": )" +
               std::to_string(fileVersion) + R"(}],
            "DefaultCatalogData": ["Catalog/catalog"]})";
    }
};

TEST_F(SdnCatalogueOnline, ANewerCatalogueFromTheServerIsUsedAndKeptForTheNextLaunch) {
    WriteDefaults({Picture("old")});
    Serve("catalog_v2.json", {Answer::Body, CatalogText(2, {Picture("old"), Picture("new")})});
    AddNeighbours();
    AddFilesLoader();
    // Default 1 is below the wanted 2, so the server's copy is fetched, and it replaces the
    // default's list as a whole.
    auto& catalog = LoadSdn(OnlineConfig(2));
    EXPECT_THAT(IdsOf(catalog.GetCategoryContent("All")), ElementsAre("old", "new"));

    Restart();
    AddNeighbours();
    AddFilesLoader();
    auto& again = LoadSdn(OnlineConfig(2));
    EXPECT_THAT(IdsOf(again.GetCategoryContent("All")), ElementsAre("old", "new"));
    // The count covers both launches: the second one found version 2 on disk and had no reason to
    // ask again.
    EXPECT_EQ(Requests("catalog_v2.json"), 1);
}

TEST_F(SdnCatalogueOnline, AServerThatFailsLeavesTheDefaultAndTheGameStarts) {
    WriteDefaults({Picture("old")});
    Serve("catalog_v2.json", {Answer::ServerError, ""});
    AddNeighbours();
    AddFilesLoader();
    // Version 2 is wanted but can't be had, so default 1 serves and the load still ends.
    auto& catalog = LoadSdn(OnlineConfig(2));
    EXPECT_TRUE(catalog.IsLoaded());
    EXPECT_THAT(IdsOf(catalog.GetCategoryContent("All")), ElementsAre("old"));
}

TEST_F(SdnCatalogueOnline, AServiceGoneDuringItsDownloadIsLeftAloneWhenTheDownloadEnds) {
    WriteDefaults({Picture("old")});
    Serve("catalog_v2.json", {Answer::Slow, CatalogText(2, {Picture("new")})});
    AddNeighbours();
    AddFilesLoader();
    WriteAsset("ServiceConfigs/SdnContentCatalogService.json", OnlineConfig(2));
    // The load is started by hand here, because the test has to step in while the download is
    // still running.
    auto& catalog = Create("Catalog").AddComponent<SdnContentCatalogService>();
    catalog.MarkAsLoadedByLoader();
    Tintora::Core::ServiceLocator::ResolveServicesInComponent(catalog, false);
    catalog.Load();
    // Waiting for the request to reach the server makes sure that the service is destroyed during
    // its download and not before it. After that the catalog reference is dead and must not be
    // used.
    ASSERT_TRUE(RunUntil([&] { return Requests("catalog_v2.json") == 1; }));
    Engine::DestroyImmediate(catalog.GameObject());
    log.Clear();
    // The file loader outlives the service and finishes the download, and its message marks that
    // moment. One more frame gives a late continuation the chance to run before the test looks for
    // its trace.
    ASSERT_TRUE(RunUntil([&] { return log.ContainsSubstring("SDNCatalog: File loaded from SND - catalog_v2.json"); }));
    StepFrame();
    EXPECT_FALSE(log.ContainsSubstring("Fully Loaded"));
}

// ---- what comes from outside ----

TEST_F(SdnCatalogue, UnreadableTextsAMissingDefaultAndABadStartDateAreLoggedAndTheGameStarts) {
    WriteAsset("Catalog/catalog.json", "{\"Version\": 1, \"Content\": [{\"ID\": \"a\"},");
    WriteAsset("Catalog/good.json", CatalogText(1, {Picture("good")}));
    WriteLocalCopy("chunks.json", "\x01\x02 not json");
    // Each of the first three files fails in its own way: a default cut short, a missing asset
    // beside an unreadable local copy, and an empty default address. The fourth must load all the
    // same, so one bad file costs only its own pictures.
    auto& catalog = Load(Config(Categories({Category("All", {}), Category("Daily", {})}),
                                R"(, "DailyStartDate": "2025-03-01")", R"(
        "CatalogFilesConfig": [
            {"CatalogPart": "catalog.json", "CatalogType": "catalog", "FileVersion": 1},
            {"CatalogPart": "chunks.json", "CatalogType": "chunks", "FileVersion": 1},
            {"CatalogPart": "nodefault.json", "CatalogType": "catalog", "FileVersion": 1},
            {"CatalogPart": "good.json", "CatalogType": "catalog", "FileVersion": 1}],
        "DefaultCatalogData": ["Catalog/catalog", "Catalog/no_such_asset", "", "Catalog/good"])"));
    EXPECT_TRUE(catalog.IsLoaded());
    EXPECT_THAT(IdsOf(catalog.GetCategoryContent("All")), ElementsAre("good"));
    EXPECT_TRUE(log.Contains("SDNCatalog: default catalog unreadable: not JSON"));
    EXPECT_TRUE(log.Contains("SDNCatalog: no default text for " + LocalCopy("nodefault.json").string()));
    EXPECT_TRUE(log.Contains("ContentCatalogMonolithService: DailyStartDate '2025-03-01' is not dd.MM.yyyy; "
                             "the schedule starts from the install date"));
    // The unreadable copy is set aside rather than deleted, even though there was no default to
    // put in its place.
    EXPECT_EQ(TestSupport::CorruptCopiesOf(LocalCopy("chunks.json")).size(), 1u);
    // The bad start date counts as none.
    EXPECT_EQ(catalog.DailyStartDayOfYear(), catalog.InstallDayOfYear());
}

TEST_F(SdnCatalogue, AnEntryNamedToLeaveItsFolderReachesNothing) {
    // From a folder next to Cache, the ID "../Cache" would lead right here. The file inside shows
    // whether anything was removed or overwritten.
    const std::filesystem::path cache = DataFolder() / "Cache";
    ASSERT_TRUE(Engine::Files::CreateDirectories(cache));
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(cache / "database", "kept"));
    WriteDefaults({Picture("../Cache", R"(,"BlockedAd":true)"), Picture("fine")});
    // The bad ID is named in the catalogue, a category and the next level list, so each way to it
    // is tried. The next level passes over it and goes on to "fine".
    auto& catalog = Load(Config(Categories({Category("All", {}), Category("list", {"../Cache", "fine"})}),
                                R"(, "NextLevelList": ["../Cache", "fine"])"));
    EXPECT_THAT(IdsOf(catalog.GetCategoryContent("All")), ElementsAre("fine"));
    EXPECT_EQ(catalog.GetContentByID("../Cache"), nullptr);
    EXPECT_EQ(catalog.GetNextLevelID(), "fine");
    EXPECT_EQ(catalog.GetRandomFreeLevel(), "fine");
    EXPECT_EQ(Engine::Files::ReadText(cache / "database").value, "kept");
    EXPECT_TRUE(log.ContainsSubstring("the picture ID '../Cache' can't name a folder"));
}

// ---- locks and the unlock save ----

TEST_F(SdnCatalogue, DailyPicturesCanBeGatedUntilUnlocked) {
    // Days 15 and 16 have both come by day 20, so the lock alone decides below. "d2" has been
    // started, and that opens it without an unlock.
    WriteDefaults({Picture("d1", R"(,"ClosedForDay":15)"), Picture("d2", R"(,"ClosedForDay":16)")});
    StartPicture("d2");
    auto& catalog = Load(Config(Categories({Category("Daily", {})}), R"(, "DailyLevelsLocked": true)"));
    // Here a daily picture is found by its ID. The reference points to the catalogue's own entry,
    // so it is good only as long as the catalogue lives.
    const ContentInfo& d1 = *catalog.GetContentByID("d1");
    EXPECT_FALSE(catalog.IsDailyLevelOpen(d1));
    EXPECT_TRUE(catalog.IsDailyLevelOpen(*catalog.GetContentByID("d2")));
    catalog.UnblockContent(d1);
    EXPECT_TRUE(catalog.IsDailyLevelOpen(d1));
    // The gate doesn't shape the list: it holds the days that have come, newest first, 16 before
    // 15.
    EXPECT_THAT(IdsOf(catalog.GetCategoryContent("Daily")), ElementsAre("d2", "d1"));
}

TEST_F(SdnCatalogue, AnEmptySlotIsNeverAvailable) {
    WriteDefaults({Picture("p")});
    auto& catalog = Load(Config(Categories({})));
    // GetContent can hand out null slots, so callers may pass them on here and get false.
    EXPECT_FALSE(catalog.IsContentAvailable(nullptr));
    EXPECT_TRUE(catalog.IsContentAvailable(catalog.GetContentByID("p")));
}

}  // namespace

// The interface's badges ask the catalogue for a picture's rarity through an interface of their
// own layer; the catalogue answers it once it is awake.
TEST_F(SdnCatalogue, TheBadgesReachThePicturesRarityThroughTheirOwnInterface) {
    // This test stands outside the unnamed namespace but can still use its fixture and helpers,
    // since those names stay visible for the rest of the source file.
    WriteDefaults({Picture("gold", R"(,"ContentRaretyIndex":2)"), Picture("plain")}, {});
    Load(Config(Categories({Category("all", {"gold", "plain"})})));
    // The interface is looked up by its own type, so the catalogue must have registered under it
    // as well as under its own class. The lookup is checked for null before use.
    const auto* rarity = Tintora::Core::ServiceLocator::Get<Tintora::ContentApp::IContentRarityLookup>();
    ASSERT_NE(rarity, nullptr);
    // A known picture without a rarity gives 0 and an unknown ID gives no value, so a badge can
    // tell the two apart.
    EXPECT_EQ(rarity->GetContentRarityIndex("gold"), 2);
    EXPECT_EQ(rarity->GetContentRarityIndex("plain"), 0);
    EXPECT_EQ(rarity->GetContentRarityIndex("nowhere"), std::nullopt);
    // Publishers of the content constants and the badges of the UI use one enumeration.
    static_assert(std::is_same_v<Tintora::ContentApp::ContentAppConstants::GameUIEvents, Tintora::ContentApp::GameUIEvents>);
}
