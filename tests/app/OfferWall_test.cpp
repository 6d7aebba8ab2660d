// The offer wall in the running game: the feed page has its block, whose banner stays hidden while
// the build's adapter (Fyber, without its library) has no offers; a tap on its button asks the
// wall, which only warns that the library is missing, and the block tells the player there are no
// offers right now.

#include <gtest/gtest.h>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "LobbyPages.h"
#include "PlayedGame.h"
#include "ads/offers/OfferPlatformStubs.h"
#include "ads/offers/OfferViews.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/tabs/PagesScrollTabButton.h"

namespace AppTests {
namespace {

using namespace Tintora;

constexpr int LobbyFrames = 3000;

Ads::ShowOffersWindowButton* OffersButton() { return Engine::FindObjectOfType<Ads::ShowOffersWindowButton>(); }

class OfferWallInGame : public HeadlessGameTest {};

TEST_F(OfferWallInGame, WithoutOffersTheFeedsBlockHidesItsBannerAndSaysSoWhenPressed) {
    Engine::LogCapture log;
    bool bannerShown = true;
    bool noteShown = false;
    PlayedGame game;
    game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing(); }, LobbyFrames);
    BringLobbyPageToFront(game, "MyFeed", LobbyFrames);
    game.Then("the feed's offers block is made and scrolled into view", [] {
        Ads::ShowOffersWindowButton* button = OffersButton();
        return ScrollToTheBottomOf(button ? &button->GameObject() : nullptr);
    }, LobbyFrames);
    game.Wait(60);
    game.Then("the banner is read and the button tapped", [&game, &bannerShown] {
        const auto* banner = Engine::FindObjectOfType<Ads::OffersBannerDeactivator>();
        if (!banner || !OffersButton()) return false;
        bannerShown = banner->_banner->ActiveInHierarchy();
        game.Tap(Centre(OffersButton()->GameObject()));
        return true;
    });
    game.Wait(30);
    game.Then("the block without offers is seen", [&noteShown] {
        noteShown = OffersButton()->_noOffersNote->ActiveInHierarchy();
        return Engine::SaveScreenshotPng(Shot("feed_offers.png")).ok;
    });
    game.Run(Headless(6000));
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    EXPECT_FALSE(bannerShown);
    EXPECT_TRUE(noteShown);
    EXPECT_TRUE(log.Contains("OfferService: ShowOffersWindow"));
    EXPECT_TRUE(log.Contains(Ads::OfferPlatformFyber::MissingLibraryWarning));
}

}  // namespace
}  // namespace AppTests
