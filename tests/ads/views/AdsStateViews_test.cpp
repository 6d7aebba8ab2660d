/*
 * Covers views that mirror ad state: a spinner driven by reward events, a marker that follows the
 * static free watch switch, and a reward popup that hands its place on to its button. The tests
 * raise events or change the switch and then read the active flags and the label text.
 */
#include <gtest/gtest.h>

#include "ads/views/AdsFreeWatchIndicator.h"
#include "ads/views/AdsSpinner.h"
#include "ads/views/AdsViewsTestSupport.h"
#include "ads/views/RewardAdPopup.h"
#include "core/contracts/AdsFreeWatchController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/text/UniversalText.h"

namespace Tintora::AdsTests {
namespace {

using AdsStateView = AdsViewsTest;

TEST_F(AdsStateView, TheSpinnerShowsFromTheStartOfAnyRewardedAdUntilItEnds) {
    Launch();
    Engine::SceneObject& object = CreateObject("Spinner");
    // The spinner's object starts active and hides itself on its first frame. It must keep its
    // event subscriptions while inactive, or RewardStarted could not bring it back.
    object.AddComponent<Ads::AdsSpinner>();
    PassFrames(1, 0.0);
    EXPECT_FALSE(object.ActiveSelf());
    ads->RewardStarted().Raise(PLACE::Album);
    EXPECT_TRUE(object.ActiveSelf());
    ads->RewardErrorShowed().Raise(PLACE::Album);
    EXPECT_FALSE(object.ActiveSelf());
    // The second round uses another place and ends with completion instead of an error, so both
    // endings are covered.
    ads->RewardStarted().Raise(PLACE::Shop);
    ads->RewardCompleted().Raise(PLACE::Shop, "");
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(AdsStateView, TheFreeWatchMarkerHidesWhileTheSwitchIsOffWhenItStarts) {
    Launch();
    Engine::SceneObject& controllerObject = InactiveObject("FreeWatch");
    // Setting the field alone does not turn the switch on; that happens once the controller's
    // object is activated, which is why the first marker still hides.
    controllerObject.AddComponent<Ads::AdsFreeWatchController>()._enableFreeWatch = true;
    Engine::SceneObject& marker = CreateObject("Marker");
    marker.AddComponent<Ads::AdsFreeWatchIndicator>();
    PassFrames(1, 0.0);
    EXPECT_FALSE(marker.ActiveSelf());
    controllerObject.SetActive(true);
    PassFrames(1, 0.0);
    EXPECT_TRUE(Ads::AdsFreeWatchController::EnableFreeWatch());
    // A new marker is created because the switch is looked at when a marker starts.
    Engine::SceneObject& later = CreateObject("LaterMarker");
    later.AddComponent<Ads::AdsFreeWatchIndicator>();
    PassFrames(1, 0.0);
    EXPECT_TRUE(later.ActiveSelf());
    // The switch is static, so it is turned off again for the tests that run afterwards.
    Ads::AdsFreeWatchController::SetEnableFreeWatch(false);
}

TEST_F(AdsStateView, TheRewardPopupWithoutAnIconLoaderShowsZero) {
    Launch();
    // The configured reward of 50 shows that the "+ 0" below comes from the absent icon loader and
    // not from a missing reward.
    ads->rewards[PLACE::Album] = {{"Coins", 50}};
    Engine::SceneObject& object = InactiveObject("RewardAdPopup");
    auto& popup = object.AddComponent<Ads::RewardAdPopup>();
    Engine::SceneObject& label = object.CreateChild("Count");
    label.AddComponent<Engine::UI::Text>();
    popup.RewardCountText = &label.AddComponent<UI::UniversalText>();
    Engine::SceneObject& buttonObject = object.CreateChild("Button");
    buttonObject.AddComponent<Engine::UI::Button>();
    popup.AdButton = &buttonObject.AddComponent<Ads::RewardAdButton>();
    object.SetActive(true);
    // Init passes the place on to the child button, whose own Place was never set here.
    popup.Init(PLACE::Album);
    EXPECT_EQ(popup.AdButton->GetPlace(), PLACE::Album);
    EXPECT_EQ(popup.RewardCountText->GetTextUI()->GetText(), "+ 0");
}

}  // namespace
}  // namespace Tintora::AdsTests
