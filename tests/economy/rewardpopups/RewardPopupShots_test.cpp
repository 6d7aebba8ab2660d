// The reward popup drawn in a real GL window: the closed chest, then the opened grid of four
// rewards with its buttons, written to screenshots/ for people to look at.

#include <gtest/gtest.h>

#include "economy/EconomyShotSupport.h"
#include "economy/rewardpopups/OpenRewardPopup.h"
#include "support/FakeAdsManager.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::OpenRewardPopup;

// Shows one reward popup in an offscreen GL context and captures it twice, with the chest closed
// and again after its open button is invoked. Active flags confirm which state each capture
// belongs to, and one pixel of the second capture confirms that the grid was drawn.
class RewardPopupShots : public EconomyShotTest {};

TEST_F(RewardPopupShots, TheChestOpensIntoItsRewardsWithClaimButtons) {
    StartEconomy(0);
    if (!OpenGl()) GTEST_SKIP() << "no OpenGL ES 3 context on the SDL offscreen video driver";
    Translate({{"Core_feature_kit/Congratulations", "Congratulations!"},
               {"Core_feature_kit/ClaimX", "Claim x"},
               {"Core_feature_kit/TapToClaim", "Claim"},
               {"RewardYouGot", "You got"},
               {"RewardOpen", "Open"}});
    Economy::RegisterChestIcon(World().loop.PrefabRegistry(), "Chest", "progress");
    auto& ads = CreateService<Ads::FakeAdsManager>("Ads");
    ads.SetRewardedReady(PLACE::OpenReward, true);
    Economy::OpenRewardPopupData data;
    data.IconPath = "ItemsBig/Chest_progress";
    // Coins comes twice and the lines are not merged, so the grid gets four cells, not three.
    data.RewardsData.CurrencyRewards = {{"Coins", 150}, {"Hint", 3}, {"Fill", 2}, {"Coins", 40}};
    data.AdsMultiplier = 2;
    popups->ShowPopupAsyncWithParams(POPUP::OpenReward, UI::PopupShow::STACK, UI::PopupArgs{std::any(data)}).Forget();
    const Engine::Image closed = Shoot("reward_chest_closed");
    // Showing is asynchronous and its result is dropped, so the popup is looked up only after the
    // first capture.
    auto* popup = popups->GetCurrentPopup<OpenRewardPopup>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->chestObject->ActiveSelf());
    popup->openBtn->OnClick().Invoke();
    const Engine::Image opened = Shoot("reward_opened");
    EXPECT_TRUE(popup->rewardsObject->ActiveSelf());
    // The sample is at x = 120, y = 960, and must be exactly opaque white.
    EXPECT_EQ(opened.GetPixel32(540 - 420, 960), (Engine::Color32{255, 255, 255, 255}));
}

}  // namespace
}  // namespace Tintora::EconomyTests
