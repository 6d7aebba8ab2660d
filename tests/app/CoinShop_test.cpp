// The coin shop in the started game, reached as a player does, by a tap on the lobby's coin
// counter: its categories as shipped (the promos hidden while the game has no promo manager, the
// booster packs, the quick trade, the free coins, seen in screenshots), the free gift collected
// (the lobby's free coins button locks with it) and a hint bought in one tap.

#include <gtest/gtest.h>

#include <filesystem>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "PlayedGame.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "economy/coinpacks/ButtonCoinsPanel.h"
#include "economy/shop/Shop.h"
#include "economy/shop/ShopCategoryPromo.h"
#include "economy/shop/ShopElementByCoins.h"
#include "economy/shop/ShopExchangeElement.h"
#include "economy/views/ButtonCoinsForAddByTimer.h"
#include "engine/Find.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/ScrollRect.h"

namespace AppTests {
namespace {

using namespace Tintora;

int Balance(CURRENCY currency) {
    auto* ledger = Core::ServiceLocator::Get<Economy::ICurrencyManager>(true);
    return ledger ? ledger->GetCurrency(currency) : -1;
}

bool Tap(Engine::UI::Button* button) {
    if (!button || !button->GameObject().ActiveInHierarchy() || !button->IsInteractable()) return false;
    button->OnClick().Invoke();
    return true;
}

class CoinShop : public HeadlessGameTest {};

TEST_F(CoinShop, TheLobbysCoinCounterOpensTheShopWhereTheGiftAndAQuickTradePay) {
    PlayedGame game;
    int coins = -1;
    int hints = -1;
    size_t packs = 0;
    bool promosHidden = false;
    std::vector<Economy::ButtonCoinsForAddByTimer*> gifts;
    game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing(); });
    game.Then("the coin counter is tapped", [&] {
        auto* counter = Engine::FindObjectOfType<Economy::ButtonCoinsPanel>();
        coins = Balance(CURRENCY::Coins);
        hints = Balance(CURRENCY::Hint);
        return counter && Tap(counter->GetButton());
    });
    game.Then("the shop is built", [&] {
        auto* list = Engine::FindObjectOfType<Economy::Shop>();
        if (!PopupShowing(POPUP::PopupShop) || !list || !list->IsBuilt()) return false;
        auto* promo = Engine::FindObjectOfType<Economy::ShopCategoryPromo>(true);
        promosHidden = promo && !promo->GameObject().ActiveInHierarchy();
        packs = Engine::FindObjectsOfType<Economy::ShopElementByCoins>().size();
        gifts = Engine::FindObjectsOfType<Economy::ButtonCoinsForAddByTimer>();
        return true;
    });
    // Once its scroller has run up to the top: the first categories, then the last ones.
    game.Wait(120);
    game.Then("the top of the shop is seen", [] { return Engine::SaveScreenshotPng(Shot("coin_shop_top.png")).ok; });
    game.Then("the list is scrolled to its end", [] {
        auto* list = Engine::FindObjectOfType<Economy::Shop>();
        auto* scroll = list ? list->GetComponent<Engine::UI::ScrollRect>() : nullptr;
        if (scroll) scroll->SetNormalizedPosition({0.0f, 0.0f});
        return scroll != nullptr;
    });
    game.Wait(10);
    game.Then("the end of the shop is seen", [] { return Engine::SaveScreenshotPng(Shot("coin_shop_end.png")).ok; });
    game.Then("the shop's free gift is collected", [&] {
        for (auto* gift : gifts) {
            if (gift->GameObject().GetComponentInParent<Economy::Shop>()) return Tap(gift->GetButton());
        }
        return false;
    });
    bool bothLocked = false;
    game.Then("its coins land", [&] {
        bothLocked = gifts.size() == 2 && gifts[0]->LockButton() && gifts[1]->LockButton();
        return Balance(CURRENCY::Coins) == coins + 25;
    });
    game.Then("a hint is bought in one tap", [&] {
        auto* trade = Engine::FindObjectOfType<Economy::ShopExchangeElement>();
        return trade && Tap(trade->_buyButton->GetButton());
    });
    int coinsAfter = -1;
    game.Then("the hint is there", [&] {
        coinsAfter = Balance(CURRENCY::Coins);
        return Balance(CURRENCY::Hint) == hints + 1;
    });
    game.Run(Headless(3000));

    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    EXPECT_TRUE(promosHidden);
    EXPECT_EQ(packs, 3u);
    EXPECT_EQ(gifts.size(), 2u) << "the lobby's free coins button and the shop's gift";
    EXPECT_TRUE(bothLocked) << "the lobby's free coins button locks with the shop's gift";
    EXPECT_EQ(coinsAfter, coins) << "the gift's 25 coins paid for the hint";
}

}  // namespace
}  // namespace AppTests
