// The content unlocker between a tap on a picture and the content handler: ad unlocks (free-watch
// token, rewarded ad, no ad ready), coin unlocks through the buy-for-coins popup, parked requests
// released by the lobby, album purchases, and the ad places of its configuration.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/catalog/CatalogTestSupport.h"
#include "content/unlock/ContentUnlockerService.h"
#include "content/unlock/UnlockerTestSupport.h"
#include "core/contracts/AdsFreeWatchController.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "support/FakeAdsManager.h"
#include "support/PriceListCoins.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupsLayer.h"
#include "ui/popups/PopupsManager.h"

namespace {

using namespace Tintora;
using namespace Tintora::ContentTests;
using Tintora::ContentApp::ContentUnlockerService;
using Tintora::Ads::AdsFreeWatchController;
using Tintora::Ads::FakeAdsManager;
using Tintora::Progression::Album;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The list covers one picture per lock the tests need. The cost index picks the price name that
// Start() fills in: 1 is COIN_PATTERN at 50, 2 is COIN_ALBUM_PATTERN at 80, 3 is AlbumPayPattern
// at -1 and 4 is PayPattern2 at 0. A new index therefore needs a matching price there as well.
const std::vector<std::string> Pictures{
    Picture("free"),
    Picture("ad", R"(,"BlockedAd":true)"),
    Picture("daily_ad", R"(,"BlockedAd":true,"ClosedForDay":12)"),
    Picture("coins", R"(,"CurrencyCostTypeIndex":1)"),
    Picture("album_coins", R"(,"CurrencyCostTypeIndex":2,"ContentTypeIndex":2)"),
    Picture("premium", R"(,"CurrencyCostTypeIndex":3)"),
    Picture("cheap", R"(,"CurrencyCostTypeIndex":4)"),
};

// Fixture that puts a real unlocker and a real catalogue among recording fakes. A test calls
// Start() first, then drives the unlocker with DoOpenContent(entry, category, finished, parked) or
// PurchaseAlbum(), plays the outside world through the fakes (an ad ends, a screen shows, the
// player buys), and reads the outcome from the fakes' lists, the catalogue's unlock state and the
// two event lists.
class Unlocker : public CatalogTest {
protected:
    // The switch is static, so it outlives a test. Turning it off here gives each test the same
    // start, even after one that left it on.
    Unlocker() { AdsFreeWatchController::SetEnableFreeWatch(false); }

    // The catalogue, the unlocker and their neighbours; places empty: the built-in ones.
    ContentUnlockerService& Start(const std::string& places = R"("BlockedContentAdPlaceID": "Lobby",
                                                                 "BlockedDailyContentAdPlaceID": "Story")") {
        // The order matters: the fakes have to exist before the unlocker's services are resolved
        // further down. The default places, Lobby and Story, differ from each other and from the
        // fallback places, so a test can tell which setting was used.
        AddNeighbours();
        screens = &Create("Screens").AddComponent<FakeScreens>();
        ads = &Create("Ads").AddComponent<FakeAdsManager>();
        coins = &Create("Coins").AddComponent<FakeCoins>();
        coins->prices = {{"COIN_PATTERN", 50}, {"COIN_ALBUM_PATTERN", 80}, {"AlbumPayPattern", -1}, {"PayPattern2", 0}};
        currencies = &Create("Currencies").AddComponent<FakeCurrencies>();
        // The popup is reached by address, so the test prefab is registered under the same prefix
        // the popups manager uses. Its root is switched off before the popup component is added,
        // so the popup starts out inactive.
        Loop().PrefabRegistry().Register(std::string(UI::PopupsManager::PopupsAddressPrefix) + "PopupBuyForCoins",
                                         [](Engine::SceneObject& parent) -> Engine::SceneObject& {
                                             Engine::SceneObject& root = parent.CreateChild("PopupBuyForCoins");
                                             root.SetActive(false);
                                             root.AddComponent<TestBuyForCoinsPopup>();
                                             return root;
                                         });
        popups = &UI::BuildPopupsLayer(Create("PopupsLayer"));
        StepFrame();
        catalog = &LoadMonolith(R"({"EnableMonolithServiceConfig": true, "Content": [)" + Joined(Pictures) + "]}");
        handler = &Create("Handler").AddComponent<FakeContentHandler>();

        // The configuration is written before the unlocker is created, so whichever later step
        // reads it finds this text and not an older one.
        WriteAsset("ServiceConfigs/ContentUnlockerService.json", "{" + places + "}");
        auto& unlocker = Create("Unlocker").AddComponent<ContentUnlockerService>();
        // These steps are done by hand for a service that no loader brings up here: it is marked
        // as loaded, bound, and given its neighbours. The content handler is no located service
        // and is passed in directly. Load() comes last, when the handler and both callbacks are in
        // place.
        unlocker.MarkAsLoadedByLoader();
        Core::ServiceLocator::BindServicesFromComponent(unlocker);
        Core::ServiceLocator::ResolveServicesInComponent(unlocker, false);
        unlocker.SetContentLoader(handler);
        unlocker.SetOnOpenContentEvent([this](const ContentInfo& content) { openEvents.push_back(content.ID); });
        unlocker.SetOnPurchaseContentEvent([this](const ContentInfo& content) { purchaseEvents.push_back(content.ID); });
        unlocker.Load();
        return unlocker;
    }
    // Daily pictures are found in the daily list, the others by ID.
    const ContentInfo& Entry(const std::string& id) {
        // The ID lookup is tried first; "daily_ad" is the picture that needs the second search.
        if (const ContentInfo* entry = catalog->GetContentByID(id)) return *entry;
        // The list is a local, but it holds pointers, so the reference returned below refers to
        // the catalogue's entry and not to this list.
        const ContentInfoList dailies = catalog->GetCategoryContent("Daily").value();
        for (const ContentInfo* daily : dailies) {
            if (daily->ID == id) return *daily;
        }
        // A mistyped ID ends the test with its name in the message instead of passing a null entry
        // on.
        throw std::invalid_argument("no picture " + id);
    }
    // The buy-for-coins popup once it has been shown (a frame later), or null.
    TestBuyForCoinsPopup* ShownBuyPopup() {
        StepFrame();
        StepFrame();
        // The cast yields null both when no popup is up and when the current one is of another
        // type, so a null result means only that the buy popup is not the one showing.
        return dynamic_cast<TestBuyForCoinsPopup*>(popups->GetCurrentPopup());
    }

    // Start() fills these pointers; before it they are null. The components belong to their scene
    // objects, so a pointer must not be used once a test has destroyed its object.
    FakeScreens* screens = nullptr;
    FakeAdsManager* ads = nullptr;
    FakeCoins* coins = nullptr;
    FakeCurrencies* currencies = nullptr;
    UI::PopupsManager* popups = nullptr;
    ContentCatalogMonolithService* catalog = nullptr;
    FakeContentHandler* handler = nullptr;
    std::vector<std::string> openEvents;
    std::vector<std::string> purchaseEvents;
};

// The third argument marks the picture as finished. That skips both the ad and the coin popup, yet
// the catalogue still counts "ad" as locked: opening and unlocking are separate results. The open
// event is raised all the same.
TEST_F(Unlocker, AFinishedPictureOpensWhateverItsLock) {
    auto& unlocker = Start();
    unlocker.DoOpenContent(Entry("ad"), "All", true, false);
    unlocker.DoOpenContent(Entry("coins"), "All", true, false);
    EXPECT_THAT(handler->opened, ElementsAre("ad@All", "coins@All"));
    EXPECT_THAT(ads->ShowRewardedCalls(), IsEmpty());
    EXPECT_FALSE(catalog->IsContentUnblocked("ad"));
    EXPECT_THAT(openEvents, ElementsAre("ad", "coins"));
}

TEST_F(Unlocker, AFreeWatchTokenUnlocksAnAdPictureWithoutAnAdWhileFreeWatchingIsOn) {
    auto& unlocker = Start();
    currencies->freeWatch = 2;
    // An ad is ready on purpose: the empty list of shown ads then proves that the token is
    // preferred to the ad, not that there was no ad to show.
    ads->SetRewardedReady(PLACE::Lobby, true);
    AdsFreeWatchController::SetEnableFreeWatch(true);
    unlocker.DoOpenContent(Entry("ad"), "All", false, false);
    EXPECT_EQ(currencies->freeWatch, 1);
    // Exactly one removal of one token takes the balance from 2 to 1. The assertion also guards
    // the index below. The removal names the ad place the token stands in for, Lobby here.
    ASSERT_EQ(currencies->removals.size(), 1u);
    const auto& removal = currencies->removals[0];
    EXPECT_EQ(removal.currency, CURRENCY::FreeWatch);
    EXPECT_EQ(removal.value, 1);
    EXPECT_EQ(removal.reason, REASON::Ads);
    EXPECT_EQ(removal.itemId, "FreeWatch");
    EXPECT_EQ(removal.place, PLACE::Lobby);
    EXPECT_TRUE(catalog->IsContentUnblocked("ad"));
    EXPECT_THAT(handler->opened, ElementsAre("ad@All"));
    EXPECT_THAT(ads->ShowRewardedCalls(), IsEmpty());

    // With free watching off the tokens are not touched and the ad shows.
    AdsFreeWatchController::SetEnableFreeWatch(false);
    // One token is still left, so it is the switch and not an empty balance that keeps it from
    // being spent.
    unlocker.DoOpenContent(Entry("daily_ad"), "Daily", false, false);
    EXPECT_EQ(currencies->freeWatch, 1);
    EXPECT_THAT(ads->ShowRewardedCalls(), IsEmpty());  // the daily place has no ad ready
    EXPECT_THAT(handler->opened, ElementsAre("ad@All", "daily_ad@Daily"));
}

TEST_F(Unlocker, ARewardedAdUnlocksOnlyWhenItsRewardIsEarned) {
    auto& unlocker = Start();
    ads->SetRewardedReady(PLACE::Lobby, true);
    ads->SetRewardedReady(PLACE::Story, true);
    // Both ads are requested before either ends, so the place of each request can be compared in
    // order.
    unlocker.DoOpenContent(Entry("ad"), "All", false, false);
    unlocker.DoOpenContent(Entry("daily_ad"), "Daily", false, false);
    // A daily picture uses the daily place.
    EXPECT_THAT(ads->ShowRewardedCalls(), ElementsAre(PLACE::Lobby, PLACE::Story));
    ads->FinishRewarded(false);  // the daily one, cancelled
    EXPECT_FALSE(catalog->IsContentUnblocked("daily_ad"));
    EXPECT_THAT(handler->opened, IsEmpty());

    // The picture is asked for again so that the ad finished next is its own. Only the earned
    // reward unlocks and opens it, and an unlock by ad raises no purchase event.
    unlocker.DoOpenContent(Entry("ad"), "All", false, false);
    ads->FinishRewarded(true);
    EXPECT_TRUE(catalog->IsContentUnblocked("ad"));
    EXPECT_THAT(handler->opened, ElementsAre("ad@All"));
    EXPECT_THAT(purchaseEvents, IsEmpty());
}

// A missing ad must not block the player, so the picture opens, but no unlock is recorded because
// no reward was earned. The open event is still raised.
TEST_F(Unlocker, WithoutAReadyAdAnAdPictureOpensWithoutBeingUnlocked) {
    auto& unlocker = Start();
    unlocker.DoOpenContent(Entry("ad"), "All", false, false);
    EXPECT_THAT(handler->opened, ElementsAre("ad@All"));
    EXPECT_FALSE(catalog->IsContentUnblocked("ad"));
    EXPECT_THAT(openEvents, ElementsAre("ad"));
}

TEST_F(Unlocker, ACoinPictureOpensThroughTheBuyPopupOnceBought) {
    auto& unlocker = Start();
    unlocker.DoOpenContent(Entry("coins"), "All", false, false);
    TestBuyForCoinsPopup* popup = ShownBuyPopup();
    ASSERT_NE(popup, nullptr);
    // Showing the popup calls Init once. The reference taken next points into the recorded list
    // and holds only while no further Init call is added.
    ASSERT_EQ(popup->inits.size(), 1u);
    const auto& init = popup->inits[0];
    EXPECT_EQ(init.titleKey, "BuyPatterTitle");
    EXPECT_EQ(init.costType, "COIN_PATTERN");
    EXPECT_EQ(init.contentType, IPopupBuyForCoins::PopupContentType::Pattern);
    ASSERT_EQ(init.data.size(), 1u);
    // any_cast needs the exact type: the popup is given a ContentInfo by value, and a pointer or a
    // bare ID would throw here.
    EXPECT_EQ(std::any_cast<ContentInfo>(init.data[0]).ID, "coins");
    EXPECT_THAT(handler->opened, IsEmpty());

    // Buy() runs the callback the unlocker passed to Init. The unlock, the purchase event and the
    // opening in the category first asked for all come from that callback; until then nothing has
    // opened.
    popup->Buy();
    EXPECT_TRUE(catalog->IsContentUnblocked("coins"));
    EXPECT_THAT(purchaseEvents, ElementsAre("coins"));
    EXPECT_THAT(handler->opened, ElementsAre("coins@All"));
    EXPECT_THAT(openEvents, ElementsAre("coins"));
}

// This picture differs from "coins" in both cost index and content type, and the popup has to
// reflect both: the album price name and the album pattern kind.
TEST_F(Unlocker, AnAlbumPictureForCoinsShowsTheAlbumPatternPopup) {
    auto& unlocker = Start();
    unlocker.DoOpenContent(Entry("album_coins"), "Albums", false, false);
    TestBuyForCoinsPopup* popup = ShownBuyPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->inits.at(0).contentType, IPopupBuyForCoins::PopupContentType::AlbumPattern);
    EXPECT_EQ(popup->inits.at(0).costType, "COIN_ALBUM_PATTERN");
}

// Zero and negative prices are different cases. Zero means nothing to pay, so the picture opens
// with no popup and no recorded unlock; a negative price means it can't be bought, so neither a
// popup nor an opening follows.
TEST_F(Unlocker, APriceOfZeroOpensWithoutUnlockingAndANegativeOneDoesNothing) {
    auto& unlocker = Start();
    unlocker.DoOpenContent(Entry("cheap"), "All", false, false);  // PayPattern2: 0 coins
    EXPECT_THAT(handler->opened, ElementsAre("cheap@All"));
    EXPECT_FALSE(catalog->IsContentUnblocked("cheap"));

    unlocker.DoOpenContent(Entry("premium"), "All", false, false);  // AlbumPayPattern: -1
    EXPECT_EQ(ShownBuyPopup(), nullptr);
    EXPECT_THAT(handler->opened, ElementsAre("cheap@All"));
    // The cost is passed through as the price list has it, the negative value included, so callers
    // have to expect -1.
    EXPECT_EQ(unlocker.GetLevelCurrencyCost(Entry("premium")), -1);
    EXPECT_EQ(unlocker.GetLevelCurrencyCost(Entry("coins")), 50);
}

// The price of "coins" drops from 50 to 0, which sends it down the same path as a picture that
// costs nothing.
TEST_F(Unlocker, WithTheCoinServiceSwitchedOffCoinPicturesOpenWithoutThePopup) {
    auto& unlocker = Start();
    coins->prices.clear();  // a switched-off coin service reads every price as 0
    unlocker.DoOpenContent(Entry("coins"), "All", false, false);
    EXPECT_EQ(ShownBuyPopup(), nullptr);
    EXPECT_THAT(handler->opened, ElementsAre("coins@All"));
}

TEST_F(Unlocker, WithoutACoinServiceCoinUnlocksDoNothingAndPricesReadMinusOne) {
    auto& unlocker = Start();
    // The coin service goes away after the unlocker's services were resolved, so the unlocker has
    // to cope with losing it midway. Unlike a switched-off service, which reads 0 and lets
    // pictures open, a missing one reads -1 and keeps coin pictures shut; unlocked pictures are
    // not affected.
    Engine::DestroyImmediate(coins->GameObject());
    unlocker.DoOpenContent(Entry("coins"), "All", false, false);
    EXPECT_THAT(handler->opened, IsEmpty());
    EXPECT_EQ(unlocker.GetLevelCurrencyCost(Entry("coins")), -1);
    unlocker.DoOpenContent(Entry("free"), "All", false, false);
    EXPECT_THAT(handler->opened, ElementsAre("free@All"));
}

// The fourth argument parks a request instead of opening it. There is room for one, so "second"
// overwrites "first". No ad is ready in this test, so the ad picture can open without a reward.
TEST_F(Unlocker, AParkedRequestOpensAtTheNextLobbyShowAndALaterOneReplacesIt) {
    auto& unlocker = Start();
    unlocker.DoOpenContent(Entry("free"), "first", false, true);
    unlocker.DoOpenContent(Entry("ad"), "second", false, true);
    EXPECT_THAT(handler->opened, IsEmpty());
    // Only a lobby show releases the request; another screen leaves it waiting.
    screens->ShowScreenAsync(SCREEN::Coloring, {}, false, false);
    EXPECT_THAT(handler->opened, IsEmpty());
    screens->ShowScreenAsync(SCREEN::Lobby, {}, false, false);
    EXPECT_THAT(handler->opened, ElementsAre("ad@second"));
    EXPECT_FALSE(unlocker.WaitForBackToLobby());
    // Releasing clears both the request and the flag, so a second lobby show must not open the
    // picture again.
    screens->ShowScreenAsync(SCREEN::Lobby, {}, false, false);
    EXPECT_THAT(handler->opened, ElementsAre("ad@second"));
}

// The parked request and the flag that waits for the lobby are separate state and can disagree.
// The test goes through each path that drops the request and the one that keeps it.
TEST_F(Unlocker, AnImmediateOpenDropsTheParkedRequestButACoinUnlockKeepsIt) {
    auto& unlocker = Start();
    unlocker.DoOpenContent(Entry("free"), "parked", false, true);
    // Asking for a coin picture only brings up the popup. Nothing opens yet, so the parked request
    // survives.
    unlocker.DoOpenContent(Entry("coins"), "now", false, false);  // through the coin unlock
    ASSERT_TRUE(unlocker.NextContentToOpen());
    unlocker.DoOpenContent(Entry("free"), "now", false, false);  // straight to the handler
    EXPECT_FALSE(unlocker.NextContentToOpen());
    EXPECT_TRUE(unlocker.WaitForBackToLobby());
    // The request is gone although the flag is still set, so the lobby show opens nothing: the
    // list holds just the immediate opening.
    screens->ShowScreenAsync(SCREEN::Lobby, {}, false, false);
    EXPECT_THAT(handler->opened, ElementsAre("free@now"));
    // The flag stays set until a lobby show finds a request.
    EXPECT_TRUE(unlocker.WaitForBackToLobby());

    unlocker.DoOpenContent(Entry("free"), "parked", false, true);
    unlocker.DoOpenContent(Entry("ad"), "now", false, false);  // through the ad unlock
    EXPECT_FALSE(unlocker.NextContentToOpen());
    // A request is parked once more so that ClearNextContentInfo() has something to drop.
    unlocker.DoOpenContent(Entry("free"), "parked", false, true);
    unlocker.ClearNextContentInfo();
    EXPECT_FALSE(unlocker.NextContentToOpen());
}

// The price passed in decides, not the album's lock type: the free album is locked by currency,
// while both the refused one and the one sold for coins are locked by ads.
TEST_F(Unlocker, AnAlbumIsBoughtAtOnceForNothingOrThroughThePopup) {
    auto& unlocker = Start();
    const Album free{"album_free", Album::LockType::Currency, "cover_free", false, {"coins"}};
    // A price of 0 unlocks and reports the purchase during the call, with no popup.
    unlocker.PurchaseAlbum(free, 0);
    EXPECT_TRUE(catalog->IsContentUnblocked("album_free"));
    EXPECT_THAT(purchaseEvents, ElementsAre("album_free"));
    EXPECT_EQ(ShownBuyPopup(), nullptr);

    unlocker.PurchaseAlbum(Album{"album_neg", Album::LockType::Ads, "c", false, {}}, -5);
    EXPECT_FALSE(catalog->IsContentUnblocked("album_neg"));

    const Album paid{"album_paid", Album::LockType::Ads, "cover_paid", true, {}};
    unlocker.PurchaseAlbum(paid, 300);
    TestBuyForCoinsPopup* popup = ShownBuyPopup();
    ASSERT_NE(popup, nullptr);
    const auto& init = popup->inits.at(0);
    EXPECT_EQ(init.titleKey, "BuyAlbumTitle");
    // An album has no price name: its cost travels as a number in the data, which holds the cover,
    // the price and the album's flag in that order. The casts below need exactly string, int and
    // bool.
    EXPECT_EQ(init.costType, "");
    EXPECT_EQ(init.contentType, IPopupBuyForCoins::PopupContentType::Album);
    ASSERT_EQ(init.data.size(), 3u);
    EXPECT_EQ(std::any_cast<std::string>(init.data[0]), "cover_paid");
    EXPECT_EQ(std::any_cast<int>(init.data[1]), 300);
    EXPECT_EQ(std::any_cast<bool>(init.data[2]), true);
    popup->Buy();
    EXPECT_TRUE(catalog->IsContentUnblocked("album_paid"));
    EXPECT_THAT(purchaseEvents, ElementsAre("album_free", "album_paid"));
    // Buying an album unlocks it but opens no picture, unlike buying a single picture.
    EXPECT_THAT(handler->opened, IsEmpty());
}

// One place is empty and the other is unknown, so each falls back to its own default and logs its
// own message.
TEST_F(Unlocker, PlacesThatAreEmptyOrNameNoPlaceFallBackWithAnError) {
    auto& unlocker = Start(R"("BlockedContentAdPlaceID": "", "BlockedDailyContentAdPlaceID": "NoSuchPlace")");
    EXPECT_EQ(unlocker.Config().BlockedContentAdPlace(), PLACE::UnblockContent);
    EXPECT_EQ(unlocker.Config().BlockedDailyContentAdPlace(), PLACE::UnblockDailyContent);
    EXPECT_TRUE(log.Contains("ContentUnlockerServiceConfig : BlockedContentAdPlaceID Empty"));
    EXPECT_TRUE(log.Contains("ContentUnlockerServiceConfig : BlockedDailyContentAdPlaceID Can't Find PLACE"));
    // Showing an ad at the fallback place proves that the unlocker really uses it and does not
    // merely report it.
    ads->SetRewardedReady(PLACE::UnblockContent, true);
    unlocker.DoOpenContent(Entry("ad"), "All", false, false);
    EXPECT_THAT(ads->ShowRewardedCalls(), ElementsAre(PLACE::UnblockContent));
}

TEST_F(Unlocker, AnAdThatEndsAfterTheUnlockerIsGoneChangesNothing) {
    auto& unlocker = Start();
    ads->SetRewardedReady(PLACE::Lobby, true);
    unlocker.DoOpenContent(Entry("ad"), "All", false, false);
    // The ad is still running when the unlocker is destroyed, so its end calls back into something
    // that is gone. The catalogue and the handler are still there and would show any change. The
    // unlocker reference must not be used after this.
    Engine::DestroyImmediate(unlocker.GameObject());
    ads->FinishRewarded(true);
    EXPECT_FALSE(catalog->IsContentUnblocked("ad"));
    EXPECT_THAT(handler->opened, IsEmpty());
}

TEST_F(Unlocker, AnEntryNamedToLeaveItsFolderIsNeverHandedOn) {
    auto& unlocker = Start();
    // The entry is built by hand and is not in the catalogue. Passing it as finished skips every
    // lock, so the check of the ID is the only thing left that can stop it from reaching the
    // handler.
    ContentInfo outside;
    outside.ID = "../Cache";
    unlocker.DoOpenContent(outside, "All", true, false);
    EXPECT_THAT(handler->opened, IsEmpty());
    EXPECT_TRUE(log.ContainsSubstring("the picture ID '../Cache' can't name a picture; it is not opened"));
}

TEST_F(Unlocker, PreviewsComeFromTheHandler) {
    auto& unlocker = Start();
    auto task = unlocker.LoadContentPreviewTexture("free", {120, 90});
    // The result may only be read from a completed task, hence the assertion first. The fake
    // handler returns no texture, and that null is passed on unchanged.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), nullptr);
    EXPECT_THAT(handler->previews, ElementsAre("free"));
    EXPECT_THAT(handler->previewSizes, ElementsAre(Engine::PixelSize{120, 90})) << "the size it is shown at";
}

}  // namespace
