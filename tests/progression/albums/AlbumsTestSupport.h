/*
 * Turns short lists of picture and album strings into a running albums service, and gives tests
 * the handles to drive it and to see its effects. The free functions write the JSON pieces, and
 * Start feeds them to the catalogue and to the service's configuration file, loading the catalogue
 * first because albums are checked against it. Anything read at load time, such as a save in the
 * document or a cleared withAds, must be in place before Start. Afterwards tests act through
 * service, ads and the popups, and read results from updates, Events and SavedAdsCount.
 */
#pragma once
// Shared by the albums' tests: a run with the catalogue (held in its configuration), the content
// unlocker with a buy-for-coins popup that the test buys through, coin prices, free-watch
// credits, an ads service whose rewarded ads the test finishes, an analytics journal and the
// albums service, loaded as the start-up loader does. Album pictures are priced 50 coins.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/catalog/CatalogTestSupport.h"
#include "content/unlock/ContentUnlockerService.h"
#include "content/unlock/UnlockerTestSupport.h"
#include "core/contracts/AdsFreeWatchController.h"
#include "core/standins/FakeAnalyticsManager.h"
#include "engine/Prefabs.h"
#include "progression/albums/ContentAlbumsService.h"
#include "support/FakeAdsManager.h"
#include "ui/popups/PopupsLayer.h"
#include "ui/popups/PopupsManager.h"

namespace Tintora::ProgressionTests {

using ContentTests::Picture;
using Progression::Album;
using Progression::ContentAlbumsService;

// Start hands this to the fake coin prices; the sums in the tests, such as 7 locked pictures for
// 350 coins, rest on it.
inline constexpr int AlbumPicturePrice = 50;

// An album of the configuration: {"ID":..., "LockType":..., "Content":[...]<extra>}.
inline std::string AlbumConfig(const std::string& id, Album::LockType lock, const std::vector<std::string>& content,
                               const std::string& extra = "") {
    // The lock goes in as the number of its enum value. extra is pasted right behind the Content
    // array, so it must begin with a comma, as in R"(,"CountAds":5)". Nothing is escaped, so ids
    // must not contain quotes.
    return R"({"ID":")" + id + R"(","LockType":)" + std::to_string(static_cast<int>(lock)) +
           R"(,"Content":)" + ContentTests::Ids(content) + extra + "}";
}

// n pictures "<prefix>_<i>" of an album; the first `free` ones carry no lock, the others the
// given lock.
inline std::vector<std::string> AlbumPictures(const std::string& prefix, int n, int free, const std::string& lock) {
    std::vector<std::string> pictures;
    // AlbumPictures("sw", 10, 3, CoinLock) gives sw_0 to sw_2 without a lock and sw_3 to sw_9 with
    // it. When free reaches n the lock is never used and may be empty.
    for (int i = 0; i < n; ++i) {
        pictures.push_back(Picture(prefix + "_" + std::to_string(i),
                                   R"(,"ContentTypeIndex":2)" + (i < free ? std::string() : lock)));
    }
    return pictures;
}
// Must number the ids just as AlbumPictures does, or the albums would list pictures the catalogue
// does not hold.
inline std::vector<std::string> PictureIds(const std::string& prefix, int n) {
    std::vector<std::string> ids;
    for (int i = 0; i < n; ++i) ids.push_back(prefix + "_" + std::to_string(i));
    return ids;
}

// Fragments for a picture's JSON; the leading comma is needed because they are appended after
// another field.
inline constexpr const char* CoinLock = R"(,"CurrencyCostTypeIndex":2)";
inline constexpr const char* AdLock = R"(,"BlockedAd":true)";

// Fixture for a run that a test may end with Restart and begin again with a second Start; what
// lies in the document carries over between the two.
class AlbumsTest : public ContentTests::CatalogTest {
protected:
    // The free-watch switch is static and outlives the fixture, so it is turned off on both ends
    // to keep one test's setting from reaching the next.
    AlbumsTest() { Ads::AdsFreeWatchController::SetEnableFreeWatch(false); }
    ~AlbumsTest() override { Ads::AdsFreeWatchController::SetEnableFreeWatch(false); }

    // A run over these pictures and albums (the albums switched on).
    ContentAlbumsService& Start(const std::vector<std::string>& pictures, const std::vector<std::string>& albums) {
        AddNeighbours();
        // Without withAds this pointer is left alone, so it stays null in a first run.
        if (withAds) ads = &Create("Ads").AddComponent<Ads::FakeAdsManager>();
        coins = &Create("Coins").AddComponent<ContentTests::FakeCoins>();
        coins->prices = {{"COIN_ALBUM_PATTERN", AlbumPicturePrice}};
        currencies = &Create("Currencies").AddComponent<ContentTests::FakeCurrencies>();
        analytics = &Create("Analytics").AddComponent<Analytics::FakeAnalyticsManager>();
        // Bound before the services are loaded below, so that Loaded can resolve it into them.
        Core::ServiceLocator::BindServicesFromComponent(*analytics);
        // Registered before the popups layer is built. The root is inactive when the popup
        // component is added, as in the album popup's builder.
        Loop().PrefabRegistry().Register(std::string(UI::PopupsManager::PopupsAddressPrefix) + "PopupBuyForCoins",
                                         [](Engine::SceneObject& parent) -> Engine::SceneObject& {
                                             Engine::SceneObject& root = parent.CreateChild("PopupBuyForCoins");
                                             root.SetActive(false);
                                             root.AddComponent<ContentTests::TestBuyForCoinsPopup>();
                                             return root;
                                         });
        popups = &UI::BuildPopupsLayer(Create("PopupsLayer"));
        StepFrame();
        // The catalogue comes before the albums, since the service drops album pictures that the
        // catalogue does not know.
        catalog = &LoadMonolith(R"({"EnableMonolithServiceConfig": true, "Content": [)" +
                                ContentTests::Joined(pictures) + "]}");
        handler = &Create("Handler").AddComponent<ContentTests::FakeContentHandler>();
        // The content loader is set in the hook, which runs before Load, so the unlocker has it
        // while loading.
        unlocker = &Loaded<ContentApp::ContentUnlockerService>("Unlocker", [this](auto& service) {
            service.SetContentLoader(handler);
        });
        // Written before the service is created below, because its Load reads this configuration.
        WriteAsset("ServiceConfigs/ContentAlbumsService.json",
                   R"({"EnableAlbums": true, "Albums": [)" + ContentTests::Joined(albums) + "]}");
        // Subscribed before Load, so an update raised during loading would be recorded too.
        service = &Loaded<ContentAlbumsService>("Albums", [this](auto& albumsService) {
            albumsService.OnUpdateAlbum().Subscribe([this](const Album& album) { updates.push_back(album.ID); });
        });
        return *service;
    }

    // Does by hand what the start-up loader does, in an order that matters: mark the service as
    // loaded from outside, bind it, resolve what it depends on, let the test prepare it, and only
    // then load it.
    template <class TService, class BeforeLoad>
    TService& Loaded(const std::string& name, BeforeLoad beforeLoad) {
        auto& created = Create(name).AddComponent<TService>();
        created.MarkAsLoadedByLoader();
        Core::ServiceLocator::BindServicesFromComponent(created);
        Core::ServiceLocator::ResolveServicesInComponent(created, true);
        beforeLoad(created);
        created.Load();
        return created;
    }

    // For ids the running service is known to hold; tests of unknown ids call GetAlbumData
    // themselves and expect null.
    const Album& AlbumOf(const std::string& id) {
        const Album* album = service->GetAlbumData(id);
        EXPECT_NE(album, nullptr) << id;
        return *album;
    }
    // The buy-for-coins popup once it has been shown (a frame later), or null.
    ContentTests::TestBuyForCoinsPopup* ShownBuyPopup() {
        // A popup asked for now is not current yet, so frames are stepped before looking.
        StepFrame();
        StepFrame();
        // The cast gives null both when no popup is open and when the current one is of another
        // type, such as the album popup.
        return dynamic_cast<ContentTests::TestBuyForCoinsPopup*>(popups->GetCurrentPopup());
    }
    // Reads the save document and not the service, so a match proves that the count was written.
    // The result is -1 without a save or a record, which keeps "not saved" apart from a saved 0.
    int SavedAdsCount(const std::string& id) const {
        const auto found = document.root.find(ContentAlbumsService::SAVE_KEY);
        if (found == document.root.end()) return -1;
        for (const auto& record : (*found)["SaveAlbums"]) {
            if (record["Id"] == id) return record["CountAds"].get<int>();
        }
        return -1;
    }
    // Journal entries in their order with the "CustomEvent " part cut off. The name is matched as
    // a prefix, so a shortened name would also catch longer event names.
    std::vector<std::string> Events(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : analytics->Calls()) {
            if (line.starts_with("CustomEvent " + prefix)) found.push_back(line.substr(std::string("CustomEvent ").size()));
        }
        return found;
    }

    // Start makes an ads service unless this is cleared first.
    bool withAds = true;
    // The pointers from here on are null until Start fills them, and they do not own what they
    // point at. After Restart they must not be used until Start has run again.
    Ads::FakeAdsManager* ads = nullptr;
    ContentTests::FakeCoins* coins = nullptr;
    ContentTests::FakeCurrencies* currencies = nullptr;
    UI::PopupsManager* popups = nullptr;
    ContentApp::ContentCatalogMonolithService* catalog = nullptr;
    ContentTests::FakeContentHandler* handler = nullptr;
    ContentApp::ContentUnlockerService* unlocker = nullptr;
    ContentAlbumsService* service = nullptr;
    Analytics::FakeAnalyticsManager* analytics = nullptr;
    // One album ID for each reported update, in order. Start does not clear it, so entries add up
    // over a restart.
    std::vector<std::string> updates;
};

}  // namespace Tintora::ProgressionTests
