/*
 * Tests the popups that come before an interstitial: one that asks permission and one that
 * announces an ad break and may pay coins. Each popup gets its fields on an inactive object and is
 * shown with the interstitial and close actions. Button clicks or passing frames then decide which
 * action runs, and counters and balances reveal the outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/views/AdsViewsTestSupport.h"
#include "ads/views/InterstitialPopupData.h"
#include "ads/views/PermitInterstitialPopup.h"
#include "ads/views/PopupAdsBreak.h"
#include "economy/coins/CoinsService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/text/UniversalText.h"

namespace Tintora::AdsTests {
namespace {

using Ads::PermitInterstitialPopup;
using Parameters = PermitInterstitialPopup::PlacementParameters;

class InterstitialPopup : public AdsViewsTest {
protected:
    // The popup of the place, shown with the ads service's data; the actions count their runs.
    PermitInterstitialPopup& ShowPermit(PLACE place, std::vector<Parameters> placements) {
        Engine::SceneObject& object = InactiveObject("PopupPermitInterstitial");
        auto& popup = object.AddComponent<PermitInterstitialPopup>();
        popup._yesButton = &object.CreateChild("Yes").AddComponent<Engine::UI::Button>();
        popup._noButton = &object.CreateChild("No").AddComponent<Engine::UI::Button>();
        popup._body = &object.CreateChild("Body");
        // The fallback for places without an entry: an auto-close time of 0 and the No button
        // shown. Tests override it by passing placements.
        popup.defaultParameters = {"", 0.0f, true, "", "", ""};
        popup.Placements = std::move(placements);
        // Fields and placements are filled in before Show, since the popup reads its place's
        // settings from them.
        popup.Show(Ads::MakeInterstitialPopupArgs(place, [this] { ++interstitials; }, [this] { ++closes; }));
        PassFrames(1, 0.0);  // its start
        return popup;
    }
    // An empty reference counts as gone too, and is tested first so that it is never followed.
    bool Gone(const Engine::Ref<UI::Popup>& popup) const { return !popup || popup->IsDestroyed(); }

    int interstitials = 0;
    int closes = 0;
};

TEST_F(InterstitialPopup, APlacesAutoCloseTimeConfirmsAfterThatMuchGameTime) {
    Launch();
    PermitInterstitialPopup& popup = ShowPermit(PLACE::Shop, {{"Shop", 5.0f, false, "", "", ""}});
    // The popup destroys itself on closing, so a Ref is kept to ask about it afterwards; the plain
    // reference must not be used after that point.
    const Engine::Ref<UI::Popup> ref = &popup;
    EXPECT_FALSE(popup._noButton.Get()->GameObject().ActiveSelf());
    // 49 frames come to 4.9 s, just short of the 5 s limit, and two more reach 5.1 s.
    PassFrames(49, 0.1);
    EXPECT_EQ(interstitials, 0);
    EXPECT_FALSE(Gone(ref));
    PassFrames(2, 0.1);
    EXPECT_EQ(interstitials, 1);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(Gone(ref));
}

TEST_F(InterstitialPopup, WithoutAnAutoCloseTimeItWaitsForTheYesButton) {
    Launch();
    PermitInterstitialPopup& popup = ShowPermit(PLACE::Shop, {{"Shop", 0.0f, true, "", "", ""}});
    // 100 s pass without a confirmation, so an auto-close time of 0 means never and not
    // immediately.
    PassFrames(100, 1.0);
    EXPECT_EQ(interstitials, 0);
    popup._yesButton.Get()->OnClick().Invoke();
    EXPECT_EQ(interstitials, 1);
    EXPECT_FALSE(popup._body.Get()->ActiveSelf());
}

TEST_F(InterstitialPopup, TheNoButtonRunsTheCallersCloseOnceAndShowsNoInterstitial) {
    Launch();
    PermitInterstitialPopup& popup = ShowPermit(PLACE::Shop, {{"Shop", 5.0f, true, "", "", ""}});
    Engine::UI::Button& no = *popup._noButton.Get();
    EXPECT_TRUE(no.GameObject().ActiveSelf());
    no.OnClick().Invoke();
    // The second click must not run the close action again.
    no.OnClick().Invoke();
    // 10 s is twice the auto-close time, so a timer left running after No would have started the
    // interstitial.
    PassFrames(100, 0.1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(interstitials, 0);
}

TEST_F(InterstitialPopup, PlacementParametersMatchThePlaceNameExactly) {
    Launch();
    PermitInterstitialPopup& popup =
        ShowPermit(PLACE::Shop, {{"shop", 1.0f, false, "", "", ""}, {"Shop", 2.0f, false, "", "", ""}});
    struct Case {
        const char* place;
        float autoClose;
    };
    // "SHOP" and "Lobby" match no entry and get the default time of 0, as does any name once the
    // list is cleared.
    for (const Case& c : std::vector<Case>{{"Shop", 2.0f}, {"SHOP", 0.0f}, {"Lobby", 0.0f}}) {
        EXPECT_EQ(popup.GetPlacementParameters(c.place).AutoCloseTime, c.autoClose) << c.place;
    }
    popup.Placements.clear();
    EXPECT_EQ(popup.GetPlacementParameters("Shop").AutoCloseTime, 0.0f);
}

TEST_F(InterstitialPopup, TheAdBreakOffersItsCoinsAndGrantsThemBeforeTheInterstitial) {
    // Coins has no bonus prefix in this configuration, so the plus in "+20" is not taken from the
    // ledger.
    Launch(R"({"CurrencyTypes":[{"UniqueID":"Coins","DefaultValue":0}]})");
    WriteConfig("CoinsService", R"({"EnableCoinsServiceConfig":true,"CoinActivitiesDictInfos":[{"id":"AdBreak","price":20}]})");
    LoadService<Economy::CoinsService>("CoinsService");
    Engine::SceneObject& object = InactiveObject("PopupAdsBreak");
    auto& popup = object.AddComponent<Ads::PopupAdsBreak>();
    Engine::SceneObject& line = object.CreateChild("CoinLine");
    Engine::SceneObject& label = line.CreateChild("Coins");
    label.AddComponent<Engine::UI::Text>();
    popup._coinsLabel = &label.AddComponent<UI::UniversalText>();
    // Must equal the id of the activity in the coins configuration, where its price of 20 becomes
    // the offer.
    popup._coinsKey = "AdBreak";
    // Starts at -1 to tell an action that never ran from one that ran with a balance of 0.
    int coinsAtInterstitial = -1;
    // The action reads the balance at the moment it runs, which proves that the coins were granted
    // before the interstitial and not after it.
    popup.Show(Ads::MakeInterstitialPopupArgs(PLACE::Shop, [&] { coinsAtInterstitial = Balance(CURRENCY::Coins); }, {}));
    EXPECT_EQ(popup._coinsLabel.Get()->GetTextUI()->GetText(), "+20");
    // 2.9 s pass without a grant, and two more frames cross the popup's 3 s wait.
    PassFrames(29, 0.1);
    EXPECT_EQ(Balance(CURRENCY::Coins), 0);
    PassFrames(2, 0.1);
    EXPECT_EQ(Balance(CURRENCY::Coins), 20);
    EXPECT_EQ(coinsAtInterstitial, 20);
}

TEST_F(InterstitialPopup, TheAdBreakWithoutCoinsHidesItsCoinLine) {
    Launch();
    Engine::SceneObject& object = InactiveObject("PopupAdsBreak");
    auto& popup = object.AddComponent<Ads::PopupAdsBreak>();
    // The label hangs below this line object, so hiding the line takes away everything around the
    // label too.
    Engine::SceneObject& line = object.CreateChild("CoinLine");
    Engine::SceneObject& label = line.CreateChild("Coins");
    label.AddComponent<Engine::UI::Text>();
    popup._coinsLabel = &label.AddComponent<UI::UniversalText>();
    // No coins service is loaded here, so the key has no price to find and there is nothing to
    // offer.
    popup._coinsKey = "AdBreak";
    int shown = 0;
    popup.Show(Ads::MakeInterstitialPopupArgs(PLACE::Shop, [&] { ++shown; }, {}));
    EXPECT_FALSE(line.ActiveSelf());
    // The break still ends after its 3 s and runs the interstitial; missing coins only remove the
    // offer.
    PassFrames(31, 0.1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Balance(CURRENCY::Coins), 0);
}

}  // namespace
}  // namespace Tintora::AdsTests
