/*
 * Checks the views tied to an ad place: shop close, ad loader, banner placer, readiness check and
 * interstitial button. A view is added to an inactive object, given its fields, then activated,
 * after which the test presses, disables or waits. What the view did is read from the calls and
 * questions ScriptedAds recorded, from the log and from which child objects are active.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/views/AdsButtonLoader.h"
#include "ads/views/AdsPlaceViews.h"
#include "ads/views/AdsViewsTestSupport.h"
#include "ads/views/BannerAdPlacer.h"
#include "ads/views/InterstitialAdButton.h"
#include "engine/ui/Button.h"

namespace Tintora::AdsTests {
namespace {

class AdsPlaceView : public AdsViewsTest {
protected:
    template <class T>
    T& AddInactive(const std::string& name) {
        return InactiveObject(name).AddComponent<T>();
    }
    // The frame of zero length lets the component start while leaving timers at zero, so that
    // later frame counts measure time from activation.
    void Activate(Engine::Component& component) {
        component.GameObject().SetActive(true);
        PassFrames(1, 0.0);
    }
};

// Of three closes the second is skipped: a block covers exactly one close and is used up by it,
// which leaves two recorded shows.
TEST_F(AdsPlaceView, TheShopCloseShowsAReadyInterstitialUnlessTheNextCloseWasBlocked) {
    Launch();
    auto& close = AddInactive<Ads::AdsPlaceCloseShop>("ShopClose");
    // The lower-case name resolves to PLACE::Shop here, unlike in the loader, which rejects
    // "album".
    close._adsPlace = "shop";
    Activate(close);
    EXPECT_EQ(close.Place(), PLACE::Shop);
    EXPECT_EQ(ads->interstitialQuestions[PLACE::Shop], 1);  // asked once at start
    ads->interstitialReady.insert(PLACE::Shop);
    close.OnPressClose();
    close.OnPressBlockAd();
    close.OnPressClose();
    close.OnPressClose();
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowInterstitial Shop", "ShowInterstitial Shop"}));
}

TEST_F(AdsPlaceView, TheShopCloseWithItsDefaultNameAsksNothing) {
    Launch();
    auto& close = AddInactive<Ads::AdsPlaceCloseShop>("ShopClose");
    Activate(close);
    // A ready interstitial at Loading makes sure that the silence comes from the unset name and
    // not from a lack of ads.
    ads->interstitialReady.insert(PLACE::Loading);
    close.OnPressClose();
    EXPECT_TRUE(ads->interstitialQuestions.empty());
    EXPECT_TRUE(ads->calls.empty());
}

TEST_F(AdsPlaceView, TheLoaderChecksABoundedNumberOfTimesWithItsLogLines) {
    Launch();
    auto& loader = AddInactive<Ads::AdsButtonLoader>("Watch");
    loader._adsPlace = "Album";
    // Makes the loader look at rewarded readiness, the set this test fills later on.
    loader._rewarded = true;
    loader._loader = &loader.GameObject().CreateChild("Loader");
    loader._button = &loader.GameObject().CreateChild("Button");
    Activate(loader);
    // 40 s of game time is more than ten checks at 3 s intervals need (0 s to 27 s), so the limit
    // and not the elapsed time ends the search.
    PassFrames(400, 0.1);
    EXPECT_EQ(loader.CheckCount(), 10);
    EXPECT_TRUE(log.Contains("AdsButtonLoader: Button Watch check PLACE Album count: 10"));
    EXPECT_FALSE(log.ContainsSubstring("count: 11"));
    EXPECT_TRUE(loader._loader.Get()->ActiveSelf());
    ads->rewardedReady.insert(PLACE::Album);
    // Another 10 s would hold three more checks, so a loader still searching would find the ad and
    // show its button.
    PassFrames(100, 0.1);
    EXPECT_FALSE(loader._button.Get()->ActiveSelf());  // it stopped looking
}

TEST_F(AdsPlaceView, TheLoaderShowsTheButtonAtTheCheckThatFindsAnAd) {
    Launch();
    // No loader object is assigned in this test, so the component must also work with its button
    // alone.
    auto& loader = AddInactive<Ads::AdsButtonLoader>("Watch");
    loader._adsPlace = "Album";
    loader._rewarded = true;
    loader._button = &loader.GameObject().CreateChild("Button");
    Activate(loader);
    PassFrames(80, 0.1);  // 8 s: three checks after the first
    ads->rewardedReady.insert(PLACE::Album);
    EXPECT_FALSE(loader._button.Get()->ActiveSelf());
    // The 91 frames come to 9.1 s, one frame beyond the check at 9 s.
    PassFrames(11, 0.1);  // the fourth, at 9 s
    EXPECT_TRUE(loader._button.Get()->ActiveSelf());
    // Only checks that found nothing are counted: those at 0, 3 and 6 s give 3, and the successful
    // one adds nothing.
    EXPECT_EQ(loader.CheckCount(), 3);
}

TEST_F(AdsPlaceView, TheLoaderKeepsItsLoaderForABadSetup) {
    struct Case {
        const char* place;
        int maxChecks;
        bool withAds;
        const char* warning;
    };
    // Place names must match in case, and Loading is refused although it is a PLACE value. A limit
    // of 0 checks and a missing ads service end the search as well, each with its own warning. In
    // all rows the loader object stays visible and the button hidden, so the user never gets a
    // button without an ad behind it.
    const std::vector<Case> cases{
        {"Album", 0, true, "AdsButtonLoader: Setup checkDelay & maxCheckCount"},
        {"album", 10, true, "AdsButtonLoader: Can't Find PLACE: album"},
        {"Loading", 10, true, "AdsButtonLoader: Can't Find PLACE: Loading"},
        {"", 10, true, "AdsButtonLoader: Can't Find PLACE: "},
        {"Album", 10, false, "AdsButtonLoader: Ads Service is null"},
    };
    for (const Case& c : cases) {
        Restart();
        Launch(DefaultLedger, c.withAds);
        auto& loader = AddInactive<Ads::AdsButtonLoader>("Watch");
        loader._adsPlace = c.place;
        loader._maxCheckCount = c.maxChecks;
        loader._loader = &loader.GameObject().CreateChild("Loader");
        loader._button = &loader.GameObject().CreateChild("Button");
        Activate(loader);
        EXPECT_TRUE(log.Contains(c.warning)) << c.warning;
        EXPECT_TRUE(loader._loader.Get()->ActiveSelf()) << c.warning;
        EXPECT_FALSE(loader._button.Get()->ActiveSelf()) << c.warning;
    }
}

TEST_F(AdsPlaceView, TheBannerPlacerRestoresTheBannerItReplaced) {
    Launch();
    // SetBanner changes the state without recording a call, so the list below holds only what the
    // placer asked for.
    ads->SetBanner(true, PLACE::Lobby);
    auto& placer = AddInactive<Ads::BannerAdPlacer>("Banner");
    placer.Place = PLACE::Project;
    Activate(placer);
    // Disabling the placer hides its own banner and then shows the one that was up when it was
    // enabled, Lobby.
    placer.GameObject().SetActive(false);
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"HideBanners", "ShowBanner Project", "HideBanners", "ShowBanner Lobby"}));

    ads->calls.clear();
    // The first round left the Lobby banner showing, so it is switched off here. With no banner
    // up, the placer has nothing to hide first and nothing to restore afterwards.
    ads->SetBanner(false, PLACE::Lobby);
    Activate(placer);
    placer.GameObject().SetActive(false);
    // The placer already hid its banner when it was disabled, so this extra Hide must add no
    // second HideBanners.
    placer.Hide();
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowBanner Project", "HideBanners"}));
}

TEST_F(AdsPlaceView, TheCheckOnEnableAsksAboutItsPlaceAtEveryEnableOrOnlyAtStart) {
    Launch();
    for (const bool onlyOnStart : {false, true}) {
        // The earlier round's object is inactive by now, so after clearing the counts only the new
        // component can add questions.
        ads->interstitialQuestions.clear();
        auto& check = AddInactive<Ads::AdsPlaceCheckOnEnable>("Check");
        check._adsPlace = PLACE::Lobby;
        check._checkInterstitial = true;
        check._checkOnlyOnStart = onlyOnStart;
        // Three enables give three questions by default and a single one with _checkOnlyOnStart.
        for (int i = 0; i < 3; ++i) {
            Activate(check);
            check.GameObject().SetActive(false);
        }
        EXPECT_EQ(ads->interstitialQuestions[PLACE::Lobby], onlyOnStart ? 1 : 3);
    }
}

TEST_F(AdsPlaceView, TheInterstitialButtonPlaysAReadyAdOrWarns) {
    Launch();
    auto& button = AddInactive<Ads::InterstitialAdButton>("Interstitial");
    // The Button joins the object before activation, so the listener finds it at its first enable.
    button.GameObject().AddComponent<Engine::UI::Button>();
    button.place = PLACE::Lobby;
    int noAds = 0;
    button.onNoAds.Subscribe([&] { ++noAds; });
    Activate(button);
    button.GetButton()->OnClick().Invoke();
    EXPECT_EQ(noAds, 1);
    EXPECT_TRUE(log.Contains(Ads::InterstitialAdButton::NoAdWarning));
    // The same button is clicked again without a restart, so readiness has to be read at the click
    // and not kept from the start.
    ads->interstitialReady.insert(PLACE::Lobby);
    button.GetButton()->OnClick().Invoke();
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowInterstitial Lobby"}));
}

}  // namespace
}  // namespace Tintora::AdsTests
