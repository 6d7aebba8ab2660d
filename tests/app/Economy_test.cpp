// The economy in the started game: its services bound by the start-up table find each other, and
// a new player starts with the shipped balances.

#include <gtest/gtest.h>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "PlayedGame.h"
#include "core/contracts/ICoinsService.h"
#include "core/services/ServiceLocator.h"
#include "economy/ledger/ICurrencyLedger.h"
#include "economy/refill/ICurrencyRefillService.h"
#include "engine/time/TimeSpan.h"

namespace AppTests {
namespace {

// Plays a headless run up to the lobby, then reads the balances, spends one hint and asks for the
// refill timer, all in a single step. The steps are queued first and run inside Run, so the values
// they capture by reference are judged only after it returns. Finished is asserted before those
// values, because a run that got stuck would leave them at their starting values.
class StartedEconomy : public HeadlessGameTest {};

TEST_F(StartedEconomy, ANewPlayersHintSpentFromFullStartsItsRefill) {
    PlayedGame game;
    // Balances start at -1, which can't be mistaken for the expected 100 and 3.
    int coins = -1;
    int hints = -1;
    bool coinsOn = false;
    Engine::TimeSpan refillIn;
    game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing(); });
    game.Then("a hint is used", [&] {
        using Tintora::Core::ServiceLocator;
        auto* ledger = ServiceLocator::Get<Tintora::Economy::ICurrencyLedger>(true);
        auto* refill = ServiceLocator::Get<Tintora::Economy::ICurrencyRefillService>(true);
        const auto* shop = ServiceLocator::Get<Tintora::Economy::ICoinsService>(true);
        // Nothing has been spent when this returns false, so a later try can't take a second hint.
        if (!ledger || !refill || !shop) return false;
        coins = ledger->GetCurrency(Tintora::CURRENCY::Coins);
        hints = ledger->GetCurrency(Tintora::CURRENCY::Hint);
        coinsOn = shop->ServiceEnable();
        ledger->RemoveCurrency(Tintora::CURRENCY::Hint, 1, Tintora::REASON::UseBooster, "Hint", Tintora::PLACE::Project);
        // Read straight after the spend in the same step, so a timer above zero comes from this
        // one hint.
        refillIn = refill->GetTimerForRefill(Tintora::CURRENCY::Hint);
        return true;
    });
    game.Run(Headless(3000));

    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    EXPECT_TRUE(coinsOn);
    EXPECT_EQ(coins, 100);
    EXPECT_EQ(hints, 3);
    EXPECT_GT(refillIn, Engine::TimeSpan()) << "the refill follows the ledger's spends";
}

}  // namespace
}  // namespace AppTests
