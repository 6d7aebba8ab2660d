// The desktop game's house ads in the running game. A rewarded ad at the hint booster's place,
// asked for as the booster's ad button does with no hints left, shows the full-screen house ad:
// its close button appears only when the countdown is over, and closing then pays the hints the
// shipped ads config names, once; the back key during the countdown leaves it without pay. An
// interstitial asked for while a finger is on the screen waits until it is lifted.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "HouseAdSupport.h"
#include "PackedPictures.h"
#include "PlayedGame.h"
#include "ShippedConfigs.h"
#include "ads/config/AdsServiceConfig.h"
#include "ads/desktop/HouseAdView.h"
#include "core/contracts/IAdsManager.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/loading/SplashScreenService.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/RectMath.h"
#include "progression/tutorial/firstpicture/FirstPictureTutorialView.h"

namespace AppTests {
namespace {

using namespace Tintora;

// Plays house ads through the real ads service and view, by steps queued on a PlayedGame and
// carried out in order during Run. Steps both act and wait: one that returns false holds the
// script until its condition is met. What they see is stored in locals captured by reference,
// which therefore have to outlive Run, and the expectations compare those values afterwards.
// Finished is asserted first, because the values mean little if the script got stuck.
constexpr const char* Picture = "vehicle_sailboat";

class HouseAds : public HeadlessGameTest {
protected:
    // The frame limit turns a step that never succeeds into a failed run instead of an endless
    // one.
    Tintora::App::AppOptions Options() const {
        Tintora::App::AppOptions options = Headless(6000);
        options.cdnDir = PackedPictures().string();
        return options;
    }

    // The lobby, then the picture open on the colouring screen.
    static void OpenPicture(PlayedGame& game) {
        // These calls only queue steps, so a test calls this before adding its own and nothing
        // opens until Run.
        game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing(); });
        game.Then("a picture is asked for", [] { return OpenPictureOfAll(Picture); });
        game.Then("it opens", [] { return ShownPicture() != nullptr; });
        game.Wait(60);
    }
};

// Chooses which steps the rewarded test queues once the countdown has been seen.
enum class Leave { CloseAfterCountdown, BackDuringCountdown };

// One way of leaving the ad and whether it pays. The name becomes the test's suffix, so it has to
// be unique and made of letters and digits.
struct RewardedCase {
    const char* name;
    Leave leave;
    bool paid;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class HouseRewardedAd : public HouseAds, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(HouseRewardedAd, AtTheHintBoosterPaysOnlyWhenClosedAfterItsCountdown) {
    if (!std::filesystem::exists(PackedPictures() / Picture / "manifest")) GTEST_SKIP() << "the build packed no pictures";
    // Taken from the shipped config so the test follows its value. It has to be above zero, or the
    // paid and unpaid cases would leave the same number of hints.
    const int reward = ShippedReward(PLACE::BoosterHint, "Hint");
    ASSERT_GT(reward, 0) << "the shipped ads config pays hints at the hint booster's place";
    const RewardedCase& c = GetParam();
    int successes = 0;
    int failures = 0;
    int hintsDuringCountdown = -1;
    // Starts at the failing value, so the check can pass only if the step really looked.
    bool closeShownDuringCountdown = true;
    int hintsAfter = -1;
    PlayedGame game;
    OpenPicture(game);
    game.Then("a rewarded ad is ready at the hint booster", [] {
        Ads::IAdsManager* ads = AdsManager();
        return ads && ads->IsAnyRewardedReady(PLACE::BoosterHint);
    });
    game.Then("with no hints left, the booster's ad is asked for", [&] {
        // Emptying the hints first makes the later balance equal to the ad's pay alone.
        Ledger()->SetCurrencyBalance(CURRENCY::Hint, 0, REASON::Cheat, "Hint", PLACE::Project);
        AdsManager()->ShowRewarded(PLACE::BoosterHint, "", [&] { ++successes; }, [&] { ++failures; });
        return true;
    });
    game.Then("the house ad shows", [] { return FullScreenShown(); });
    game.Wait(60);
    // Decided while the script is being built, not while the game runs: each case queues its own
    // steps.
    if (c.leave == Leave::CloseAfterCountdown) {
        game.Then("the countdown is seen", [] { return Engine::SaveScreenshotPng(Shot("house_ad_countdown.png")).ok; });
    }
    game.Then("the countdown runs", [&] {
        hintsDuringCountdown = Ledger()->GetCurrency(CURRENCY::Hint);
        closeShownDuringCountdown = CloseButtonShown();
        // Checked after both values are read: time left proves they were taken during the
        // countdown. If it is already over, the step doesn't pass, and late values aren't
        // accepted.
        return HouseAd()->SecondsLeft() > 0.0;
    });
    if (c.leave == Leave::CloseAfterCountdown) {
        // Holds the script through the rest of the countdown, however long it is.
        game.Then("the close button shows once the countdown is over", [] { return CloseButtonShown(); });
        game.Wait(2);
        game.Then("the close button is seen", [] { return Engine::SaveScreenshotPng(Shot("house_ad_close.png")).ok; });
        game.Then("it is tapped", [&] {
            game.Tap(Centre(HouseAd()->CloseButton()->GameObject()));
            return true;
        });
    } else {
        game.Then("back is pressed", [&] {
            game.input.KeyDown(Engine::KeyCode::Escape);
            // Moves the input on a frame between press and release, so the two don't fall in the
            // same one.
            game.input.NextFrame();
            game.input.KeyUp(Engine::KeyCode::Escape);
            return true;
        });
    }
    // Both the view's screen and the service's own state have to clear, since either could lag
    // behind the other.
    game.Then("the ad is gone", [] { return !FullScreenShown() && !AdsManager()->IsAdsShowedNow(); });
    // Leaves time for a late or repeated payment to show up in the balance and the callback
    // counts.
    game.Wait(60);
    game.Then("the hints are read", [&] {
        hintsAfter = Ledger()->GetCurrency(CURRENCY::Hint);
        return true;
    });
    game.Run(Options());
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();

    EXPECT_EQ(hintsDuringCountdown, 0) << "nothing is paid before the ad is closed";
    EXPECT_FALSE(closeShownDuringCountdown) << "a rewarded ad can't be closed during its countdown";
    // With a reward of 2, closing after the countdown gives 2 hints, one success and no failure;
    // going back gives 0 hints, no success and one failure. Exactly one of the callbacks runs in
    // either case.
    EXPECT_EQ(hintsAfter, c.paid ? reward : 0);
    EXPECT_EQ(successes, c.paid ? 1 : 0);
    EXPECT_EQ(failures, c.paid ? 0 : 1);
}

// The last argument names each case after its name field, where the default would be an index.
INSTANTIATE_TEST_SUITE_P(Leaving, HouseRewardedAd,
                         ::testing::Values(RewardedCase{"ClosedAfterTheCountdown", Leave::CloseAfterCountdown, true},
                                           RewardedCase{"BackDuringTheCountdown", Leave::BackDuringCountdown, false}),
                         [](const ::testing::TestParamInfo<RewardedCase>& info) { return std::string(info.param.name); });

TEST_F(HouseAds, AnInterstitialAskedForWhileAFingerIsDownWaitsUntilItIsLifted) {
    if (!std::filesystem::exists(PackedPictures() / Picture / "manifest")) GTEST_SKIP() << "the build packed no pictures";
    int closed = 0;
    // Starts at the failing value, so a skipped look can't pass the check.
    bool shownWhileHeld = true;
    bool askedFor = false;
    PlayedGame game;
    game.playThroughAds = false;  // the interstitial is the test's own
    OpenPicture(game);
    game.Then("an interstitial is ready", [] {
        Ads::HouseAdView* ad = HouseAd();
        // The view has to be idle here, so that IsPlaying turning true later can only come from
        // this test's request.
        return ad && !ad->IsPlaying() && AdsManager()->IsAnyInterstitialReady(PLACE::PatternCompleted, false);
    });
    game.Then("a finger goes down on the picture and an interstitial is asked for", [&] {
        // The finger goes down in a step of its own, so the touch is already registered when the
        // ad is asked for.
        game.input.FingerDown(1, Centre(*FieldPicture()));
        game.input.NextFrame();
        return true;
    });
    game.Then("the interstitial is asked for while the finger is held", [&] {
        AdsManager()->ShowInterstitial(PLACE::PatternCompleted, nullptr, [&] { ++closed; });
        // Tells a waiting ad from a refused one: the view has taken the request although its full
        // screen isn't up yet. Without this, a dropped request would look the same as a wait.
        askedFor = HouseAd()->IsPlaying();
        return true;
    });
    game.Wait(30);
    game.Then("it has not shown while the finger is held", [&] {
        // Has to be read before the finger is lifted in the same step, as lifting it lets the ad
        // start.
        shownWhileHeld = FullScreenShown();
        game.input.FingerUp(1, Centre(*FieldPicture()));
        game.input.NextFrame();
        return true;
    });
    game.Then("it shows once the finger is lifted", [] { return FullScreenShown(); });
    game.Then("its close button shows after the countdown and is tapped", [&] {
        // Returning false until the button shows means the tap is made once, in the try that
        // completes the step.
        if (!CloseButtonShown()) return false;
        game.Tap(Centre(HouseAd()->CloseButton()->GameObject()));
        return true;
    });
    game.Then("it closes", [&] { return closed == 1 && !FullScreenShown(); });
    // Frames after the close give a second callback the chance to arrive, which the final count of
    // 1 would catch.
    game.Wait(30);
    game.Run(Options());
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();

    EXPECT_TRUE(askedFor);
    EXPECT_FALSE(shownWhileHeld) << "an ad never starts under a finger meant for the picture";
    EXPECT_EQ(closed, 1);
}

// The colouring screen shows its banner as it opens: the palette stands on it and the picture
// above the palette. Hidden, the banner gives its room back to the palette and the picture; shown
// again, it takes it again.
TEST_F(HouseAds, TheBannerOnTheColouringScreenStandsBelowThePaletteAndGoesWhenHidden) {
    if (!std::filesystem::exists(PackedPictures() / Picture / "manifest")) GTEST_SKIP() << "the build packed no pictures";
    // Both rectangles are taken in the same step, so they belong to one layout. Their y grows
    // upward from the screen's bottom edge.
    struct Seen {
        Engine::Rect palette;
        Engine::Rect picture;
    };
    // Returns false while either is missing and writes only when both are found, so a Seen is
    // never half filled.
    const auto see = [](Seen& seen) {
        const Engine::SceneObject* panel = Engine::Find("BottomPanel");
        const std::optional<Engine::Rect> picture = PictureOnScreen();
        if (!panel || !picture) return false;
        seen = {Engine::UI::WorldRect(*panel), *picture};
        return true;
    };
    Seen raised, down, again;
    Engine::Rect strip;
    PlayedGame game;
    OpenPicture(game);
    game.Then("the banner comes with the colouring screen", [&] {
        const Engine::SceneObject* banner = Engine::Find(Ads::HouseAdView::BannerStripName);
        if (!banner || !banner->ActiveInHierarchy() || !AdsManager()->IsBannerShowed()) return false;
        // Kept now, because the strip is compared after the run, when the banner has been hidden
        // and shown again.
        strip = Engine::UI::WorldRect(*banner);
        return true;
    });
    // The next step passes as soon as the rectangles exist, not when they have stopped moving, so
    // the wait for the layout to settle has to come before it.
    game.Wait(60);
    game.Then("the palette stands on it", [&] { return see(raised); });
    Engine::Rect tutorialCard;
    game.Then("the first picture's tutorial card follows the palette up", [&] {
        const auto* tutorial = Engine::FindObjectOfType<Tintora::Progression::FirstPictureTutorialView>();
        const Engine::SceneObject* card = tutorial ? tutorial->_card.Get() : nullptr;
        if (!card) return false;
        // Measured while the banner is still up, so it can be compared with the raised palette.
        tutorialCard = Engine::UI::WorldRect(*card);
        return true;
    });
    game.Then("the banner is seen", [] { return Engine::SaveScreenshotPng(Shot("coloring_banner.png")).ok; });
    game.Then("the banner is hidden", [] {
        AdsManager()->HideBanners();
        return true;
    });
    game.Wait(60);
    game.Then("the palette and the picture go back down", [&] { return see(down); });
    game.Then("the banner is shown again", [] {
        AdsManager()->ShowBanner(PLACE::Project);
        return AdsManager()->IsBannerShowed();
    });
    game.Wait(60);
    game.Then("they rise again", [&] { return see(again); });
    game.Run(Options());
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();

    EXPECT_GT(strip.height, 0.0f);
    EXPECT_FLOAT_EQ(strip.y, 0.0f) << "the banner sits on the screen's bottom edge";
    // With a strip 50 high at y 0, the palette has to start at 50 or higher; touching edges are
    // allowed.
    EXPECT_LE(strip.y + strip.height, raised.palette.y) << "the banner never covers the palette";
    EXPECT_GE(raised.picture.y, raised.palette.y + raised.palette.height) << "the palette never covers the picture";
    EXPECT_GE(tutorialCard.y, raised.palette.y + raised.palette.height) << "the tutorial's card stands above the raised palette";
    EXPECT_FLOAT_EQ(down.palette.y, 0.0f) << "without the banner the palette stands on the bottom edge";
    EXPECT_LT(down.picture.y, raised.picture.y) << "and the picture takes the room back";
    EXPECT_GE(down.picture.y, down.palette.y + down.palette.height);
    // Hiding and showing has to end where it began: the palette at the same height, the picture
    // within one unit of it.
    EXPECT_FLOAT_EQ(again.palette.y, raised.palette.y);
    EXPECT_NEAR(again.picture.y, raised.picture.y, 1.0f);
}

// The game away for more than two minutes (a minimised window on the desktop) comes back to an
// app-open ad over the splash; the splash goes with the ad, and the lobby is there again. Back
// within two minutes, nothing is shown.
TEST_F(HouseAds, BackAfterMoreThanTwoMinutesAwayAnAppOpenAdPlaysOverTheSplash) {
    // Gives an empty string when there is no splash or animator, so callers can compare state
    // names without null checks.
    const auto splashState = [] {
        auto* splash = Engine::FindObjectOfType<Loading::SplashScreenView>(true);
        Engine::Animator* animator = splash ? splash->GetAnimator() : nullptr;
        return animator ? std::string(animator->CurrentStateName()) : std::string();
    };
    // The clock moves only between the pause and the resume, so the game sees the whole span as
    // time away, without the test really waiting.
    const auto awayFor = [](PlayedGame& game, double seconds) {
        game.Loop().NotifyPause(true);
        game.clock.AdvanceSeconds(seconds);
        game.Loop().NotifyPause(false);
    };
    bool shownAfterShortStay = true;
    std::string stateUnderTheAd, stateAfter;
    PlayedGame game;
    game.playThroughAds = false;  // the ad is the test's own
    game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing(); });
    game.Wait(120);  // the splash has faded and the app-open ad has loaded
    game.Then("the game is away for two minutes", [&] {
        // Exactly 120 seconds is the edge case: the ad needs more than two minutes, so this stay
        // must show nothing, while the 121 seconds later must.
        awayFor(game, 120.0);
        return true;
    });
    // Gives a wrongly started ad time to appear before the look for one.
    game.Wait(30);
    game.Then("nothing is shown", [&] {
        shownAfterShortStay = HouseAd()->IsPlaying() || AdsManager()->IsAdsShowedNow();
        return true;
    });
    game.Then("the game is away for more than two minutes", [&] {
        awayFor(game, 121.0);
        return true;
    });
    game.Then("the app-open ad is seen over the splash once it can be closed", [&] {
        const Ads::HouseAdView* ad = HouseAd();
        // Waits out the countdown, so the splash state is read with the ad fully up and the close
        // button is ready for the next step's tap.
        if (!ad->CanClose()) return false;
        stateUnderTheAd = splashState();
        return ad->Format() == Core::Platform::HouseAdFormat::AppOpen && ad->Placement() == "Expand" &&
               Engine::SaveScreenshotPng(Shot("app_open_on_return.png")).ok;
    });
    game.Then("it is closed", [&] {
        game.Tap(Centre(HouseAd()->CloseButton()->GameObject()));
        return true;
    });
    game.Then("the splash goes with it", [&] {
        // Overwritten at each try, so the value kept is the one from the try in which the ad was
        // gone and the splash hidden.
        stateAfter = splashState();
        return !FullScreenShown() && !AdsManager()->IsAdsShowedNow() && stateAfter == "Hidden";
    });
    game.Then("the lobby is there again", [] { return ScreenShown("Lobby"); });
    // Has to be in force before Run and stay so until it returns. Declared after game, it is also
    // destroyed before the clock it refers to.
    const Engine::ScopedCurrentClock wallClock(game.clock);  // the time away is on the stepped clock
    game.Run(Options());
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();

    EXPECT_FALSE(shownAfterShortStay);
    EXPECT_EQ(stateUnderTheAd, "Shown");
    EXPECT_EQ(stateAfter, "Hidden");
}

}  // namespace
}  // namespace AppTests
