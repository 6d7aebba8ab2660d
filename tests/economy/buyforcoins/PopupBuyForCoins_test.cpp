// The buy-for-coins popup as its callers show it: a picture, an album and a coin pack bought for
// coins or, with too few coins, the shop opened over it; the preview's fade; the not-enough
// popup's labels and its way to the shop.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "content/catalog/ContentInfo.h"
#include "core/services/ServiceLocator.h"
#include "core/standins/FakeLocalisationManager.h"
#include "economy/EconomyPopupsSupport.h"
#include "economy/buyforcoins/PopupBuyForCoins.h"
#include "economy/buyforcoins/PopupNotEnoughCoins.h"
#include "engine/render/Texture2D.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::IPopupBuyForCoins;
using Economy::PopupBuyForCoins;
using Economy::PopupNotEnoughCoins;
using Type = IPopupBuyForCoins::PopupContentType;

// A picture of 120 coins (COIN_PATTERN), or of 500 (PayPattern3).
ContentApp::ContentInfo CoinLockedPicture(int costType = 1) {
    ContentApp::ContentInfo picture;
    picture.ID = "animal_fox";
    // The index picks the price: the default 1 is COIN_PATTERN at 120 coins, and 5 is PayPattern3
    // at 500.
    picture.CurrencyCostTypeIndex = costType;
    return picture;
}
// An index for CoinLockedPicture, not an amount of coins.
constexpr int FiveHundredCoins = 5;

// Opens the popup through the popup service as a caller would and records each run of the success
// action, so a test can tell whether it ran, how often, and whether the coins were already gone.
class BuyForCoinsTest : public EconomyPopupsTest {
protected:
    PopupBuyForCoins* OpenBuy(const std::string& costType, Type type, std::vector<std::any> data) {
        // The arguments are captured by value, so the setup does not depend on the caller's
        // temporaries. The success action reads the balance when it is called, not when the popup
        // opens.
        return Open<PopupBuyForCoins>(POPUP::PopupBuyForCoins, [=, this](PopupBuyForCoins& popup) {
            popup.Init("BuyPatterTitle", costType, [this] { successes.push_back(Coins()); }, type, data);
        });
    }
    std::string PictureCost() const { return CoinLockedPicture().CurrencyCostType(); }

    // The balance each success action saw.
    std::vector<int> successes;
};

TEST_F(BuyForCoinsTest, APictureWithEnoughCoinsIsBoughtOnceThenTheSuccessRunsAndThePopupCloses) {
    StartEconomy(300);
    PopupBuyForCoins* popup = OpenBuy(PictureCost(), Type::Pattern, {std::any(CoinLockedPicture())});
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->_costLabel->text(), "120");
    // A picture uses the pattern background; the items background and the two-button row stay
    // hidden.
    EXPECT_TRUE(popup->_patternBG->ActiveSelf());
    EXPECT_FALSE(popup->_itemsBG->ActiveSelf());
    EXPECT_FALSE(popup->_twoButtons->ActiveSelf());

    Click(popup->_buttonBuy.Get());

    const std::vector<std::string> spends = CoinSpends();
    // One click must leave exactly one spend in the journal, and the assert also guards the
    // indexing below.
    ASSERT_EQ(spends.size(), 1u);
    EXPECT_NE(spends[0].find("pr_content_type=Buy"), std::string::npos) << spends[0];
    EXPECT_NE(spends[0].find("pr_placement=Lobby"), std::string::npos) << spends[0];
    // The coins were spent before the success action ran.
    EXPECT_EQ(successes, std::vector<int>{180});
    // The closing may still be under way or already finished; both count as closed.
    EXPECT_TRUE(popup->IsClosing() || popup->IsDestroyed());
    EXPECT_FALSE(popups->IsPopupShowing(POPUP::PopupShop));
}

// A price in coins (albums, packs) and a price by ID (pictures): one coin short opens the shop
// over the popup and spends nothing; the exact price buys and leaves 0.
TEST_F(BuyForCoinsTest, OneCoinShortOpensTheShopAndTheExactPriceBuys) {
    struct Case {
        const char* name;
        Type type;
        // True when the price is looked up by the cost type's id, false when the amount travels in
        // the data.
        bool byPriceId;
    };
    const Case cases[] = {
        {"pack", Type::Pack, false},
        {"album", Type::Album, false},
        {"picture", Type::Pattern, true},
    };
    for (const Case& c : cases) {
        // Three kinds at two balances make six runs, each on a fresh world. The list of successes
        // belongs to the test and survives Restart, so it is cleared by hand.
        for (const int balance : {499, 500}) {
            SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(balance));
            Restart();
            successes.clear();
            StartEconomy(balance);
            // Each kind has its own layout: a pack is id and price, an album is cover id, price
            // and hidden flag, a picture is its ContentInfo. An any gives back only the exact type
            // it holds, so the ids are wrapped as std::string; a bare literal would be stored as a
            // const char pointer.
            const std::vector<std::any> data =
                c.type == Type::Pack    ? std::vector<std::any>{std::any(std::string("coins_pack")), std::any(500)}
                : c.type == Type::Album ? std::vector<std::any>{std::any(std::string("album_cover")), std::any(500),
                                                                std::any(false)}
                                        : std::vector<std::any>{std::any(CoinLockedPicture(FiveHundredCoins))};
            const std::string costType = CoinLockedPicture(FiveHundredCoins).CurrencyCostType();
            // Packs and albums pass an empty cost type, so their price is the 500 in the data.
            PopupBuyForCoins* popup = OpenBuy(c.byPriceId ? costType : "", c.type, data);
            ASSERT_TRUE(popup);
            EXPECT_EQ(popup->_costLabel->text(), "500");
            Click(popup->_buttonBuy.Get());
            World().Step();
            if (balance == 499) {
                EXPECT_EQ(Coins(), 499);
                EXPECT_TRUE(successes.empty());
                EXPECT_TRUE(popups->IsPopupShowing(POPUP::PopupShop));
                // The shop opens on top and the purchase popup stays open beneath it.
                EXPECT_FALSE(popup->IsClosing());
            } else {
                // 500 less 500 leaves 0, and the success action saw that same 0, so it ran after
                // the spend.
                EXPECT_EQ(Coins(), 0);
                EXPECT_EQ(successes, std::vector<int>{0});
                EXPECT_FALSE(popups->IsPopupShowing(POPUP::PopupShop));
            }
        }
    }
}

// Here the pack passes a price id as well as an amount. Unlike a pack with an empty cost type, a
// click with too few coins then neither opens the shop nor closes the popup.
TEST_F(BuyForCoinsTest, APackPricedByItsIdWithTooFewCoinsDoesNothing) {
    StartEconomy(10);
    PopupBuyForCoins* popup = OpenBuy("pack_hints", Type::Pack, {std::any(std::string("pack_hints")), std::any(500)});
    ASSERT_TRUE(popup);
    Click(popup->_buttonBuy.Get());
    World().Step();
    EXPECT_EQ(Coins(), 10);
    EXPECT_FALSE(popups->IsPopupShowing(POPUP::PopupShop));
    EXPECT_FALSE(popup->IsClosing());
}

// The title id names a title picture; the label shows only an id that has a text, never the id.
TEST_F(BuyForCoinsTest, AHiddenAlbumShowsTheHiddenTitleWhateverItsCover) {
    // The texts are bound before any popup opens. Only HiddenAlbumTitle gets one, so album_sea
    // stays an id without a text and its label is hidden.
    auto& texts = World().Create("Localisation").AddComponent<Localisation::FakeLocalisationManager>();
    Core::ServiceLocator::BindServicesFromComponent(texts);
    texts.SetTranslation("HiddenAlbumTitle", "Secret album");
    StartEconomy(0);
    for (const bool hidden : {true, false}) {
        PopupBuyForCoins* popup =
            OpenBuy("", Type::Album, {std::any(std::string("album_sea")), std::any(250), std::any(hidden)});
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->AlbumTitleID(), hidden ? "HiddenAlbumTitle" : "album_sea");
        EXPECT_EQ(popup->_albumTitle->GameObject().ActiveSelf(), hidden);
        if (hidden) {
            EXPECT_EQ(popup->_albumTitle->text(), "Secret album");
        }
        EXPECT_EQ(popup->_costLabel->text(), "250");
        EXPECT_EQ(popup->IsHidden(), hidden);
        // Both cases share one run, so the first popup is closed and a frame passes before the
        // next one opens.
        popups->CloseAllPopups();
        World().Step();
    }
}

// The kind is made by a cast and the data list is empty, so the popup has to open without reading
// any entry.
TEST_F(BuyForCoinsTest, AnUnknownKindKeepsTheBuyButtonHidden) {
    StartEconomy(1000);
    PopupBuyForCoins* popup = OpenBuy("", static_cast<Type>(7), {});
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->_buttonBuy->GameObject().ActiveSelf());
}

TEST_F(BuyForCoinsTest, ThePreviewFadesInFromTransparentAndSnapsToOpaqueAtNinetyFivePercent) {
    StartEconomy(0);
    PopupBuyForCoins* popup = OpenBuy("", Type::Album, {std::any(std::string("a")), std::any(1), std::any(false)});
    ASSERT_TRUE(popup);
    popup->ShowPreview(std::make_shared<Engine::Texture2D>(4, 4));
    // Checked before any frame has run: the picture is already active but still fully transparent.
    EXPECT_FLOAT_EQ(popup->_pattern->GetColor().a, 0.0f);
    EXPECT_TRUE(popup->_pattern->GameObject().ActiveSelf());
    std::vector<float> alphas;
    // The limit of 40 frames, 4 seconds at 0.1 each, turns a fade that never ends into a failure
    // below instead of an endless loop.
    for (int frame = 0; frame < 40 && popup->IsFading(); ++frame) {
        World().Step(1, 0.1);
        alphas.push_back(popup->_pattern->GetColor().a);
    }
    ASSERT_FALSE(popup->IsFading());
    // Two samples are the least that give the loop below a pair to compare.
    ASSERT_GE(alphas.size(), 2u);
    for (size_t i = 0; i + 1 < alphas.size(); ++i) {
        // Every sample but the last must be under the snap value and rising. With a snap at 0.95,
        // the samples 0.5, 0.94, 1.0 pass, while 0.5, 0.96, 1.0 fail because 0.96 should have
        // become 1.
        EXPECT_LT(alphas[i], Economy::PopupBuyForCoins::FadeSnapAlpha);
        EXPECT_LT(alphas[i], alphas[i + 1]);
    }
    EXPECT_FLOAT_EQ(alphas.back(), 1.0f);
}

// The popup's texts are term keys: a dictionary gives their English.
class NotEnoughCoinsTest : public EconomyPopupsTest {
protected:
    // Runs once the fixture has started its run. The texts live in that run's world, so a Restart
    // inside a test would lose them.
    void SetUp() override {
        auto& texts = World().Create("Localisation").AddComponent<Localisation::FakeLocalisationManager>();
        Core::ServiceLocator::BindServicesFromComponent(texts);
        texts.SetTranslation("NeedCoinsTitle", "Not enough coins");
        texts.SetTranslation("NotEnoughCoinsMessage", "Not enough coins, want to go to the store?");
    }
};

TEST_F(NotEnoughCoinsTest, AsTheCoinsViewsOpenItNoTitleTheStoreQuestionAndTheShopButtonThatOpensTheShop) {
    StartEconomy(0);
    PopupNotEnoughCoins* popup = Open<PopupNotEnoughCoins>(POPUP::PopupNotEnoughCoins, [](PopupNotEnoughCoins& p) {
        p.Init("", PopupNotEnoughCoins::DefaultDescriptionKey, PopupNotEnoughCoins::DefaultDescriptionHeight, true);
    });
    ASSERT_TRUE(popup);
    // The empty title passed to Init hides the label instead of leaving a blank one.
    EXPECT_FALSE(popup->_titleText->GameObject().ActiveSelf());
    EXPECT_EQ(popup->_descriptionText->text(), "Not enough coins, want to go to the store?");
    // The height given to Init ends up as the height of the description's rectangle.
    EXPECT_FLOAT_EQ(popup->_descriptionText->GameObject().GetRectTransform().sizeDelta.y, 230.0f);
    EXPECT_FALSE(popup->_vievAdsButton->GameObject().ActiveSelf());

    Click(popup->_goToShopButton.Get());
    // Thirty frames give this popup time to close and the shop time to open.
    World().Step(30);
    EXPECT_TRUE(popup == nullptr || !popups->IsPopupShowing(POPUP::PopupNotEnoughCoins));
    EXPECT_TRUE(popups->IsPopupShowing(POPUP::PopupShop));
}

TEST_F(NotEnoughCoinsTest, AnAdsCallbackIsCalledAtOnceAndShowsTheWatchAdButton) {
    StartEconomy(0);
    int calls = 0;
    PopupNotEnoughCoins* popup = Open<PopupNotEnoughCoins>(POPUP::PopupNotEnoughCoins, [&](PopupNotEnoughCoins& p) {
        p.Init("title", "", 100.0f, false, [&] { ++calls; });
    });
    ASSERT_TRUE(popup);
    // Nothing has been clicked yet: Init itself runs the callback, once, while the popup opens.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(popup->_vievAdsButton->GameObject().ActiveSelf());
    EXPECT_FALSE(popup->_goToShopButton->GameObject().ActiveSelf());
    // The label shows the text of NeedCoinsTitle, not the word passed to Init, which has no
    // translation here. The empty description hides its label, as the empty title does in the test
    // above.
    EXPECT_EQ(popup->_titleText->text(), "Not enough coins");
    EXPECT_FALSE(popup->_descriptionText->GameObject().ActiveSelf());
}

}  // namespace
}  // namespace Tintora::EconomyTests
