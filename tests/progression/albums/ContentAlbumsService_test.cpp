// The albums service: coin prices with their discount, the ads progress with free-watch credits
// and rewarded ads (kept in the save), opening by coins, by ads or by itself, the album of a
// picture, the completion report made once per album, and configuration it skips.

#include "progression/albums/AlbumsTestSupport.h"

#include "engine/io/Preferences.h"
#include "core/events/EventsManager.h"
#include "content/ContentAppConstants.h"

namespace {

using namespace Tintora;
using namespace Tintora::ProgressionTests;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// ---- coin albums ----

struct PriceCase {
    // The discount is a factor on the price and not a share taken off; 0 stands for no discount.
    float discount;
    int shown;
};

class AlbumPrices : public AlbumsTest, public ::testing::WithParamInterface<PriceCase> {};

// Seven locked pictures at 50 coins give the full 350. At 0.7 that is 245, and at 0.75 it is
// 262.5, which must be shown as 262.
TEST_P(AlbumPrices, TenPicturesAtFiftyWithThreeAvailableCostSevenPicturesTimesTheDiscount) {
    const PriceCase& c = GetParam();
    auto& albums = Start(AlbumPictures("sw", 10, 3, CoinLock),
                         {AlbumConfig("sweets", Album::LockType::Currency, PictureIds("sw", 10),
                                      R"(,"Discount":)" + std::to_string(c.discount))});
    const Album& album = AlbumOf("sweets");
    // The first call gives the price before the discount and the second the price the player pays.
    EXPECT_EQ(albums.GetAlbumCurrencyCost(album), 350);
    EXPECT_EQ(albums.GetCurrencyCost(album), c.shown);
    EXPECT_EQ(albums.OpenContentCount(album), 3);
    EXPECT_FALSE(albums.IsUnblocked(album));
}

INSTANTIATE_TEST_SUITE_P(Discounts, AlbumPrices,
                         ::testing::Values(PriceCase{0.0f, 350}, PriceCase{0.7f, 245}, PriceCase{0.75f, 262}));

// One of three pictures is free, so the price starts at 2 * 50 = 100 and falls to 0 with the
// second purchase. At that point nothing is left to buy and the album opens by itself, without a
// buy popup.
TEST_F(AlbumsTest, BuyingAlbumPicturesLowersThePriceAndTheLastOneOpensTheAlbumForNothing) {
    auto& albums =
        Start(AlbumPictures("sw", 3, 1, CoinLock), {AlbumConfig("sweets", Album::LockType::Currency, PictureIds("sw", 3))});
    const Album& album = AlbumOf("sweets");
    EXPECT_EQ(albums.GetCurrencyCost(album), 100);
    // The catalogue is unblocked before the service is told, so the service already finds the
    // picture open when it looks at what is left.
    for (const char* id : {"sw_1", "sw_2"}) {
        const ContentApp::ContentInfo& picture = *catalog->GetContentByID(id);
        catalog->UnblockContent(picture);
        albums.OnPurchaseContent(picture);
    }
    EXPECT_EQ(albums.GetCurrencyCost(album), 0);
    EXPECT_TRUE(albums.IsUnblocked(album));
    // The album's own ID is unblocked in the catalogue as well, next to the IDs of its pictures.
    EXPECT_TRUE(catalog->IsContentUnblocked("sweets"));
    // Each bought picture, the opening and its unlock report redraw the album.
    EXPECT_THAT(updates, ElementsAre("sweets", "sweets", "sweets", "sweets"));
    // Single pictures are reported at their own price of 50 coins.
    EXPECT_THAT(Events("tn_album_pattern_buy"),
                ElementsAre("tn_album_pattern_buy 0 pr_item_id=sw_1 pr_price=50 pr_purchase_type=Coins",
                            "tn_album_pattern_buy 0 pr_item_id=sw_2 pr_price=50 pr_purchase_type=Coins"));
}

// Taps at three moments: twice before the popup has appeared, once while it is open and once after
// the album has been bought. Only the first of them may lead to a popup.
TEST_F(AlbumsTest, ACoinAlbumIsBoughtOnceThroughTheBuyPopupHoweverOftenItsButtonIsTapped) {
    auto& albums = Start(AlbumPictures("sw", 4, 0, CoinLock),
                         {AlbumConfig("sweets", Album::LockType::Currency, PictureIds("sw", 4), R"(,"Discount":0.5)")});
    const Album& album = AlbumOf("sweets");
    albums.BuyAlbum(album);
    albums.BuyAlbum(album);
    ContentTests::TestBuyForCoinsPopup* popup = ShownBuyPopup();
    ASSERT_NE(popup, nullptr);
    albums.BuyAlbum(album);
    StepFrame();
    // The open popups and the inits are both counted, since a repeated request could either open a
    // second popup or set up the first one again.
    EXPECT_EQ(popups->GetOpenPopupsCount(), 1);
    ASSERT_EQ(popup->inits.size(), 1u);
    // Four locked pictures at 50 coins are 200, halved by the discount of 0.5.
    EXPECT_EQ(std::any_cast<int>(popup->inits[0].data.at(1)), 100);
    popup->Buy();
    EXPECT_TRUE(albums.IsUnblocked(album));
    // The purchase opens the pictures too, here shown by the last of them.
    EXPECT_TRUE(catalog->IsContentAvailable(catalog->GetContentByID("sw_3")));
    EXPECT_THAT(Events("tn_album_buy"), ElementsAre("tn_album_buy 0 pr_item_id=sweets pr_price=100 pr_purchase_type=Coins"));
    // Open now: another tap asks for nothing.
    popups->CloseAllPopups();
    // Lets the closing take effect, so that a popup found below could only come from the new tap.
    StepFrame();
    albums.BuyAlbum(album);
    EXPECT_EQ(ShownBuyPopup(), nullptr);
}

// ---- ads albums ----

struct CreditsCase {
    // With 2 of 5 ads already saved: how many credits the player has, how many of them are used,
    // the count afterwards and whether that opens the album.
    int credits;
    int spent;
    int counted;
    bool opens;
};

class AdsAlbumCredits : public AlbumsTest, public ::testing::WithParamInterface<CreditsCase> {};

// Credits are used before any ad is shown, and no more of them than the album still needs. With 2
// credits the count goes from 2 to 4 and the album stays locked; with 4 credits only 3 are spent,
// the count stops at 5 and one credit is left.
TEST_P(AdsAlbumCredits, FreeWatchCreditsCountTowardTheAdsAndAreSaved) {
    const CreditsCase& c = GetParam();
    document.root[ContentAlbumsService::SAVE_KEY] = {{"SaveAlbums", {{{"Id", "mandalas"}, {"CountAds", 2}}}}};
    auto& albums = Start(AlbumPictures("md", 3, 0, AdLock),
                         {AlbumConfig("mandalas", Album::LockType::Ads, PictureIds("md", 3), R"(,"CountAds":5)")});
    // Comes after the fixture's constructor, which turns free watch off. The credits are set after
    // Start, because currencies does not exist before it.
    Ads::AdsFreeWatchController::SetEnableFreeWatch(true);
    currencies->freeWatch = c.credits;
    bool finished = false;
    const Album& album = AlbumOf("mandalas");
    EXPECT_EQ(albums.GetAlbumAdsCost(album), "2/5");
    albums.OnWatchPromo(album, [&] { finished = true; });
    EXPECT_EQ(currencies->freeWatch, c.credits - c.spent);
    EXPECT_EQ(albums.WatchedAds(album), c.counted);
    // The new count must reach the save within the same call, without a separate save step by the
    // caller.
    EXPECT_EQ(SavedAdsCount("mandalas"), c.counted);
    EXPECT_EQ(albums.IsUnblocked(album), c.opens);
    // The callback tells that the album has opened; credits that merely raise the count do not
    // trigger it.
    EXPECT_EQ(finished, c.opens);
    EXPECT_EQ(albums.IsContentLockedByAlbum("md_0"), !c.opens);
    // Even where the credits fall short of the goal, the service does not go on to an ad in the
    // same call.
    EXPECT_THAT(ads->ShowRewardedCalls(), IsEmpty());
}

// One case that ends below the goal and one with more credits than needed.
INSTANTIATE_TEST_SUITE_P(Credits, AdsAlbumCredits,
                         ::testing::Values(CreditsCase{2, 2, 4, false}, CreditsCase{4, 3, 5, true}));

// Takes an album that needs 2 ads through an ad that is not ready, a watched one, a cancelled one,
// the last one and a further tap once it is open.
TEST_F(AlbumsTest, EachRewardedAdCountsOnceAndTheLastOneOpensTheAlbum) {
    auto& albums = Start(AlbumPictures("md", 3, 0, AdLock),
                         {AlbumConfig("mandalas", Album::LockType::Ads, PictureIds("md", 3), R"(,"CountAds":2)")});
    const Album& album = AlbumOf("mandalas");
    // Counts calls of the finish callback over the whole test; it is expected once, from the ad
    // that opens the album.
    int finished = 0;
    // No ad ready: nothing happens.
    albums.OnWatchPromo(album, [&] { ++finished; });
    EXPECT_THAT(ads->ShowRewardedCalls(), IsEmpty());
    // Set once and valid for the three ads that follow.
    ads->SetRewardedReady(PLACE::Album, true);
    albums.OnWatchPromo(album, [&] { ++finished; });
    ads->FinishRewarded(true);
    EXPECT_EQ(albums.GetAlbumAdsCost(album), "1/2");
    // Progress is written after each counted ad, so it would survive a restart halfway through.
    EXPECT_EQ(SavedAdsCount("mandalas"), 1);
    EXPECT_FALSE(albums.IsUnblocked(album));
    // A cancelled ad counts nothing.
    albums.OnWatchPromo(album, [&] { ++finished; });
    ads->FinishRewarded(false);
    EXPECT_EQ(albums.WatchedAds(album), 1);
    albums.OnWatchPromo(album, [&] { ++finished; });
    ads->FinishRewarded(true);
    EXPECT_EQ(SavedAdsCount("mandalas"), 2);
    EXPECT_TRUE(albums.IsUnblocked(album));
    EXPECT_TRUE(catalog->IsContentAvailable(catalog->GetContentByID("md_2")));
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(updates, ElementsAre("mandalas", "mandalas", "mandalas"));
    // An album opened by ads uses the same event as a bought one, with price 0 and the type Ads.
    EXPECT_THAT(Events("tn_album_buy"), ElementsAre("tn_album_buy 0 pr_item_id=mandalas pr_price=0 pr_purchase_type=Ads"));
    // Open: no more ads are asked for.
    albums.OnWatchPromo(album, [&] { ++finished; });
    // Three ads were shown: the first counted one, the cancelled one and the last. Neither the tap
    // without a ready ad nor the tap on the open album adds to them.
    EXPECT_EQ(ads->ShowRewardedCalls().size(), 3u);
}

// Loading puts the save in line with the configuration, and a second run must then find the counts
// of the first.
TEST_F(AlbumsTest, SaveAlbumsKeepsTheCountsOfConfiguredAdsAlbumsAcrossRestarts) {
    // One record has no album any more, and the other holds 9 where the album needs only 4.
    document.root[ContentAlbumsService::SAVE_KEY] = {
        {"SaveAlbums", {{{"Id", "gone"}, {"CountAds", 3}}, {{"Id", "mandalas"}, {"CountAds", 9}}}}};
    const std::vector<std::string> pictures = AlbumPictures("md", 3, 0, AdLock);
    const std::vector<std::string> albums{
        AlbumConfig("free", Album::LockType::None, {"md_0"}),
        AlbumConfig("mandalas", Album::LockType::Ads, PictureIds("md", 3), R"(,"CountAds":4)"),
        AlbumConfig("more", Album::LockType::Ads, {"md_1"}, R"(,"CountAds":2)")};
    Start(pictures, albums);
    // The record of an album no longer configured is dropped, a count is never above the need,
    // and a new ads album starts at 0.
    EXPECT_EQ(document.root[ContentAlbumsService::SAVE_KEY],
              (Core::JsonValue{{"SaveAlbums", {{{"Id", "mandalas"}, {"CountAds", 4}}, {{"Id", "more"}, {"CountAds", 0}}}}}));
    ads->SetRewardedReady(PLACE::Album, true);
    service->OnWatchPromo(AlbumOf("more"), nullptr);
    ads->FinishRewarded(true);

    // Ends the first run but keeps the document. The service and ads pointers belong to the old
    // run until the next Start replaces them.
    Restart();
    auto& again = Start(pictures, albums);
    // The ad finished before the restart is still counted, while mandalas below stays at its limit
    // of 4.
    EXPECT_EQ(again.GetAlbumAdsCost(AlbumOf("more")), "1/2");
    EXPECT_EQ(again.GetAlbumAdsCost(AlbumOf("mandalas")), "4/4");
    // An album without an ads lock has no progress to show and gives an empty text; it also has no
    // record in the save above.
    EXPECT_EQ(again.GetAlbumAdsCost(AlbumOf("free")), "");
}

// ---- hidden albums, lookups, configuration ----

TEST_F(AlbumsTest, AHiddenAlbumKeepsItsPicturesHiddenAndLockedUntilItIsUnlocked) {
    // The pictures carry no hidden mark of their own, so the catalogue can know them as hidden
    // only through their album.
    auto& albums = Start(AlbumPictures("se", 2, 0, CoinLock),
                         {AlbumConfig("secret", Album::LockType::Currency, PictureIds("se", 2), R"(,"IsHiddenAlbum":true)")});
    const Album& album = AlbumOf("secret");
    EXPECT_TRUE(album.IsHiddenAlbum);
    EXPECT_TRUE(catalog->IsHiddenPattern(*catalog->GetContentByID("se_0")));
    EXPECT_FALSE(albums.IsUnblocked(album));
    EXPECT_FALSE(catalog->IsContentAvailable(catalog->GetContentByID("se_1")));
    albums.BuyAlbum(album);
    ContentTests::TestBuyForCoinsPopup* popup = ShownBuyPopup();
    ASSERT_NE(popup, nullptr);
    // The third init value is a bool and has to be true for a hidden album.
    EXPECT_TRUE(std::any_cast<bool>(popup->inits.at(0).data.at(2)));
    popup->Buy();
    EXPECT_TRUE(albums.IsUnblocked(album));
    EXPECT_TRUE(catalog->IsContentAvailable(catalog->GetContentByID("se_1")));
}

// The id x_sea_1 carries the code "sea", so it goes to the album coded although only lists names
// it. The picture plain carries no code and is listed by both, so the first album in the
// configuration gets it.
TEST_F(AlbumsTest, APictureBelongsToTheAlbumOfItsCodeBeforeTheAlbumsThatListIt) {
    auto& albums = Start({Picture("x_sea_1", R"(,"ContentTypeIndex":2)"), Picture("plain", R"(,"ContentTypeIndex":2)")},
                         {AlbumConfig("lists", Album::LockType::None, {"x_sea_1", "plain"}),
                          AlbumConfig("coded", Album::LockType::None, {"plain"}, R"(,"Code":"sea")")});
    EXPECT_EQ(albums.GetAlbumBuyContentId("x_sea_1")->ID, "coded");
    EXPECT_EQ(albums.GetAlbumBuyContentId("plain")->ID, "lists");
    // A failed lookup returns null and leaves a line in the log, for a picture as well as for an
    // album ID.
    EXPECT_EQ(albums.GetAlbumBuyContentId("other"), nullptr);
    EXPECT_TRUE(log.Contains("Album Service: Can't find Album for Content ID: other"));
    EXPECT_EQ(albums.GetAlbumData("nope"), nullptr);
    EXPECT_TRUE(log.Contains("ContentAlbumsService: Can't find Album with ID: nope"));
}

// One bad entry must not cost the player the remaining albums: five are configured, four are
// dropped for different reasons and the loading goes on.
TEST_F(AlbumsTest, BadAlbumsAreSkippedWithAnErrorAndUnknownPicturesLeftOut) {
    auto& albums = Start({Picture("a", R"(,"ContentTypeIndex":2)"), Picture("b", R"(,"ContentTypeIndex":2)")},
                         {AlbumConfig("empty", Album::LockType::None, {}),
                          AlbumConfig("ghosts", Album::LockType::None, {"nope_1", "#nochunk"}),
                          AlbumConfig("", Album::LockType::None, {"a"}),
                          AlbumConfig("good", Album::LockType::None, {"a", "nope_2", "b"}),
                          AlbumConfig("good", Album::LockType::None, {"b"})});
    ASSERT_EQ(albums.AlbumsList().size(), 1u);
    // The unknown nope_2 is removed while the order of the others is kept. The second album named
    // good is dropped whole, and its list is not merged into the first.
    EXPECT_THAT(albums.AlbumsList()[0].LevelList, ElementsAre("a", "b"));
    for (const char* line : {"ContentAlbumsService: the album empty lists no pictures; it is skipped",
                             "ContentAlbumsService: the album ghosts holds no picture of the catalogue; it is skipped",
                             "ContentAlbumsService: an album without an ID is skipped",
                             "ContentAlbumsService: a second album good is skipped",
                             "ContentAlbumsService: the album good lists the picture nope_2, which the catalogue "
                             "does not hold; it is left out"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
}

// Loads the service alone, without Start, so no catalogue is loaded and the fixture's service
// pointer stays null.
TEST_F(AlbumsTest, SwitchedOffTheServiceOffersNoAlbumAndLocksNothing) {
    AddNeighbours();
    WriteAsset("ServiceConfigs/ContentAlbumsService.json",
               R"({"EnableAlbums": false, "Albums": [)" + AlbumConfig("a", Album::LockType::Ads, {"x"}) + "]}");
    auto& albums = Loaded<ContentAlbumsService>("Albums", [](auto&) {});
    // Being switched off still counts as loaded, just with an empty list.
    EXPECT_TRUE(albums.IsLoaded());
    EXPECT_THAT(albums.AlbumsList(), IsEmpty());
    // The configuration puts x into an ads album, but with the albums off that lock must have no
    // effect.
    EXPECT_FALSE(albums.IsContentLockedByAlbum("x"));
}

// ---- completion ----

TEST_F(AlbumsTest, AnAlbumsCompletionIsReportedOnceWhenItsLastPictureIsFinished) {
    // Preferences are kept apart from the save document, so a flag left there by an earlier run
    // would suppress the report this test waits for.
    Engine::Preferences::DeleteKey("ALBUM_COMPLETE_duo");
    Start(AlbumPictures("duo", 2, 2, ""), {AlbumConfig("duo", Album::LockType::None, PictureIds("duo", 2))});
    // Announces a finished picture over the event bus, which is how the service hears of it.
    auto complete = [](const std::string& id) {
        Core::EventsManager::Instance().Publish<std::string>(ContentApp::ContentAppConstants::PatternEvents::CompletePattern, id);
    };
    // The picture is finished before the event goes out, because the service then checks whether
    // the whole album is done. With one of two finished there is nothing to report.
    FinishPicture("duo_0");
    complete("duo_0");
    EXPECT_THAT(Events("tn_album_complete"), IsEmpty());
    FinishPicture("duo_1");
    complete("duo_1");
    // The same picture announced a second time finds the album already reported.
    complete("duo_1");
    EXPECT_THAT(Events("tn_album_complete"), ElementsAre("tn_album_complete 0 pr_item_id=duo"));
    // The flag that makes the report happen once is stored under the album's ID.
    EXPECT_EQ(Engine::Preferences::GetInt("ALBUM_COMPLETE_duo"), 1);
    Restart();
    Start(AlbumPictures("duo", 2, 2, ""), {AlbumConfig("duo", Album::LockType::None, PictureIds("duo", 2))});
    // The reloaded service sees a finished album and a fresh event, and still the expected list
    // holds a single report.
    complete("duo_1");
    EXPECT_THAT(Events("tn_album_complete"), ElementsAre("tn_album_complete 0 pr_item_id=duo"));
}

}  // namespace
