// The albums in the running game: the lobby's albums tab shows the album cells, a tap on the coin
// album opens its popup, whose coin button leads to the buy popup; the album is bought once
// however quickly its buy button is tapped, and the next run finds it open with the coins spent
// once. The ads album's popup offers its ads button, the game's house ads being on.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "PackedPictures.h"
#include "LobbyPages.h"
#include "PlayedGame.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "economy/buyforcoins/PopupBuyForCoins.h"
#include "engine/Find.h"
#include "engine/render/Screenshots.h"
#include "lobby/tabs/PagesScrollTabButton.h"
#include "progression/albums/IAlbumsService.h"
#include "progression/albums/views/ContentAlbumItemView.h"
#include "progression/albums/views/ContentAlbumPopup.h"
#include "ui/popups/IPopupsManager.h"

namespace AppTests {
namespace {

using namespace Tintora;

// The first game sets a known balance, buys the coin album through its two popups and notes the
// coins left. It is destroyed before the second starts, which reads the album and the balance from
// what was saved and then looks at the ads album's buttons. Steps that tap first make sure that
// the popup has settled and return false until it has. The results are carried out in locals and
// compared after each run.
constexpr const char* CoinAlbum = "album_sweets";
constexpr const char* AdsAlbum = "album_mandalas";
// Has to cover the album's price, or the purchase could not go through.
constexpr int StartingCoins = 5000;
constexpr int LobbyFrames = 3000;

Progression::IAlbumsService* Albums() { return Core::ServiceLocator::Get<Progression::IAlbumsService>(true); }
Economy::ICurrencyManager* Ledger() { return Core::ServiceLocator::Get<Economy::ICurrencyManager>(true); }
// Without a ledger the answer is -1, which can't be mistaken for an empty purse.
int Coins() { return Ledger() ? Ledger()->GetCurrency(CURRENCY::Coins) : -1; }

// An id that the service doesn't know counts as not open.
bool AlbumOpen(const char* id) {
    Progression::IAlbumsService* albums = Albums();
    const Progression::Album* album = albums ? albums->GetAlbumData(id) : nullptr;
    return album && albums->IsUnblocked(*album);
}

// Gives the current popup of that type once it is showing and its animator has reached the "Shown"
// state; a popup without an animator is settled as soon as it shows. Until then the result is
// null, which keeps a tap from being aimed at a button that is still moving.
template <class TPopup>
TPopup* SettledPopup() {
    auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    auto* popup = popups ? popups->GetCurrentPopup<TPopup>() : nullptr;
    if (!popup || !popup->IsShowing()) return nullptr;
    const Engine::Animator* animator = popup->GetAnimator();
    return !animator || animator->CurrentStateName() == "Shown" ? popup : nullptr;
}

bool Shown(const Engine::SceneObject* object) { return object && object->ActiveInHierarchy(); }

class AlbumsInTheGame : public HeadlessGameTest {
protected:
    Tintora::App::AppOptions Options() const {
        Tintora::App::AppOptions options = Headless(9000);
        options.cdnDir = PackedPictures().string();
        return options;
    }
    static void ToTheAlbumsPage(PlayedGame& game) {
        game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing() && Albums(); }, LobbyFrames);
        BringLobbyPageToFront(game, "Albums", LobbyFrames);
        game.Wait(90);
    }
    // The steps keep the id as a bare pointer and use it later, during Run, so it has to outlive
    // the script; the constants above do.
    static void TapAlbumCell(PlayedGame& game, const char* id) {
        game.Then(std::string("the cell of ") + id + " is tapped", [&game, id] {
            for (auto* cell : Engine::FindObjectsOfType<Progression::ContentAlbumItemView>()) {
                // Inactive cells are passed over, as a tap at their place would hit something
                // else.
                if (cell->AlbumID() != id || !cell->GameObject().ActiveInHierarchy()) continue;
                game.Tap(Centre(cell->GameObject()));
                return true;
            }
            return false;
        });
        game.Then("its popup shows", [id] {
            const auto* popup = SettledPopup<Progression::ContentAlbumPopup>();
            // The id is compared too, so another album's popup doesn't pass for the one that was
            // asked for.
            return popup && popup->AlbumID() == id;
        });
        game.Wait(30);
    }
};

TEST_F(AlbumsInTheGame, TheCoinAlbumBoughtFromItsPopupIsOpenWithItsCoinsSpentOnceInTheNextRun) {
    // Looks for the manifest of one packed picture, which is stricter than finding the folder
    // alone.
    if (!std::filesystem::exists(PackedPictures() / "food_doughnuts" / "manifest")) {
        GTEST_SKIP() << "the build packed no pictures";
    }
    int price = -1;
    int afterPurchase = -1;
    bool bottomBarHidden = false;
    {
        PlayedGame game;
        ToTheAlbumsPage(game);
        game.Then("the albums page is seen", [] { return Engine::SaveScreenshotPng(Shot("albums_page.png")).ok; });
        game.Then("the player has coins", [&price] {
            // A fixed balance makes the sum after the purchase exact, whatever the game grants a
            // new player before this step.
            Ledger()->SetCurrencyBalance(CURRENCY::Coins, StartingCoins, REASON::Cheat, "Coins", PLACE::Project);
            price = Albums()->GetCurrencyCost(*Albums()->GetAlbumData(CoinAlbum));
            // The album must still be closed here, or the purchase below would prove nothing.
            return !AlbumOpen(CoinAlbum);
        });
        TapAlbumCell(game, CoinAlbum);
        game.Then("the coin album's popup is seen", [] { return Engine::SaveScreenshotPng(Shot("album_popup_coins.png")).ok; });
        game.Then("its coin button is tapped", [&game] {
            auto* popup = SettledPopup<Progression::ContentAlbumPopup>();
            if (!popup || !Shown(&popup->_buyButtonBottom->GameObject())) return false;
            game.Tap(Centre(popup->_buyButtonBottom->GameObject()));
            return true;
        });
        game.Then("the buy popup's button is tapped twice", [&game] {
            auto* popup = SettledPopup<Economy::PopupBuyForCoins>();
            if (!popup) return false;
            game.Tap(Centre(popup->_buttonBuy->GameObject()));
            // Both taps are asked for in one step. At a price of 300, one purchase leaves 4700 and
            // a second charge would leave 4400.
            game.Tap(Centre(popup->_buttonBuy->GameObject()));
            return true;
        });
        game.Then("the album is open", [] { return AlbumOpen(CoinAlbum); });
        // Leaves time for a second charge to arrive before the coins are read.
        game.Wait(60);
        game.Then("the open album's popup is seen", [&] {
            auto* popup = SettledPopup<Progression::ContentAlbumPopup>();
            if (!popup) return false;
            afterPurchase = Coins();
            bottomBarHidden = !Shown(popup->_bottomBar.Get());
            return Engine::SaveScreenshotPng(Shot("album_popup_open.png")).ok;
        });
        game.Run(Options());
        ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    }
    // A price of 0 would make one charge and two look the same, and -1 would mean that it was not
    // read.
    ASSERT_GT(price, 0);
    EXPECT_EQ(afterPurchase, StartingCoins - price);
    EXPECT_TRUE(bottomBarHidden);

    bool open = false;
    int restarted = -1;
    bool adsButtonShown = false;
    // Starts as true, the failing value, so the expectation can't pass unless the step has really
    // read the popup.
    bool adsUnavailableShown = true;
    PlayedGame next;
    ToTheAlbumsPage(next);
    next.Then("the album is read again", [&] {
        open = AlbumOpen(CoinAlbum);
        restarted = Coins();
        return true;
    });
    TapAlbumCell(next, AdsAlbum);
    next.Then("the ads album's popup is seen", [&] {
        auto* popup = SettledPopup<Progression::ContentAlbumPopup>();
        if (!popup) return false;
        adsButtonShown = Shown(&popup->_adsButtonBottom->GameObject());
        adsUnavailableShown = Shown(popup->_adsUnavailable.Get());
        return Engine::SaveScreenshotPng(Shot("album_popup_ads.png")).ok;
    });
    next.Run(Options());
    ASSERT_TRUE(next.Finished()) << "stuck at: " << next.FailedStep();
    EXPECT_TRUE(open);
    // Equal balances show that the spending was saved and not charged again at the start.
    EXPECT_EQ(restarted, afterPurchase);
    EXPECT_TRUE(adsButtonShown) << "the game's house ads unlock the ads album";
    EXPECT_FALSE(adsUnavailableShown);
}

}  // namespace
}  // namespace AppTests
