// The interstitial promo in the started game: opening a picture checks the promos of
// PLACE::EnterContent, where the shipped promo config puts the interstitial; the house ad plays
// there once the ads service lets it (not on the first opening of the first session), and its
// rests keep a player from a second ad right after.

#include <gtest/gtest.h>

#include <filesystem>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "PackedPictures.h"
#include "PlayedGame.h"
#include "ads/desktop/HouseAdView.h"
#include "core/contracts/PlaceEvents.h"
#include "engine/Find.h"

namespace AppTests {
namespace {

using namespace Tintora;

constexpr const char* Picture = "vehicle_sailboat";

Ads::HouseAdView* HouseAd() { return Engine::FindObjectOfType<Ads::HouseAdView>(true); }

bool FullScreenShown() {
    const Engine::SceneObject* screen = Engine::Find(Ads::HouseAdView::FullScreenName);
    return screen && screen->ActiveInHierarchy();
}

class InterstitialPromo : public HeadlessGameTest {};

TEST_F(InterstitialPromo, OpeningAPicturePlaysTheHouseInterstitialWhenTheAdsServiceAllowsIt) {
    if (!std::filesystem::exists(PackedPictures() / Picture / "manifest")) GTEST_SKIP() << "the build packed no pictures";
    bool adAtFirstOpening = true;
    bool adRightAfter = true;
    Engine::LogCapture log;
    PlayedGame game;
    game.closeAds = false;  // the test meets its ad itself
    game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing(); });
    game.Then("a picture is asked for", [] { return OpenPictureOfAll(Picture); });
    game.Then("it opens", [] { return ShownPicture() != nullptr; });
    game.Wait(60);
    game.Then("no ad came with the first opening", [&] { return adAtFirstOpening = FullScreenShown(), true; });
    game.Then("a picture is opened again", [] { return Places::Reach(PLACE::EnterContent), true; });
    game.Then("the house interstitial shows", [] { return FullScreenShown(); });
    game.Then("its close button is tapped after the countdown", [&] {
        const Ads::HouseAdView* ad = HouseAd();
        if (!ad || !ad->CanClose() || !ad->CloseButton()) return false;
        game.Tap(Centre(ad->CloseButton()->GameObject()));
        return true;
    });
    game.Then("it closes", [] { return !FullScreenShown(); });
    game.Then("a picture is opened once more", [] { return Places::Reach(PLACE::EnterContent), true; });
    game.Wait(60);
    game.Then("no ad came right after the last", [&] { return adRightAfter = FullScreenShown(), true; });
    Tintora::App::AppOptions options = Headless(6000);
    options.cdnDir = PackedPictures().string();
    game.Run(options);
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();

    EXPECT_FALSE(adAtFirstOpening) << "the first session's first opening counts toward the place's gate";
    EXPECT_TRUE(log.Contains("PromoManager.ShowPromo AdsService.ShowInterstitial onClosed PLACE : EnterContent PromoId: interstitial"));
    EXPECT_FALSE(adRightAfter) << "the interstitial rests after an ad";
}

}  // namespace
}  // namespace AppTests
