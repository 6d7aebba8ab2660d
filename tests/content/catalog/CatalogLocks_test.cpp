// Locks and the unlock save, the same in both catalogue services: what counts as locked, what an
// unlock records (an album with its pictures), and that unlocks survive a restart.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CatalogTestSupport.h"
#include "core/contracts/IContentAlbumsService.h"

namespace Tintora::ContentTests {

// Answers from a map that a test may change at any moment. Nothing is cached, so the next call
// already sees the change.
class FakeAlbums final : public Core::Service, public Progression::IContentAlbumsService {
    TINTORA_LOCATOR_CLASS(Tintora::ContentTests::FakeAlbums)
    TINTORA_SERVICE_BIND(Tintora::Progression::IContentAlbumsService)
public:
    // The pointer leads into the map and holds until that album is erased; adding other albums
    // doesn't move it. An unknown ID gives null.
    const Progression::Album* GetAlbumData(std::string_view albumID) override {
        const auto found = albums.find(std::string(albumID));
        return found == albums.end() ? nullptr : &found->second;
    }
    // Searches the albums in the order of their IDs, so the first one wins if two list the same
    // picture. Null means that no album lists it.
    const Progression::Album* GetAlbumBuyContentId(std::string_view contentID) override {
        for (const auto& [id, album] : albums) {
            if (std::find(album.LevelList.begin(), album.LevelList.end(), contentID) != album.LevelList.end()) return &album;
        }
        return nullptr;
    }
    std::map<std::string, Progression::Album> albums;
};

}  // namespace Tintora::ContentTests

namespace {

using namespace Tintora::ContentTests;
using Tintora::Progression::Album;
using ::testing::ElementsAre;

// One picture for each kind of lock, plus an album (type 1) with its pictures (type 2). "a_daily"
// also has a ClosedForDay, which makes it a daily picture.
const std::vector<std::string> Pictures{
    Picture("free"),
    Picture("ad", R"(,"BlockedAd":true)"),
    Picture("coins", R"(,"CurrencyCostTypeIndex":1)"),
    Picture("both", R"(,"BlockedAd":true,"CurrencyCostTypeIndex":2)"),
    Picture("purchase_only", R"(,"BlockedPurchase":true)"),
    Picture("album_a", R"(,"ContentTypeIndex":1)"),
    Picture("a1", R"(,"ContentTypeIndex":2,"CurrencyCostTypeIndex":2)"),
    Picture("a2", R"(,"ContentTypeIndex":2,"BlockedAd":true)"),
    Picture("a_daily", R"(,"ContentTypeIndex":2,"ClosedForDay":12,"BlockedAd":true)"),
    Picture("hidden", R"(,"IsHiddenPattern":true)"),
};

// Each test runs over both services.
enum class Kind { Chunked, Monolith };

class CatalogLocks : public CatalogTest, public ::testing::WithParamInterface<Kind> {
protected:
    Tintora::ContentApp::IContentCatalogService& Load() {
        AddNeighbours();
        albums = &Create("Albums").AddComponent<FakeAlbums>();
        // "nope" is listed by the album but missing from the catalogue, so an unlock of the album
        // has to cope with a picture that can't be resolved.
        albums->albums["album_a"] = Album{"album_a", Album::LockType::Currency, "cover", true, {"a1", "a2", "a_daily", "nope"}};
        // The same pictures reach both services: one reads them from an asset file that its
        // configuration names, the other holds them in the configuration itself.
        if (GetParam() == Kind::Chunked) {
            WriteAsset("Catalog/catalog.json", CatalogText(1, Pictures));
            return LoadSdn(R"({"EnableSdnServiceConfig": true,
                "CatalogFilesConfig": [{"CatalogPart": "catalog.json", "CatalogType": "catalog", "FileVersion": 1}],
                "DefaultCatalogData": ["Catalog/catalog"]})");
        }
        return LoadMonolith(R"({"EnableMonolithServiceConfig": true, "Content": [)" + Joined(Pictures) + "]}");
    }
    const ContentInfo& Entry(Tintora::ContentApp::IContentCatalogService& catalog, const std::string& id) {
        const ContentInfo* entry = catalog.GetContentByID(id);
        EXPECT_NE(entry, nullptr) << id;
        return *entry;
    }
    // Reads the stored document directly instead of asking the service. Both services save under
    // this one key, and the marker tells "never saved" from an empty list.
    std::vector<std::string> Saved() const {
        const auto found = document.root.find("ContentCatalogMonolithService");
        if (found == document.root.end()) return {"(not saved)"};
        return (*found)["UnblockedContent"].get<std::vector<std::string>>();
    }

    FakeAlbums* albums = nullptr;
};

TEST_P(CatalogLocks, OnlyFlaggedPicturesAreLockedAndADeviceCopyUnlocksThem) {
    auto& catalog = Load();
    EXPECT_TRUE(catalog.IsContentAvailable(&Entry(catalog, "free")));
    EXPECT_TRUE(catalog.IsContentAvailable(&Entry(catalog, "purchase_only")));
    EXPECT_FALSE(catalog.IsContentBlockedAd(Entry(catalog, "free")));
    EXPECT_FALSE(catalog.IsContentBlockedCurrency(Entry(catalog, "purchase_only")));
    EXPECT_TRUE(catalog.IsContentBlockedAd(Entry(catalog, "ad")));
    EXPECT_TRUE(catalog.IsContentBlockedCurrency(Entry(catalog, "coins")));
    EXPECT_TRUE(catalog.IsContentBlockedAd(Entry(catalog, "both")));
    EXPECT_TRUE(catalog.IsContentBlockedCurrency(Entry(catalog, "both")));
    EXPECT_FALSE(catalog.IsContentAvailable(&Entry(catalog, "coins")));

    // A manifest alone, without a completed marker, is enough to lift the lock. The unlock save
    // stays untouched, as the last check shows.
    StartPicture("coins");
    EXPECT_FALSE(catalog.IsContentBlockedCurrency(Entry(catalog, "coins")));
    EXPECT_TRUE(catalog.IsContentAvailable(&Entry(catalog, "coins")));
    EXPECT_FALSE(catalog.IsContentUnblocked("coins"));
}

TEST_P(CatalogLocks, AnUnlockIsRecordedOnceButSavedAndReportedEveryTime) {
    auto& catalog = Load();
    std::vector<std::string> reported;
    catalog.SetOnUnblockContentEvent([&](const ContentInfo& content) { reported.push_back(content.ID); });
    // Requests made while loading must not count, so only the difference is compared.
    const int savesBefore = save->SaveRequests();
    catalog.UnblockContent(Entry(catalog, "ad"));
    // The repeated unlock adds no second ID to the save but still raises the event and asks for
    // another save.
    catalog.UnblockContent(Entry(catalog, "ad"));
    EXPECT_FALSE(catalog.IsContentBlockedAd(Entry(catalog, "ad")));
    EXPECT_TRUE(catalog.IsContentUnblocked("ad"));
    EXPECT_THAT(reported, ElementsAre("ad", "ad"));
    EXPECT_EQ(save->SaveRequests() - savesBefore, 2);
    EXPECT_THAT(Saved(), ElementsAre("ad"));
    EXPECT_TRUE(log.Contains("ContentCatalogMonolithService : UnblockContent : with ID : ad"));
}

TEST_P(CatalogLocks, AnAlbumUnlocksWithThePicturesTheCatalogueResolves) {
    auto& catalog = Load();
    catalog.UnblockContent(Entry(catalog, "album_a"));
    // The catalogue held in its configuration does not find daily pictures by ID.
    if (GetParam() == Kind::Chunked) {
        // The album comes first, then its pictures in the order of its own list; "nope" is dropped
        // in both services.
        EXPECT_THAT(Saved(), ElementsAre("album_a", "a1", "a2", "a_daily"));
    } else {
        EXPECT_THAT(Saved(), ElementsAre("album_a", "a1", "a2"));
    }
    EXPECT_TRUE(catalog.IsContentUnblocked("album_a"));
    EXPECT_TRUE(catalog.IsContentAvailable(&Entry(catalog, "a1")));

    // With the album data gone there are no pictures to add, yet the album's own ID must still be
    // recorded.
    albums->albums.clear();
    ContentInfo unknownAlbum;
    unknownAlbum.ID = "album_gone";
    unknownAlbum.ContentTypeIndex = 1;
    catalog.UnblockContent(unknownAlbum);
    EXPECT_TRUE(catalog.IsContentUnblocked("album_gone"));
}

TEST_P(CatalogLocks, UnlocksComeBackAfterARestart) {
    {
        // The inner scope ends the reference before Restart destroys the service behind it.
        auto& catalog = Load();
        catalog.UnblockContent(Entry(catalog, "coins"));
    }
    Restart();
    auto& catalog = Load();
    EXPECT_TRUE(catalog.IsContentUnblocked("coins"));
    EXPECT_TRUE(catalog.IsContentAvailable(&Entry(catalog, "coins")));
    // A picture that was never unlocked stays locked, so the restart restored the record and
    // didn't simply open everything.
    EXPECT_TRUE(catalog.IsContentBlockedAd(Entry(catalog, "ad")));
}

TEST_P(CatalogLocks, HiddenPicturesAlbumsAndTheNewMark) {
    auto& catalog = Load();
    EXPECT_TRUE(catalog.IsHiddenPattern(Entry(catalog, "hidden")));
    EXPECT_FALSE(catalog.IsHiddenPattern(Entry(catalog, "free")));
    // An album picture is hidden when its album is.
    EXPECT_TRUE(catalog.IsHiddenPattern(Entry(catalog, "a1")));
    // Takes effect without a reload: the album's flag is looked up on each call, not copied when
    // the catalogue loads.
    albums->albums["album_a"].IsHiddenAlbum = false;
    EXPECT_FALSE(catalog.IsHiddenPattern(Entry(catalog, "a1")));
    EXPECT_TRUE(catalog.IsHiddenPatternByID("hidden"));
    // An ID the catalogue doesn't know counts as not hidden.
    EXPECT_FALSE(catalog.IsHiddenPatternByID("nope"));
}

// The lambda names each run after its service, so a failure shows as Chunked or Monolith instead
// of a bare index.
INSTANTIATE_TEST_SUITE_P(BothServices, CatalogLocks, ::testing::Values(Kind::Chunked, Kind::Monolith),
                         [](const auto& info) { return info.param == Kind::Chunked ? "Chunked" : "Monolith"; });

}  // namespace
