// The shop's categories beyond the coin packs, and their cards: coins for rewarded ads (a free
// gift that locks for half an hour, shared with the lobby's free coins button, and coins for
// watching an ad, shown while the game has ads), the quick trades (an exchange rate bought in one
// tap), the promos' banners, and a promo's button.

#include "core/constants/EnumNames.h"
#include "core/contracts/ICoinsService.h"
#include "core/services/ServiceLocator.h"
#include "economy/build/EconomyLook.h"
#include "economy/build/EconomyPrefabs.h"
#include "economy/build/ShopLook.h"
#include "economy/buyforcoins/ButtonBuyForCoins.h"
#include "economy/shop/ShopCategoryCoinsForAds.h"
#include "economy/shop/ShopCategoryPromo.h"
#include "economy/shop/ShopElementPromoButton.h"
#include "economy/shop/ShopExchangeElement.h"
#include "economy/views/ButtonCoinsForAddByTimer.h"
#include "economy/views/CoinsLabelScript.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/IconLoader.h"
#include "ui/UiBuild.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;
using Engine::Vector2;

// These addresses tie the builders below to the registry and to each other. ExchangeCardAddress is
// used twice, as the default card that BuildExchange names and as the key BuildExchangeCard is
// registered under, so both uses have to stay on one constant.
constexpr const char* CoinsForAdsAddress = "Shop/CoinsForAds";
constexpr const char* ExchangeAddress = "Shop/Exchange";
constexpr const char* ExchangeCardAddress = "ShopElement/Exchange";
constexpr const char* PromoAddress = "Shop/Promo";
constexpr const char* PromoButtonAddress = "ShopElement/PromoButton";

// The free gift: the coins of FreeCoinsID, then locked for FreeCoinsLockSeconds (the lobby's
// free coins button shares the lock). The ad: the coins of AdCoinsID.
constexpr const char* FreeCoinsID = "FreeCoins";
constexpr int FreeCoinsLockSeconds = 30 * 60;
constexpr const char* AdCoinsID = "CoinsByAds";
// The text key of the amount on both coin cards. The free gift passes it through CoinsLabelScript
// and the ad card through ButtonCoinsForAdd, so a change of the wording reaches both.
constexpr const char* CoinsAmountKey = "FreeCoinsAmount";

// Offsets are measured down from the card's top edge and leave no room to spare. The icon ends at
// 24 + 140 = 164, the title runs from 176 to 232, the amount from 236 to 306, and the pill starts
// at 430 - 20 - 96 = 314. A taller line has to be paid for by moving its neighbours.
constexpr float CardTitleTop = -176.0f;
constexpr float CardTitleHeight = 56.0f;
constexpr float CardAmountTop = -236.0f;
constexpr float CardAmountHeight = 70.0f;
constexpr int CardTitleSize = 34;
constexpr int CardAmountSize = 52;

// Only the empty square for the picture is made here. The caller decides what goes in: ButtonCard
// puts a fixed sprite inside it, BuildExchangeCard an IconLoader.
Engine::SceneObject& CardIcon(Engine::SceneObject& card) {
    return Build::Placed(card, "Icon", UI::Anchors::Top, {0.0f, ShopLook::CardIconTop},
                         {ShopLook::CardIconSide, ShopLook::CardIconSide});
}

// One centred line of text across the card, 280 - 20 = 260 wide, so 10 stay free on each side. It
// starts empty; the caller gives it a localisation key or hands it to the component that owns the
// text.
UI::UniversalText& CardLine(Engine::SceneObject& card, std::string name, float top, float height, int size,
                            Engine::Color color) {
    Engine::SceneObject& line =
        Build::Placed(card, std::move(name), UI::Anchors::Top, {0.0f, top}, {ShopLook::Card.x - 20.0f, height});
    Build::Label(line, "", size, color, Engine::TextAnchor::MiddleCenter, true);
    return line.AddComponent<UI::UniversalText>();
}

// An amount after a "+", the two meeting at the card's middle.
UI::UniversalText& ReceivedLine(Engine::SceneObject& card) {
    // Each half is 280 / 2 - 10 = 130 wide, so the two together fill the row's 260 exactly.
    const Engine::Vector2 half{ShopLook::Card.x / 2.0f - 10.0f, CardAmountHeight};
    Engine::SceneObject& row =
        Build::Placed(card, "Receive", UI::Anchors::Top, {0.0f, CardAmountTop}, {ShopLook::Card.x - 20.0f, half.y});
    Engine::SceneObject& plus = Build::Placed(row, "Plus", UI::Anchors::Centre, {0.0f, 0.0f}, half);
    // With the position left at zero, a pivot on the right edge puts this half wholly left of the
    // row's centre. The amount's pivot on its left edge does the opposite. Together with the right
    // and left alignment this keeps the plus against the first digit, however long the number is.
    plus.GetRectTransform().pivot = {1.0f, 0.5f};
    Build::Label(plus, "+", CardAmountSize, Palette::Violet, Engine::TextAnchor::MiddleRight, true);
    Engine::SceneObject& amount = Build::Placed(row, "Amount", UI::Anchors::Centre, {0.0f, 0.0f}, half);
    amount.GetRectTransform().pivot = {0.0f, 0.5f};
    Build::Label(amount, "", CardAmountSize, Palette::Violet, Engine::TextAnchor::MiddleLeft, true);
    return amount.AddComponent<UI::UniversalText>();
}

// The title's text comes from its key alone, so nothing has to keep a reference to it.
void CardTitle(Engine::SceneObject& card, const std::string& key) {
    UI::UniversalText& title = CardLine(card, "Title", CardTitleTop, CardTitleHeight, CardTitleSize, Palette::InkSoft);
    Build::Localised(title.GameObject(), key);
}

// A card that is one button as a whole, with a pill at its foot saying what a tap does.
Engine::UI::Button& ButtonCard(Engine::SceneObject& parent, std::string name, std::string_view sprite, Engine::Color pill,
                               Engine::SceneObject*& pillObject) {
    // The pill is returned through pillObject because the return value is already the button. It
    // is set on every path, so callers may start with a null pointer and dereference it right
    // after the call.
    Engine::SceneObject& card = Build::Placed(parent, std::move(name), UI::Anchors::Top, {0.0f, 0.0f}, ShopLook::Card);
    Engine::UI::Image& background = Build::Sprite(card, "panel_rounded", Palette::Groove, true);
    auto& button = card.AddComponent<Engine::UI::Button>();
    // The background of the whole card is the button's graphic. The pill further down is only a
    // sprite with a caption and has no button of its own.
    button.SetTargetGraphic(&background);
    Build::Sprite(Build::Filling(CardIcon(card), "Sprite"), sprite, Palette::White).SetPreserveAspect(true);
    pillObject = &Build::Placed(card, "Pill", UI::Anchors::Bottom, {0.0f, 20.0f}, ShopLook::PriceButton);
    Build::Sprite(*pillObject, "button_primary", pill);
    return button;
}

// The text fills the whole pill, so a second one made on the same pill lies exactly over the
// first. BuildFreeGiftCard relies on this to swap the caption for the count-down in place.
UI::UniversalText& PillText(Engine::SceneObject& pill, std::string name) {
    Engine::SceneObject& text = Build::Filling(pill, std::move(name));
    Build::Label(text, "", Look::BodySize, Palette::White, Engine::TextAnchor::MiddleCenter, true);
    return text.AddComponent<UI::UniversalText>();
}

// What a coin card's builder still has to wire up. The members are references to objects owned by
// the scene, so the struct is meant to be used right after MakeCoinsCard and not kept.
struct CoinsCard {
    Engine::UI::Button& button;
    Engine::SceneObject& pill;
    UI::UniversalText& amount;
    UI::UniversalText& action;
};

// A card paying coins: its icon, title and amount, and the pill with what a tap does.
CoinsCard MakeCoinsCard(Engine::SceneObject& grid, std::string name, std::string_view sprite, Engine::Color pillColor,
                        const std::string& titleKey, std::string_view action) {
    Engine::SceneObject* pill = nullptr;
    Engine::UI::Button& button = ButtonCard(grid, std::move(name), sprite, pillColor, pill);
    CardTitle(button.GameObject(), titleKey);
    UI::UniversalText& amount =
        CardLine(button.GameObject(), "Amount", CardAmountTop, CardAmountHeight, CardAmountSize, Palette::Violet);
    // The action word serves as both the caption object's name and its localisation key, so
    // "Collect" and "Watch" have to exist as text keys.
    UI::UniversalText& caption = PillText(*pill, std::string(action));
    Build::Localised(caption.GameObject(), std::string(action));
    return {button, *pill, amount, caption};
}

// Two components share this card: CoinsLabelScript has the amount line, ButtonCoinsForAddByTimer
// the tap, the lock and the count-down. Both get FreeCoinsID, and they must go on sharing one id
// for the amount shown to be the amount of the gift.
void BuildFreeGiftCard(Engine::SceneObject& grid) {
    const CoinsCard made = MakeCoinsCard(grid, "FreeGiftCard", "gift", Palette::Coral, "ShopFreeGift", "Collect");
    Engine::UI::Button& button = made.button;
    Engine::SceneObject& card = button.GameObject();
    UI::UniversalText& amount = made.amount;
    auto& label = amount.GameObject().AddComponent<CoinsLabelScript>();
    label._label = &amount;
    label._textID = CoinsAmountKey;
    label._coinsID = FreeCoinsID;
    label._hideIfNull = true;
    // The count-down lies over the "Collect" caption in the same pill, so only one of them can be
    // readable at a time. That is why both objects are handed to the timer component below, one as
    // the locked look and the other as the ready sign.
    UI::UniversalText& timer = PillText(made.pill, "Timer");
    auto& free = card.AddComponent<ButtonCoinsForAddByTimer>();
    free._coinsID = FreeCoinsID;
    free._timerLabel = &timer;
    free._freeReward = true;
    // The card keeps its place in the grid while it is locked, which leaves the count-down in
    // view.
    free._hideIfNotReady = false;
    free._lockButtonTime = FreeCoinsLockSeconds;
    free._lockStyleFree = &timer.GameObject();
    free._readySymbol = &made.action.GameObject();
    free._button = &button;
}

// Hides itself while the game has no rewarded ads.
void BuildAdCoinsCard(Engine::SceneObject& grid) {
    // Unlike the free gift, this card has no CoinsLabelScript: the amount line goes straight to
    // ButtonCoinsForAdd, along with the text key. The pill's caption stays as it was made.
    const CoinsCard made = MakeCoinsCard(grid, "AdCoinsCard", "play_triangle", Palette::Violet, "ShopWatchAd", "Watch");
    auto& ad = made.button.GameObject().AddComponent<ButtonCoinsForAdd>();
    ad._coinsID = AdCoinsID;
    ad._coinsLabel = &made.amount;
    ad._coinsLabelID = CoinsAmountKey;
}

Engine::SceneObject& BuildCoinsForAds(Engine::SceneObject& parent) {
    const ShopLook::CategoryFrame frame = ShopLook::Category(parent, "CoinsForAdsCategory");
    auto& category = frame.root.AddComponent<ShopCategoryCoinsForAds>();
    // The frame is a local, but its members are references, so these addresses are those of the
    // scene's own objects and outlive this function.
    category._titleText = &frame.title;
    category.ContentContainer = &frame.grid;
    // These two cards are built straight into the grid, with no address of their own, and the
    // order of the calls is their order in the grid: the gift first, then the ad.
    BuildFreeGiftCard(frame.grid);
    BuildAdCoinsCard(frame.grid);
    return frame.root;
}

Engine::SceneObject& BuildExchange(Engine::SceneObject& parent) {
    return ShopLook::CardsCategory(parent, "ExchangeCategory", ExchangeCardAddress);
}

// Short of coins: the popup that shows what is lacking and leads to more.
void ShowNeedCoins() {
    // Without a popups manager the tap on a card that is too dear simply does nothing. Forget lets
    // the popup run by itself, as the purchase callback has nothing to wait for.
    if (auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true)) {
        popups->ShowPopupAsync(POPUP::PopupNeedCoins, UI::PopupShow::STACK, std::string("Coins")).Forget();
    }
}

// An exchange rate's card: the received amount ("+1") under the icon, and a one-tap button priced with
// the given amount; buying gives the coin pack of the same id.
Engine::SceneObject& BuildExchangeCard(Engine::SceneObject& parent) {
    Engine::SceneObject& card = ShopLook::CardFrame(parent, "ExchangeCard");
    auto& element = card.AddComponent<ShopExchangeElement>();
    element._iconLoader = &CardIcon(card).AddComponent<UI::IconLoader>();
    element._titleText = &CardLine(card, "Title", CardTitleTop, CardTitleHeight, CardTitleSize, Palette::InkSoft);
    // The element takes a list of received amounts; this card has room for one line and so adds
    // one entry.
    element._toCurrencyTexts.emplace_back(ReceivedLine(card));
    Engine::UI::Button& button = Build::PillButton(card, "TradeButton", UI::Anchors::Bottom, {0.0f, 20.0f},
                                                   ShopLook::PriceButton, Palette::Violet, "");
    // The pill's first child is its own text label, made empty here. It is switched off because
    // the coin and price take its place.
    button.GameObject().Child(0)->SetActive(false);
    element._fromCurrencyText =
        &Look::CoinPrice(button.GameObject(), "Price", UI::Anchors::Centre, {0.0f, 2.0f}, 44, Palette::White);
    auto& buy = button.GameObject().AddComponent<ButtonBuyForCoins>();
    buy._place = EnumToString(PLACE::Shop);
    element._buyButton = &buy;
    // The handler keeps a Ref instead of the plain reference, so that it can test whether the
    // button is still there before reading from it.
    const Engine::Ref<ButtonBuyForCoins> bought = &buy;
    buy.DoOnSuccsessBuy.Subscribe([bought] {
        auto* coins = Core::ServiceLocator::Get<ICoinsService>(true);
        // The id is read at the moment of purchase and not when the card is built, since the
        // template is made before it has a product.
        if (coins && bought) coins->GiveProductGoods(bought->ProductID);
    });
    buy.DoIfNotEnoughtCoins.Subscribe(ShowNeedCoins);
    return card;
}

Engine::SceneObject& BuildPromo(Engine::SceneObject& parent) {
    const ShopLook::CategoryFrame frame = ShopLook::Category(parent, "PromoCategory");
    auto& category = frame.root.AddComponent<ShopCategoryPromo>();
    category._titleText = &frame.title;
    // The grid is left empty here; the category component receives it as the container for its
    // content.
    category.ContentContainer = &frame.grid;
    return frame.root;
}

Engine::SceneObject& BuildPromoButton(Engine::SceneObject& parent) {
    Engine::SceneObject* pill = nullptr;
    Engine::UI::Button& button = ButtonCard(parent, "PromoCard", "star_filled", Palette::Coral, pill);
    Build::Localised(PillText(*pill, "Open").GameObject(), "Open");
    // No field of this component is set here, so the icon and caption above are fixed parts of the
    // card's look.
    button.GameObject().AddComponent<ShopElementPromoButton>();
    return button.GameObject();
}

}  // namespace

// Each builder is handed over without being called. The exchange category refers to its card by
// address only, so leaving out one of the two registrations would break the pair.
void RegisterShopCategoryPrefabs(Engine::Prefabs& prefabs) {
    prefabs.Register(CoinsForAdsAddress, BuildCoinsForAds);
    prefabs.Register(ExchangeAddress, BuildExchange);
    prefabs.Register(ExchangeCardAddress, BuildExchangeCard);
    prefabs.Register(PromoAddress, BuildPromo);
    prefabs.Register(PromoButtonAddress, BuildPromoButton);
}

}  // namespace Tintora::Economy
