// Pictures locked behind coins in the bundled catalogue cost the coins of their cost type: the
// unlocker offers them for sale and does not open them for nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "PlayedGame.h"
#include "content/catalog/IContentCatalogService.h"
#include "content/unlock/ContentUnlockerService.h"
#include "core/contracts/ICoinsService.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"

namespace AppTests {
namespace {

// Plays the real game headless, asks the unlocker to open one coin-locked picture, and compares
// the state before and after the request. The steps given to the game are closures that fill the
// test's local variables, and the expectations read those once the run is over. A step that
// returns false is tried again, so lookups that come back null mean "not yet" and not a failure.
constexpr const char* CoinPicture = "pattern_stars_hard";

class LockedPictures : public HeadlessGameTest {};

// The first catalogue entry of the picture, from the "All" page.
const Tintora::ContentApp::ContentInfo* CatalogueEntry(const std::string& id) {
    // Null stands for both a service or page that is not there yet and a picture that is not
    // listed, so the caller simply asks again.
    auto* catalog = Tintora::Core::ServiceLocator::Get<Tintora::ContentApp::IContentCatalogService>(true);
    if (!catalog) return nullptr;
    const auto all = catalog->GetCategoryContent("All");
    if (!all) return nullptr;
    for (const auto* entry : *all) {
        if (entry && entry->ID == id) return entry;
    }
    return nullptr;
}

TEST_F(LockedPictures, ACoinPictureCostsItsPriceAndDoesNotOpenForNothing) {
    Tintora::App::AppOptions options = Headless(5000);
    options.cdnDir = (std::filesystem::path(TINTORA_BUILD_ASSETS_DIR).parent_path() / "cdn").string();
    if (!std::filesystem::exists(std::filesystem::path(options.cdnDir) / CoinPicture / "manifest")) {
        GTEST_SKIP() << "the build packed no pictures";
    }
    PlayedGame game;
    bool locked = false;
    int price = 0;
    int listedPrice = 0;
    int coinsBefore = -1;
    game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing(); });
    game.Then("the coin picture is asked for as its cell asks", [&] {
        const auto* entry = CatalogueEntry(CoinPicture);
        auto* unlocker = Tintora::Core::ServiceLocator::Get<Tintora::ContentApp::ContentUnlockerService>(true);
        auto* coins = Tintora::Core::ServiceLocator::Get<Tintora::Economy::ICoinsService>(true);
        auto* ledger = Tintora::Core::ServiceLocator::Get<Tintora::Economy::ICurrencyManager>(true);
        // Everything is checked before the request below, so a retried step has not already asked
        // for the picture.
        if (!entry || !unlocker || !coins || !ledger) return false;
        locked = entry->BlockedCurrency();
        price = unlocker->GetLevelCurrencyCost(*entry);
        listedPrice = coins->GetCountCoins(entry->CurrencyCostType());
        // Read before the request, so that a charge made by it would show as a difference.
        coinsBefore = ledger->GetCurrency(Tintora::CURRENCY::Coins);
        unlocker->DoOpenContent(*entry, "All", false, false);
        return true;
    });
    // Gives a wrongly opened picture time to appear; checked at once, the next step could pass too
    // early.
    game.Wait(120);
    bool opened = true;
    int coinsAfter = -1;
    game.Then("nothing was bought", [&] {
        opened = ShownPicture() != nullptr;
        auto* ledger = Tintora::Core::ServiceLocator::Get<Tintora::Economy::ICurrencyManager>(true);
        // With no ledger the -1 cannot equal a balance that covers a positive price, so the
        // comparison fails.
        coinsAfter = ledger ? ledger->GetCurrency(Tintora::CURRENCY::Coins) : -1;
        return true;
    });
    game.Run(options);

    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    EXPECT_TRUE(locked) << "the catalogue locks the picture behind coins";
    EXPECT_GT(price, 0);
    EXPECT_EQ(price, listedPrice);
    // With too few coins, an unchanged balance could just mean the purchase was unaffordable.
    EXPECT_GE(coinsBefore, price) << "a new player can afford one locked picture";
    EXPECT_FALSE(opened) << "the picture opened without a purchase";
    EXPECT_EQ(coinsAfter, coinsBefore);
}

}  // namespace
}  // namespace AppTests
