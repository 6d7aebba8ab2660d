// The ad views in the running game with an ads service that has a rewarded ad ready: with no
// hint left and no coins for one, the colouring screen's hint button shows its ad badge, a tap on
// the badge plays the ad and the hint it earned is used; the permission popup before an ad break
// shows its question and goes on to the break by itself.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "PackedPictures.h"
#include "PlayedGame.h"
#include "ads/views/InterstitialPopupData.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/Loop.h"
#include "engine/render/Screenshots.h"
#include "support/FakeAdsManager.h"
#include "ui/popups/IPopupsManager.h"

namespace AppTests {
namespace {

using namespace Tintora;

constexpr const char* Picture = "vehicle_sailboat";

Economy::ICurrencyManager* Ledger() { return Core::ServiceLocator::Get<Economy::ICurrencyManager>(true); }

class AdViewsInGame : public HeadlessGameTest {
protected:
    Tintora::App::AppOptions Options() const {
        Tintora::App::AppOptions options = Headless(6000);
        options.cdnDir = PackedPictures().string();
        return options;
    }
};

// An ads service of the test's own, bound in the running game with a hint ad ready.
Ads::FakeAdsManager& BindAds() {
    Engine::SceneObject& object = Engine::Loop::Current()->Scenes().ActiveScene().CreateObject("TestAds");
    auto& ads = object.AddComponent<Ads::FakeAdsManager>();
    ads.SetRewardedReady(PLACE::BoosterHint, true);
    Core::ServiceLocator::BindServicesFromComponent(ads);
    return ads;
}

TEST_F(AdViewsInGame, TheHintButtonsAdBadgePlaysAnAdAndUsesTheHintItEarned) {
    if (!std::filesystem::exists(PackedPictures() / Picture / "manifest")) GTEST_SKIP() << "the build packed no pictures";
    Ads::FakeAdsManager* ads = nullptr;
    bool badgeShown = false;
    int hintsAfter = -1;
    PlayedGame game;
    game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing(); });
    game.Then("an ads service is bound", [&] {
        ads = &BindAds();
        return true;
    });
    game.Then("a picture is asked for", [] { return OpenPictureOfAll(Picture); });
    game.Then("it opens", [] { return ShownPicture() != nullptr; });
    game.Wait(60);
    game.Then("no hint and no coins are left", [] {
        Economy::ICurrencyManager* ledger = Ledger();
        if (!ledger) return false;
        ledger->SetCurrencyBalance(CURRENCY::Hint, 0, REASON::Cheat, "Hint", PLACE::Project);
        ledger->SetCurrencyBalance(CURRENCY::Coins, 0, REASON::Cheat, "Coins", PLACE::Project);
        return true;
    });
    game.Wait(5);
    game.Then("the ad badge is seen and tapped", [&] {
        Engine::SceneObject* badge = Engine::Find("AdBadge");
        badgeShown = badge && badge->ActiveInHierarchy();
        if (!badgeShown) return false;
        Engine::SaveScreenshotPng(Shot("coloring_hint_ad_badge.png"));
        game.Tap(Centre(*badge));
        return true;
    });
    game.Wait(5);
    game.Then("the ad is watched and pays its hint", [&] {
        if (ads->ShowRewardedCalls() != std::vector<PLACE>{PLACE::BoosterHint}) return false;
        Ledger()->AddCurrency(CURRENCY::Hint, 1, REASON::Ads, "", PLACE::BoosterHint);  // as the ads service grants it
        ads->FinishRewarded(true);
        return true;
    });
    game.Wait(30);
    game.Then("the balance is read", [&] {
        hintsAfter = Ledger()->GetCurrency(CURRENCY::Hint);
        return true;
    });
    game.Run(Options());
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    EXPECT_TRUE(badgeShown);
    EXPECT_EQ(hintsAfter, 0) << "the hint the ad earned is used";
}

TEST_F(AdViewsInGame, ThePermissionPopupAsksAndGoesOnToTheBreakByItself) {
    int breaks = 0;
    int refusals = 0;
    PlayedGame game;
    game.playThroughAds = false;  // the popup is to answer by itself
    game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing(); });
    game.Wait(120);  // the splash has faded
    game.Then("the ads service asks before a break", [&] {
        auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
        if (!popups) return false;
        popups->ShowPopupAsyncWithParams(POPUP::PopupPermitInterstitial, UI::PopupShow::STACK,
                               Ads::MakeInterstitialPopupArgs(PLACE::Shop, [&] { ++breaks; }, [&] { ++refusals; }))
            .Forget();
        return true;
    });
    game.Wait(40);
    game.Then("the question is seen", [] {
        return PopupShowing(POPUP::PopupPermitInterstitial) &&
               Engine::SaveScreenshotPng(Shot("permit_interstitial_popup.png")).ok;
    });
    game.Wait(400);
    game.Then("the break came", [&] { return breaks == 1; });
    game.Run(Options());
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    EXPECT_EQ(refusals, 0);
}

}  // namespace
}  // namespace AppTests
