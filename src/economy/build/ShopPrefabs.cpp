// The templates of the coin shop: the popup (a tall card with the title, a close cross and the
// scrolling list of categories), the coin-pack category (its title over a grid of three cards a
// row), the coin-pack card (the pack's icon, its goods lines and a coral price button with a
// coin) and the card-sized spacer.

#include "economy/build/EconomyLook.h"
#include "economy/build/EconomyPrefabs.h"
#include "economy/build/ShopLook.h"
#include "economy/coinpacks/CoinPackViews.h"
#include "economy/shop/PopupShop.h"
#include "economy/shop/Shop.h"
#include "economy/shop/ShopElementByCoins.h"
#include "economy/shop/ShopScroller.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "ui/IconLoader.h"
#include "ui/UiBuild.h"
#include "ui/layout/OptionalTemplate.h"
#include "ui/popups/PopupFrame.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;
using Engine::Vector2;

constexpr const char* CategoryAddress = "Shop/CoinPacks";
constexpr const char* ShopCloseAdsAddress = "Ads/ShopClose";
constexpr const char* CardAddress = "ShopElement/Default";
using ShopLook::SpaceAddress;
constexpr const char* GoodsLineAddress = "ShopElement/GoodsLine";
// The panel leaves 30 on each side of the 920 wide list. Its height gives the list 1100 - 170 - 50
// = 880, about two rows of cards, before it has to scroll.
constexpr Vector2 Panel{980.0f, 1100.0f};
constexpr float ListTop = 170.0f;
constexpr float ListBottom = 50.0f;
constexpr float CategoryGap = 40.0f;
using ShopLook::Card;
using ShopLook::GoodsLine;
using ShopLook::PriceButton;
// The goods lines start right under the icon.
constexpr float GoodsTop = ShopLook::CardIconTop - ShopLook::CardIconSide - 4.0f;
// Used for the size of the goods box only; nothing here limits the number of lines. Three take 3 *
// 46 = 138 and end at 168 + 138 = 306, just above the price button at 314. A fourth would run to
// 352, over the button.
constexpr float MaxGoodsLines = 3.0f;

// Needs the registry as well as the parent, because the close button takes in another template
// while the popup is being built.
Engine::SceneObject& BuildPopupShop(Engine::SceneObject& parent, Engine::Prefabs& prefabs) {
    auto frame = Build::PopupFrame<PopupShop>(parent, "PopupShop", Panel);
    Build::Localised(Look::Title(frame.panel, "Shop").GameObject(), "Shop");
    // The ads' interstitial of a shop close, made into the close button.
    UI::OptionalTemplate(prefabs, ShopCloseAdsAddress, Look::CloseCross(frame.panel).GameObject());
    const Look::ScrollList list = Look::VerticalScrollList(frame.panel, "List", ListTop, ListBottom, CategoryGap);
    Engine::SceneObject& view = list.view;
    Engine::SceneObject& content = list.content;
    // Shop and ShopScroller sit on the same view and must be given the same content object: the
    // categories placed in it are what the scroller moves through.
    auto& shop = view.AddComponent<Shop>();
    shop.Container = &content;
    auto& scroller = view.AddComponent<ShopScroller>();
    scroller._container = &content;
    scroller._scroll = &list.scroll;
    return frame.root;
}

// Differs from the exchange category only in its name and its default card.
Engine::SceneObject& BuildCategory(Engine::SceneObject& parent) {
    return ShopLook::CardsCategory(parent, "CoinPacksCategory", CardAddress);
}

Engine::SceneObject& BuildGoodsLine(Engine::SceneObject& parent) {
    Engine::SceneObject& line = Build::Placed(parent, "GoodsLine", UI::Anchors::Top, {0.0f, 0.0f}, GoodsLine);
    auto& view = line.AddComponent<IAPByCoinsProductCurrencyView>();
    // Icon and count are placed from the line's middle. The 46 wide icon is centred at -50 and so
    // spans -73 to -27; the count starts at -14 and ends at 116, inside the line's half width of
    // 120.
    Engine::SceneObject& icon =
        Build::Placed(line, "Icon", {0.5f, 0.5f}, {-50.0f, 0.0f}, {GoodsLine.y, GoodsLine.y});
    view._iconLoader = &icon.AddComponent<UI::IconLoader>();
    Engine::SceneObject& count = Build::Placed(line, "Count", {0.5f, 0.5f}, {-14.0f, 0.0f}, {130.0f, GoodsLine.y});
    // With the pivot on the left edge, -14 is where the text starts, so the digits keep their
    // distance from the icon whatever their number.
    count.GetRectTransform().pivot = {0.0f, 0.5f};
    Build::Label(count, "", 38, Palette::Ink, Engine::TextAnchor::MiddleLeft, true);
    view.countText = &count.AddComponent<UI::UniversalText>();
    return line;
}

// The price button: a coral pill with a coin and the price in white.
void BuildPriceButton(Engine::SceneObject& card, ShopElementByCoins& element) {
    Engine::UI::Button& button =
        Build::PillButton(card, "BuyButton", UI::Anchors::Bottom, {0.0f, 20.0f}, PriceButton, Palette::Coral, "");
    // Counts on the pill's text label being its first child. It stays in place but switched off,
    // since the coin and price are shown instead.
    Engine::SceneObject& label = *button.GameObject().Child(0);
    label.SetActive(false);
    auto& buy = button.GameObject().AddComponent<IAPByCoinsProductButton>();
    buy._costLabel = &Look::CoinPrice(button.GameObject(), "Price", UI::Anchors::Centre, {0.0f, 2.0f}, 44,
                                      Palette::White);
    // The card's element reaches the button through this field, which is why the function has
    // nothing to return.
    element.ProductButton = &buy;
}

Engine::SceneObject& BuildCard(Engine::SceneObject& parent) {
    Engine::SceneObject& card = ShopLook::CardFrame(parent, "CoinPackCard");
    auto& element = card.AddComponent<ShopElementByCoins>();
    Engine::SceneObject& icon = Build::Placed(card, "Icon", UI::Anchors::Top, {0.0f, ShopLook::CardIconTop},
                                              {ShopLook::CardIconSide, ShopLook::CardIconSide});
    element._iconLoader = &icon.AddComponent<UI::IconLoader>();
    // The box has the full height of three lines from the start, so the icon above and the button
    // below keep their places when a pack has fewer goods.
    Engine::SceneObject& goods = Build::Placed(card, "Goods", UI::Anchors::Top, {0.0f, GoodsTop},
                                               {GoodsLine.x, GoodsLine.y * MaxGoodsLines});
    Look::Stack<Engine::UI::VerticalLayoutGroup>(goods, 0.0f, Engine::UI::TextAnchor::UpperCenter);
    auto& list = goods.AddComponent<IAPByCoinsProductGoodsList>();
    // The lines are not built with the card. The list gets the address of the line's template, so
    // one card serves packs with different goods.
    list.CurrencyViewTemplate = GoodsLineAddress;
    element.ProductGoodsList = &list;
    BuildPriceButton(card, element);
    return card;
}

// An object of a card's size with nothing drawn on it, so it fills one cell of the grid and leaves
// a visible gap.
Engine::SceneObject& BuildSpace(Engine::SceneObject& parent) {
    return Build::Placed(parent, "Space", UI::Anchors::Top, {0.0f, 0.0f}, Card);
}

}  // namespace

void RegisterShopPrefabs(Engine::Prefabs& prefabs) {
    // This builder alone is wrapped in a lambda, as it takes a second argument. The registry is
    // captured by reference and so must still exist, at the same address, whenever the popup is
    // built.
    prefabs.Register("Popups/PopupShop", [&prefabs](Engine::SceneObject& parent) -> Engine::SceneObject& {
        return BuildPopupShop(parent, prefabs);
    });
    prefabs.Register(CategoryAddress, BuildCategory);
    prefabs.Register(CardAddress, BuildCard);
    // The spacer is shared: CardsCategory gives this address to every category it makes, so the
    // exchange category depends on this registration too.
    prefabs.Register(SpaceAddress, BuildSpace);
    prefabs.Register(GoodsLineAddress, BuildGoodsLine);
}

}  // namespace Tintora::Economy
