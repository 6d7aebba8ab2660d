// The promotions' banner carousel in the running game: it stands under the catalogue's category
// strip with a banner per promo that has one, turns when swiped, and a tap on a banner opens
// what its promo shows (the trophy road's popup).

#include <gtest/gtest.h>

#include <string>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "PlayedGame.h"
#include "ads/promo/banners/BannersSlideshow.h"
#include "app/autoplay/ScreenReach.h"
#include "engine/Find.h"
#include "engine/SceneObject.h"
#include "engine/render/Screenshots.h"

namespace AppTests {
namespace {

using Tintora::POPUP;
using Tintora::Ads::BannerContainer;
using Tintora::Ads::BannersSlideshow;

constexpr int LobbyFrames = 150;
constexpr const char* TrophyRoadPromo = "TrophyRoad";

class PromoCarousel : public HeadlessGameTest {};

BannersSlideshow* Carousel() {
    auto* carousel = Engine::FindObjectOfType<BannersSlideshow>();
    return carousel && carousel->GameObject().ActiveInHierarchy() && !carousel->Slots().empty() ? carousel : nullptr;
}

// The banner of the promo standing wholly on the screen, with a press at its middle reaching it.
Engine::SceneObject* BannerInView(PlayedGame& game, const std::string& promoID) {
    BannersSlideshow* carousel = Carousel();
    if (!carousel || carousel->IsScrolling()) return nullptr;
    const Engine::Rect screen{0.0f, 0.0f, 1080.0f, 1920.0f};
    for (BannerContainer* slot : carousel->Slots()) {
        Engine::SceneObject* banner = slot->Banner();
        if (!banner || banner->Name() != promoID || !banner->ActiveInHierarchy()) continue;
        const Engine::Rect rect = Tintora::App::ScreenRectOf(*banner);
        if (!Tintora::App::RectInside(rect, screen)) continue;
        if (Tintora::App::PressReaches(game.Loop().Ui().Events(), rect.Center(), *banner)) return banner;
    }
    return nullptr;
}

TEST_F(PromoCarousel, ASwipeTurnsItAndATapOnABannerOpensItsPromo) {
    PlayedGame game;
    int banners = 0;
    int before = 0;
    int after = 0;
    game.Then("the lobby is up", [&game] { return game.Frames() >= LobbyFrames && ScreenShown("Lobby") && NoPopupShowing(); });
    game.Then("the carousel has its banners", [&] {
        BannersSlideshow* carousel = Carousel();
        if (!carousel || carousel->IsScrolling()) return false;
        banners = static_cast<int>(carousel->Banners().size());
        return true;
    });
    game.Then("the carousel is seen", [] { return Engine::SaveScreenshotPng(Shot("lobby_promo_carousel.png")).ok; });
    // Right after a turn of its own, so that the next one is far off while the finger moves.
    bool turning = false;
    game.Then("it turns by itself", [&] {
        BannersSlideshow* carousel = Carousel();
        turning = turning || (carousel && carousel->IsScrolling());
        return turning && carousel && !carousel->IsScrolling();
    }, 600);
    game.Then("it is swiped to the left", [&] {
        BannersSlideshow* carousel = Carousel();
        if (!carousel || carousel->IsScrolling()) return false;
        before = carousel->TargetIndex();
        const Engine::Vector2 from = Tintora::App::ScreenRectOf(carousel->GameObject()).Center();
        game.input.MouseDown(from);
        game.input.NextFrame();
        for (int step = 1; step <= 6; ++step) {
            game.input.MouseMove({from.x - 50.0f * static_cast<float>(step), from.y});
            game.input.NextFrame();
        }
        game.input.MouseUp({from.x - 300.0f, from.y});
        game.input.NextFrame();
        return true;
    });
    // The finger's frames play out first.
    game.Wait(12);
    game.Then("it turned one banner on", [&] {
        BannersSlideshow* carousel = Carousel();
        if (!carousel || carousel->IsScrolling()) return false;
        after = carousel->TargetIndex();
        return true;
    });
    game.Then("the trophy road's banner is tapped", [&game] {
        Engine::SceneObject* banner = BannerInView(game, TrophyRoadPromo);
        if (banner) game.Tap(Tintora::App::ScreenRectOf(*banner).Center());
        return banner != nullptr;
    }, 1200);
    game.Then("the trophy road's popup opens", [] { return PopupShowing(POPUP::PopupTrophyRoad); }, 300);
    game.Wait(60);
    game.Then("the popup is seen", [] { return Engine::SaveScreenshotPng(Shot("promo_carousel_trophy_road.png")).ok; });
    game.Run(Headless(6000));
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    EXPECT_GE(banners, 3) << "the daily quests, the picture of the day and the trophy road";
    EXPECT_EQ(after, before + 1);
}

}  // namespace
}  // namespace AppTests
