// The feature promos and rate-us in the started game: with a finished picture counted, the lobby
// brings the boosters-for-an-ad offer (once that day); with the configured second one, rate-us,
// whose star choice and answer record the app version, so that neither comes back in the next
// run. The daily bonus counts as seen, so nothing else comes over the lobby.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "PlayedGame.h"
#include "ads/promo/feature/PopupPromoBoostersForAd.h"
#include "ads/promo/rateus/RateUsButton.h"
#include "ads/promo/rateus/RateUsPopup.h"
#include "ads/promo/rateus/RateUsPromo.h"
#include "app/autoplay/ScreenReach.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/contracts/IPromoManager.h"
#include "core/services/ServiceLocator.h"
#include "economy/build/EconomyPrefabs.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/render/Screenshots.h"
#include "engine/time/Clock.h"
#include "platform/AppVersion.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/popups/PopupButtons.h"
#include "ui/promo/OneShowPerDay.h"

namespace AppTests {
namespace {

using namespace Tintora;

// Runs the game twice with its promos left open, and sets the count of finished pictures directly
// instead of colouring any. In the first run a count of 1 must bring one offer and a count of 2
// the other, each answered by taps on its own buttons. The second run repeats the count of 2 and
// must stay quiet. Flags filled inside the steps are checked after each Run, once it is known to
// have finished.
constexpr int LobbyFrames = 3000;
// Serves both as the limit for a promo to come and as the wait that shows none does, so the second
// run gives a promo as long to appear as the first did.
constexpr int FramesForAPromo = 240;

// Besides being open and not closing, the popup must carry a promo config, so one without it is
// not taken for a promo.
template <class TPopup>
TPopup* ShownPromo() {
    auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    auto* popup = popups ? popups->GetCurrentPopup<TPopup>() : nullptr;
    return popup && popup->IsShowing() && !popup->IsClosing() && popup->GetPromoConfig() ? popup : nullptr;
}

// The pictures finished so far, as the completion of a picture counts them, and the player back in
// the lobby.
void FinishedPictures(int count) {
    // Sets the total rather than adding to it: FinishedPictures(2) after FinishedPictures(1) means
    // two pictures, not three. The services are used without a null check, so call this only from
    // steps that follow the lobby.
    Core::ServiceLocator::Get<Economy::ICurrencyManager>(true)->SetCurrencyBalance(CURRENCY::ContentCompleted, count,
                                                                                   REASON::ContentComplete, "", PLACE::Lobby);
    // Comes after the balance is set, so that the placement check sees the new count.
    Core::ServiceLocator::Get<Ads::IPromoManager>(true)->CheckPromoPlacement(PLACE::Lobby);
}

class FeaturePromos : public HeadlessGameTest {
protected:
    // The day's daily bonus counts as seen; everything else is as on a new device.
    void DailyBonusSeen() const {
        // The key is built from the game's own prefix and promo id, so it follows them if they
        // change.
        const std::string key = std::string(UI::OneShowPerDay::SAVE_PREFIX) + Economy::DailyBonusPromoId;
        // The latest date there is, as ticks in text, so the entry doesn't depend on the day the
        // test runs.
        const std::string never = std::to_string(Engine::DateTime::MaxTicks);
        // No game has run yet, so the data folder may not exist.
        std::filesystem::create_directories(dir.Path());
        // Replaces the whole preferences file with this one entry. Call it before the first game,
        // or the preferences that game saved would be lost.
        ASSERT_TRUE(Engine::Files::WriteTextAtomic(dir.Path() / Engine::Preferences::FileName,
                                                   "{\"" + key + "\": \"" + never + "\"}"));
    }
    // Taps the centre of the object once it stands where a press reaches it.
    static bool TapOn(PlayedGame& game, const Engine::SceneObject* object) {
        if (!object || !object->ActiveInHierarchy()) return false;
        const Engine::Vector2 at = App::ScreenRectOf(*object).Center();
        if (!App::PressReaches(game.Loop().Ui().Events(), at, *object)) return false;
        game.Tap(at);
        return true;
    }
};

TEST_F(FeaturePromos, AFinishedPictureBringsTheBoostersOfferAndTheSecondRateUsWhoseAnswerKeepsItAway) {
    DailyBonusSeen();
    bool boostersSeen = false;
    bool rateUsAfterOne = false;
    PlayedGame game;
    // These promos are what the steps look at and tap, so the run must not close them itself.
    game.closePromos = false;
    // Declared after the game whose clock it uses, so it is released before that clock is
    // destroyed.
    const Engine::ScopedCurrentClock wallClock(game.clock);
    game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing(); }, LobbyFrames);
    // The comma drops the call's empty result and answers true, so the step passes on its first
    // try and the count is set once.
    game.Then("a picture is finished", [] { return FinishedPictures(1), true; });
    game.Then("the boosters offer comes over the lobby", [&] {
        auto* popup = ShownPromo<Ads::PopupPromoBoostersForAd>();
        // Looked for on every try while the boosters offer is awaited, and kept once seen, so a
        // rate-us that came too early is not missed.
        rateUsAfterOne = rateUsAfterOne || ShownPromo<Ads::RateUsPopup>();
        // Assigns and returns the same value. An offer still at its full _showTime gives false;
        // the step passes only when SecondsLeft has dropped below it, which proves the countdown
        // moves.
        return boostersSeen = popup && popup->SecondsLeft() < popup->_showTime;
    }, FramesForAPromo);
    game.Then("the boosters offer is seen", [] { return Engine::SaveScreenshotPng(Shot("promo_boosters_for_ad.png")).ok; });
    game.Then("the offer is closed by its cross", [&] {
        auto* popup = ShownPromo<Ads::PopupPromoBoostersForAd>();
        auto* cross = popup ? popup->GameObject().GetComponentInChildren<UI::ButtonCloseCurrent>() : nullptr;
        return TapOn(game, cross ? &cross->GameObject() : nullptr);
    });
    // The offer must be fully gone before the count rises, or the next promo check would run with
    // a popup still open.
    game.Then("the offer has gone", [] { return NoPopupShowing(); });
    game.Then("a second picture is finished", [] { return FinishedPictures(2), true; });
    game.Then("rate-us comes over the lobby", [] { return ShownPromo<Ads::RateUsPopup>() != nullptr; }, FramesForAPromo);
    game.Wait(60);
    game.Then("rate-us is seen", [] { return Engine::SaveScreenshotPng(Shot("promo_rate_us.png")).ok; });
    game.Then("five stars are chosen", [&] {
        auto* popup = ShownPromo<Ads::RateUsPopup>();
        // The last entry of Stars is the fifth star, the one that leads to the good rating's step.
        return popup && TapOn(game, &popup->Stars.back()->GameObject());
    });
    game.Then("the good rating's step shows", [] {
        auto* popup = ShownPromo<Ads::RateUsPopup>();
        return popup && popup->CurrentStep() == Ads::RateUsPopup::GoodRatingStep;
    });
    game.Wait(10);
    game.Then("the good rating's step is seen", [] { return Engine::SaveScreenshotPng(Shot("promo_rate_us_rated.png")).ok; });
    game.Then("the rate button is tapped", [&] {
        auto* popup = ShownPromo<Ads::RateUsPopup>();
        auto* rate = popup ? popup->GameObject().GetComponentInChildren<Ads::RateUsButton>() : nullptr;
        return TapOn(game, rate ? &rate->GameObject() : nullptr);
    });
    game.Then("rate-us has closed", [] { return NoPopupShowing(); });
    game.Run(Headless(8000));
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    EXPECT_TRUE(boostersSeen) << "its countdown ran";
    EXPECT_FALSE(rateUsAfterOne) << "rate-us waits for the second picture";

    bool anyPromo = false;
    std::string answered;
    PlayedGame next;
    next.closePromos = false;
    const Engine::ScopedCurrentClock nextClock(next.clock);
    next.Then("the lobby is up", [] { return ScreenShown("Lobby"); }, LobbyFrames);
    // The same count as at the end of the first run, so only what that run recorded can keep the
    // promos away.
    next.Then("the lobby is checked again", [] { return FinishedPictures(2), true; });
    next.Wait(FramesForAPromo);
    next.Then("no promo came", [&] {
        // Asks for the promo base type, not for the two popups by name.
        anyPromo = ShownPromo<UI::PromoPopup>() != nullptr;
        answered = Engine::Preferences::GetString(Ads::RateUsPromo::LAST_VERSION);
        // Passes whatever was found, so an unwanted promo fails the expectation with its message
        // and not as a stuck step.
        return true;
    });
    next.Run(Headless(6000));
    ASSERT_TRUE(next.Finished()) << "stuck at: " << next.FailedStep();
    EXPECT_FALSE(anyPromo) << "the offer was shown today and rate-us was answered in this version";
    EXPECT_EQ(answered, Core::Platform::CurrentAppVersion()) << "the rating recorded the version";
}

}  // namespace
}  // namespace AppTests
