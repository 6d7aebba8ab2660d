// The reward bubbles in the running game with the shipped configs and the desktop house ads: a
// bubble floats in over the lobby after the start delay (shortened here); tapped, it plays the house
// ad of its place, and closing the ad after its countdown pays the place's coins once and hides
// the bubble. A bubble floats over the colouring field too once a picture is open.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "HouseAdSupport.h"
#include "PackedPictures.h"
#include "PlayedGame.h"
#include "ShippedConfigs.h"
#include "ads/bubbles/AdsRewardBubble.h"
#include "ads/bubbles/RewardBubbleService.h"
#include "ads/bubbles/RewardBubbleServiceConfig.h"
#include "ads/config/AdsServiceConfig.h"
#include "ads/desktop/HouseAdView.h"
#include "coloring/screen/IGameFieldScreen.h"
#include "core/contracts/IAdsManager.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/render/Screenshots.h"

namespace AppTests {
namespace {

using namespace Tintora;

constexpr const char* Picture = "vehicle_sailboat";

// A bubble on screen whose float-in has ended.
Ads::AdsRewardBubble* BubbleShown() {
    for (Ads::AdsRewardBubble* bubble : Engine::FindObjectsOfType<Ads::AdsRewardBubble>()) {
        const Engine::Animator* animator = bubble->Animator.Get();
        if (bubble->GameObject().ActiveInHierarchy() && animator && animator->CurrentStateName() == "Shown") return bubble;
    }
    return nullptr;
}

// The test does not wait the shipped start delay: the service takes a shorter one, and the
// lobby's bubbles are set up again with it.
constexpr const char* ShortDelays = R"({"StartDelay":2,"DelayBetweenBubbleCalls":2})";

bool ShortenStartDelay() {
    auto* service = Engine::FindObjectOfType<Ads::RewardBubbleService>();
    Engine::SceneObject* bubbles = Engine::Find("RewardBubbles");
    if (!service || !bubbles) return false;
    service->ParseServiceConfig(ShortDelays);
    bubbles->SetActive(false);
    bubbles->SetActive(true);
    return true;
}

class RewardBubbles : public HeadlessGameTest {
protected:
    Tintora::App::AppOptions Options() const {
        Tintora::App::AppOptions options = Headless(12000);
        options.cdnDir = PackedPictures().string();
        return options;
    }
};

TEST_F(RewardBubbles, ABubbleOverTheLobbyPaysItsCoinsOnceForAnAdWatchedToTheEnd) {
    if (!std::filesystem::exists(PackedPictures() / Picture / "manifest")) GTEST_SKIP() << "the build packed no pictures";
    const auto config = ShippedConfig<Ads::RewardBubbleServiceConfig>("RewardBubbleService");
    ASSERT_TRUE(config.EnableBubbleServiceConfig) << "the desktop game offers reward bubbles";
    Engine::Ref<Ads::AdsRewardBubble> bubble;
    PLACE place{};
    int coinsBefore = -1;
    int coinsDuringAd = -1;
    int coinsAfter = -1;
    bool hiddenAfter = false;
    bool coloringBubble = false;
    PlayedGame game;
    game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing(); });
    game.Then("the bubbles come sooner than the shipped delay", [] { return ShortenStartDelay(); });
    game.Then("a bubble floats in over the lobby", [&] {
        bubble = BubbleShown();
        return static_cast<bool>(bubble);
    });
    game.Then("the bubble is seen and tapped", [&] {
        place = bubble->Place;
        coinsBefore = Ledger()->GetCurrency(CURRENCY::Coins);
        Engine::SaveScreenshotPng(Shot("lobby_reward_bubble.png"));
        game.Tap(Centre(bubble->GameObject()));
        return true;
    });
    game.Then("the house ad shows", [] { return FullScreenShown(); });
    game.Then("its countdown runs without pay", [&] {
        coinsDuringAd = Ledger()->GetCurrency(CURRENCY::Coins);
        return true;
    });
    game.Then("the close button shows once the countdown is over", [] { return CloseButtonShown(); });
    game.Wait(2);
    game.Then("it is tapped", [&] {
        game.Tap(Centre(HouseAd()->CloseButton()->GameObject()));
        return true;
    });
    game.Then("the ad is gone", [] { return !FullScreenShown() && !AdsManager()->IsAdsShowedNow(); });
    game.Wait(60);
    game.Then("the coins are read", [&] {
        coinsAfter = Ledger()->GetCurrency(CURRENCY::Coins);
        hiddenAfter = bubble && !bubble->GameObject().ActiveSelf();
        return true;
    });
    game.Then("a picture is asked for", [] { return OpenPictureOfAll(Picture); });
    game.Then("it opens", [] { return ShownPicture() != nullptr; });
    game.Then("the first picture's tutorial is skipped", [&] {
        const Engine::SceneObject* skip = Engine::Find("SkipButton");
        if (!skip || !skip->ActiveInHierarchy()) return false;
        game.Tap(Centre(*skip));
        return true;
    });
    game.Wait(30);
    game.Then("a bubble floats over the field", [&] {
        Ads::AdsRewardBubble* shown = BubbleShown();
        coloringBubble = shown && shown->GameObject().GetComponentInParent<Coloring::IGameFieldScreen>(true);
        return coloringBubble && Engine::SaveScreenshotPng(Shot("coloring_reward_bubble.png")).ok;
    });
    game.Run(Options());
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();

    EXPECT_EQ(coinsDuringAd, coinsBefore) << "nothing is paid before the ad is watched";
    EXPECT_EQ(coinsAfter - coinsBefore, ShippedReward(place, "Coins"));
    EXPECT_GT(ShippedReward(place, "Coins"), 0) << "the first bubble pays coins";
    EXPECT_TRUE(hiddenAfter);
    EXPECT_TRUE(coloringBubble);
}

}  // namespace
}  // namespace AppTests
