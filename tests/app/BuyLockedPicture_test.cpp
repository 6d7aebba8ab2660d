// A picture sold for coins, bought the way a player does: its buy popup's button is tapped, the
// coins are spent and the picture opens; one segment is coloured and the game quits. After a
// restart the picture is still bought (it opens, at its continue popup, without a buy popup), the
// coins are still spent and the segment is still coloured.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "PlayedGame.h"
#include "content/catalog/IContentCatalogService.h"
#include "content/unlock/ContentUnlockerService.h"
#include "core/contracts/ICoinsService.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "economy/buyforcoins/PopupBuyForCoins.h"
#include "engine/io/Files.h"

namespace AppTests {
namespace {

using namespace Tintora;

// The ID also names the picture's folder, both among the packed pictures and under the player's
// saved content, so the paths below are built from it.
constexpr const char* CoinPicture = "pattern_stars_hard";

// Null stands for a catalogue that is not up yet, a page that is not there and a page without the
// picture alike; callers treat these as not ready.
const ContentApp::ContentInfo* AllPageEntry(const std::string& id) {
    auto* catalog = Core::ServiceLocator::Get<ContentApp::IContentCatalogService>(true);
    const auto all = catalog ? catalog->GetCategoryContent("All") : std::nullopt;
    if (!all) return nullptr;
    for (const auto* entry : *all) {
        if (entry && entry->ID == id) return entry;
    }
    return nullptr;
}

// -1 means there is no ledger, which keeps it apart from an empty purse of 0.
int CoinsBalance() {
    auto* ledger = Core::ServiceLocator::Get<Economy::ICurrencyManager>(true);
    return ledger ? ledger->GetCurrency(CURRENCY::Coins) : -1;
}

// Asks for the picture as its lobby cell does.
bool AskForThePicture() {
    const auto* entry = AllPageEntry(CoinPicture);
    auto* unlocker = Core::ServiceLocator::Get<ContentApp::ContentUnlockerService>(true);
    if (!entry || !unlocker) return false;
    unlocker->DoOpenContent(*entry, "All", false, false);
    return true;
}

// ShownPicture gives a controller once the colouring screen shows a picture; the ID then makes
// sure it is the bought one.
bool ThePictureIsOpen() {
    const auto* controller = ShownPicture();
    return controller && controller->CurrentPattern() && controller->CurrentPattern()->ID() == CoinPicture;
}

class BuyLockedPicture : public HeadlessGameTest {
protected:
    // Both runs start from these same options. The packed pictures lie beside the built assets, so
    // a build/assets folder gives build/cdn.
    Tintora::App::AppOptions Options() const {
        Tintora::App::AppOptions options = Headless(6000);
        options.cdnDir = (std::filesystem::path(TINTORA_BUILD_ASSETS_DIR).parent_path() / "cdn").string();
        return options;
    }
};

// The two runs share the fixture's data folder, so the second one starts from what the first one
// saved.
TEST_F(BuyLockedPicture, ABoughtPictureStaysBoughtAndItsCoinsStaySpentAcrossARestart) {
    if (!std::filesystem::exists(std::filesystem::path(Options().cdnDir) / CoinPicture / "manifest")) {
        GTEST_SKIP() << "the build packed no pictures";
    }
    int before = -1;
    int price = -1;
    int afterPurchase = -1;
    {
        // The inner block ends the first game before the second is set up.
        PlayedGame game;
        game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing(); });
        game.Then("the coin picture is asked for", [&] {
            // Read in the same step and ahead of the request, so the purchase can't be in it yet.
            before = CoinsBalance();
            const auto* entry = AllPageEntry(CoinPicture);
            auto* coins = Core::ServiceLocator::Get<Economy::ICoinsService>(true);
            if (!entry || !coins) return false;
            // The price is looked up from the picture's cost type, so the test holds when the
            // shipped prices change.
            price = coins->GetCountCoins(entry->CurrencyCostType());
            return AskForThePicture();
        });
        game.Then("its buy button is tapped once the popup shows", [&game] {
            auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
            auto* popup = popups ? popups->GetCurrentPopup<Economy::PopupBuyForCoins>() : nullptr;
            // The button is tapped at its place on the screen, so the popup must have reached its
            // "Shown" state first.
            if (!popup || !popup->IsShowing() || popup->GetAnimator()->CurrentStateName() != "Shown") return false;
            game.Tap(Centre(popup->_buttonBuy->GameObject()));
            return true;
        });
        game.Then("the picture opens", ThePictureIsOpen);
        game.Wait(60);
        game.Then("one segment is coloured", [&] {
            // Taken before the segment is coloured, so the difference from the first balance is
            // the purchase alone.
            afterPurchase = CoinsBalance();
            Coloring::ColoringController* controller = ShownPicture();
            // Exactly one segment goes in, which is what the saved history is counted against at
            // the end.
            const std::vector<const Coloring::SegmentModel*> one{LargestUncolouredOfAnyColour(*controller->CurrentPattern())};
            controller->ColorSegmentsAtOnce(one);
            return true;
        });
        game.Wait(60);
        // The steps above run inside this call and write to the locals they captured by reference,
        // so those must outlive it.
        game.Run(Options());
        ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    }
    // With a price of 0 the next check would pass without a purchase. With 100 coins and a price
    // of 30, it expects 70.
    ASSERT_GT(price, 0);
    EXPECT_EQ(afterPurchase, before - price);

    int afterRestart = -1;
    bool popupShown = false;
    PlayedGame again;
    again.Then("the lobby is up again", [] { return ScreenShown("Lobby") && NoPopupShowing(); });
    again.Then("the picture is asked for again", [&] {
        // Read before the picture is asked for, so this is the balance as it was loaded.
        afterRestart = CoinsBalance();
        return AskForThePicture();
    });
    // Once the popup has been seen the flag stays set, even if the popup is gone by the next look.
    again.watch = [&popupShown] { popupShown = popupShown || PopupShowing(POPUP::PopupBuyForCoins); };
    // A started picture opens its continue popup first.
    again.Then("it opens without a purchase", [] { return PopupShowing(POPUP::PopupContinueColoring); });
    again.Run(Options());
    ASSERT_TRUE(again.Finished()) << "stuck at: " << again.FailedStep();
    EXPECT_EQ(afterRestart, before - price);
    EXPECT_FALSE(popupShown);
    const auto progress = Engine::Files::ReadText(dir.Path() / "content" / CoinPicture / "progressmeta");
    ASSERT_TRUE(progress.ok) << progress.error;
    // One entry in the saved history means the segment was stored, and stored once.
    EXPECT_EQ(nlohmann::json::parse(progress.value).at("_segmentsColoredHistory").size(), 1u);
}

}  // namespace
}  // namespace AppTests
