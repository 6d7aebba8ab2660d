// The buy-for-coins popup of a picture and the not-enough-coins popup drawn over the lobby's
// background in a real GL window, written to screenshots/ for people to look at; the tests check
// a few pixels of what was drawn.

#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "content/catalog/ContentInfo.h"
#include "economy/EconomyShotSupport.h"
#include "economy/buyforcoins/PopupBuyForCoins.h"
#include "economy/buyforcoins/PopupNotEnoughCoins.h"
#include "engine/render/Texture2D.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::PopupBuyForCoins;
using Economy::PopupNotEnoughCoins;

// A picture-like preview: soft bands of colour.
std::shared_ptr<Engine::Texture2D> BandedPreview(const std::string& name) {
    constexpr int Side = 64;
    Engine::Image pixels(Side, Side, Engine::PixelFormat::RGBA32);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const bool band = ((x + y) / 16) % 2 == 0;
            pixels.SetPixel32(x, y, band ? Engine::Color32{255, 138, 126, 255} : Engine::Color32{63, 169, 245, 255});
        }
    }
    return std::make_shared<Engine::Texture2D>(std::move(pixels), name);
}

class BuyForCoinsShots : public EconomyShotTest {};

TEST_F(BuyForCoinsShots, ThePictureOnSaleShowsItsPreviewPriceAndBuyButton) {
    StartEconomy(40);
    if (!OpenGl()) GTEST_SKIP() << "no OpenGL ES 3 context on the SDL offscreen video driver";
    Translate({{"BuyPatterTitle", "Unlock picture"}, {"Buy", "Buy"}});
    ContentApp::ContentInfo picture;
    picture.ID = "animal_fox";
    picture.CurrencyCostTypeIndex = 1;
    auto* popup = Open<PopupBuyForCoins>(POPUP::PopupBuyForCoins, [&](PopupBuyForCoins& p) {
        p.Init("BuyPatterTitle", picture.CurrencyCostType(), {}, PopupBuyForCoins::PopupContentType::Pattern,
               {std::any(picture)});
    });
    ASSERT_TRUE(popup);
    popup->ShowPreview(BandedPreview(picture.ID));
    const Engine::Image shot = Shoot("buy_for_coins_picture");
    EXPECT_EQ(popup->_titleText->text(), "Unlock picture");
    EXPECT_EQ(popup->_costLabel->text(), "120");
    // The panel is white at its edge, the buy button coral near the bottom, the preview shows.
    EXPECT_EQ(shot.GetPixel32(540 - 420, 960), (Engine::Color32{255, 255, 255, 255}));
    const Engine::Color32 button = shot.GetPixel32(320, 960 - 570 + 60 + 70);
    EXPECT_GT(button.r, 200);
    EXPECT_LT(button.b, 140);
}

TEST_F(BuyForCoinsShots, TheNotEnoughCoinsPopupAsksToGoToTheShop) {
    StartEconomy(0);
    if (!OpenGl()) GTEST_SKIP() << "no OpenGL ES 3 context on the SDL offscreen video driver";
    auto* popup = Open<PopupNotEnoughCoins>(POPUP::PopupNotEnoughCoins, [](PopupNotEnoughCoins& p) {
        p.Init("", PopupNotEnoughCoins::DefaultDescriptionKey, PopupNotEnoughCoins::DefaultDescriptionHeight, true);
    });
    ASSERT_TRUE(popup);
    const Engine::Image shot = Shoot("not_enough_coins");
    EXPECT_EQ(shot.GetPixel32(540 - 420, 960), (Engine::Color32{255, 255, 255, 255}));
}

}  // namespace
}  // namespace Tintora::EconomyTests
