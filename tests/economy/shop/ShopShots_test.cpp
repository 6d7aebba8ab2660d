// The coin shop popup drawn in a real GL window with three booster packs, written to
// screenshots/ for people to look at.

#include <gtest/gtest.h>

#include "economy/EconomyShotSupport.h"
#include "economy/shop/ShopElementByCoins.h"
#include "engine/Find.h"

namespace Tintora::EconomyTests {
namespace {

class ShopShots : public EconomyShotTest {};

TEST_F(ShopShots, TheShopListsItsPacksWithPriceButtons) {
    StartEconomy(200, R"({"ShopCategories":[{"Name":"ShopBoosterPacks","TemplateResourceName":"Shop/CoinPacks",
        "Elements":[{"ProductID":"pack_hints","IconResourceName":"CurrencyBig/Hint"},
                    {"ProductID":"pack_other","IconResourceName":"CurrencyBig/Hint"},
                    {"ProductID":"pack_hints","IconResourceName":"CurrencyBig/Coins"}]}]})");
    if (!OpenGl()) GTEST_SKIP() << "no OpenGL ES 3 context on the SDL offscreen video driver";
    Translate({{"Shop", "Shop"}, {"ShopBoosterPacks", "Boosters for coins"}});
    popups->ShowPopupAsync(POPUP::PopupShop).Forget();
    const Engine::Image shot = Shoot("shop", 90);
    EXPECT_EQ(Engine::FindObjectsOfType<Economy::ShopElementByCoins>().size(), 3u);
    EXPECT_EQ(shot.GetPixel32(540 - 470, 960), (Engine::Color32{255, 255, 255, 255})) << "the panel";
}

}  // namespace
}  // namespace Tintora::EconomyTests
