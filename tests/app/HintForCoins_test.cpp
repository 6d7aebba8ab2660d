// A hint bought for coins in the running game: with no hints left, a tap on the colouring
// screen's hint button spends the coins the shipped price list asks for one hint, and the hint
// bought is the one used.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "PackedPictures.h"
#include "PlayedGame.h"
#include "ShippedConfigs.h"
#include "coloring/boosters/BoosterType.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"

namespace AppTests {
namespace {

using namespace Tintora;

// Queues named steps on a PlayedGame, then lets Run play them and checks the balances the steps
// left in locals captured by reference. A step that returns false holds the script there, so each
// one doubles as a wait for the game to be ready. The price id comes from the live booster and is
// looked up in the shipped price list only after the run, so a changed price needs no edit here.
constexpr const char* Picture = "vehicle_sailboat";

Economy::ICurrencyManager* Ledger() { return Core::ServiceLocator::Get<Economy::ICurrencyManager>(true); }


class HintForCoins : public HeadlessGameTest {
protected:
    // The frame limit ends a run whose steps never complete. Headless also records the consent
    // answer in the data folder, so the options are built before the game starts.
    Tintora::App::AppOptions Options() const {
        Tintora::App::AppOptions options = Headless(6000);
        options.cdnDir = PackedPictures().string();
        return options;
    }
};

TEST_F(HintForCoins, WithNoHintsLeftTheHintButtonSpendsTheShippedPriceOfAHint) {
    if (!std::filesystem::exists(PackedPictures() / Picture / "manifest")) GTEST_SKIP() << "the build packed no pictures";
    std::string priceId;
    // Balances start at -1 so that a step that never ran can't pass for a balance of zero.
    int coinsBefore = -1;
    int coinsAfter = -1;
    int hintsAfter = -1;
    PlayedGame game;
    game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing(); });
    game.Then("a picture is asked for", [] { return OpenPictureOfAll(Picture); });
    game.Then("it opens", [] { return ShownPicture() != nullptr; });
    game.Wait(60);
    game.Then("the hints are spent and the hint button is tapped", [&] {
        auto* hint = Engine::FindObjectOfType<Booster::HintBooster>();
        Engine::SceneObject* button = Engine::Find("HintButton");
        Economy::ICurrencyManager* ledger = Ledger();
        // Nothing is changed until all three are found, so a retry starts from the same state.
        if (!hint || !button || !ledger) return false;
        priceId = hint->CurrencyCostID();
        ledger->SetCurrencyBalance(CURRENCY::Hint, 0, REASON::Cheat, "Hint", PLACE::Project);
        // Read just before the tap, so the later difference is the purchase alone.
        coinsBefore = ledger->GetCurrency(CURRENCY::Coins);
        game.Tap(Centre(*button));
        return true;
    });
    game.Wait(30);
    game.Then("the balances are read", [&] {
        coinsAfter = Ledger()->GetCurrency(CURRENCY::Coins);
        hintsAfter = Ledger()->GetCurrency(CURRENCY::Hint);
        return true;
    });
    game.Run(Options());
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();

    const int price = ShippedCoinPrice(priceId);
    ASSERT_GT(price, 0) << "the shipped price list sells a hint as '" << priceId << "'";
    EXPECT_EQ(coinsAfter, coinsBefore - price);
    // No hints, plus one bought, less one used, gives 0; a 1 here would mean the hint was paid for
    // but not used.
    EXPECT_EQ(hintsAfter, 0) << "the hint bought is used";
}

}  // namespace
}  // namespace AppTests
