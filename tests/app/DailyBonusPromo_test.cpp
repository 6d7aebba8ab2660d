// The promo manager in the started game: the daily bonus comes over the lobby at the start of a
// day, once a day, and a claim there takes the day's reward.

#include <gtest/gtest.h>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "PlayedGame.h"
#include "app/autoplay/ScreenReach.h"
#include "economy/dailybonus/DailyBonusPopup.h"
#include "economy/dailybonus/IDailyBonusService.h"
#include "engine/render/Screenshots.h"
#include "engine/time/Clock.h"

namespace AppTests {
namespace {

using Tintora::POPUP;

// Plays the started game three times, on day 0, on day 0 again and on day 1, and checks when the
// promo popup shows. The steps queued on the game run only inside its Run call and write their
// findings to locals, which are compared afterwards. Order matters: the claim made in the first
// run is what the second run, on the same day, must find done.
class DailyBonusPromo : public HeadlessGameTest {};

Tintora::Economy::DailyBonusPopup* ShownDailyBonus() {
    auto* popups = Tintora::Core::ServiceLocator::Get<Tintora::UI::IPopupsManager>(true);
    auto* popup = popups ? popups->GetCurrentPopup<Tintora::Economy::DailyBonusPopup>() : nullptr;
    return popup && popup->IsShowing() && popup->GetPromoConfig() ? popup : nullptr;
}

// Today's claim of the daily line is still to be made.
bool DayToClaim() {
    auto* daily = Tintora::Core::ServiceLocator::Get<Tintora::Economy::IDailyBonusService>(true);
    return daily && daily->IsBonusAvailable("daily");
}

TEST_F(DailyBonusPromo, TheDailyBonusComesOverTheLobbyOnceADay) {
    struct Run {
        int day;
        bool shown;
    };
    constexpr int FramesForAPromo = 180;
    for (const Run& run : {Run{0, true}, Run{0, false}, Run{1, true}}) {
        SCOPED_TRACE("day " + std::to_string(run.day) + (run.shown ? ", shown" : ", not shown"));
        PlayedGame game;
        game.closePromos = false;
        game.clock.SetUtcNowTicks(Engine::SteppedClock::DefaultUtcTicks + run.day * Engine::TicksPerDay);
        // Declared after the game, so it is destroyed before the clock it refers to.
        const Engine::ScopedCurrentClock wallClock(game.clock);
        bool seen = false;
        bool claimBefore = false;
        // Starts as true, so the last check fails unless a step has really read the claim as made.
        bool claimAfter = true;
        game.Then("the lobby is up", [] { return ScreenShown("Lobby"); });
        game.Wait(FramesForAPromo);
        // This step succeeds whether or not the popup is there: in the second run its absence is
        // the expected result, so it must be recorded and not waited on.
        game.Then("the promo is looked for", [&] {
            seen = ShownDailyBonus() != nullptr;
            claimBefore = DayToClaim();
            return true;
        });
        if (run.shown) {
            if (run.day == 0) {
                game.Then("the daily bonus is seen", [] { return Engine::SaveScreenshotPng(Shot("daily_bonus_at_start.png")).ok; });
            }
            game.Then("the day is claimed", [&] {
                auto* popup = ShownDailyBonus();
                Engine::UI::Button* claim = popup ? popup->_doubleButtonClaim.Get() : nullptr;
                if (!claim || !claim->GameObject().ActiveInHierarchy()) return false;
                const Engine::Vector2 at = Tintora::App::ScreenRectOf(claim->GameObject()).Center();
                if (!Tintora::App::PressReaches(game.Loop().Ui().Events(), at, claim->GameObject())) return false;
                game.Tap(at);
                return true;
            });
            // The claim is read only once no popup shows; the comma's true keeps the value read
            // from deciding the step.
            game.Then("the daily bonus has closed", [&] { return NoPopupShowing() && (claimAfter = DayToClaim(), true); });
        }
        game.Run(Headless(4000));
        ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
        EXPECT_EQ(seen, run.shown);
        if (run.shown) {
            EXPECT_TRUE(claimBefore);
            EXPECT_FALSE(claimAfter) << "the day was claimed";
        }
    }
}

}  // namespace
}  // namespace AppTests
