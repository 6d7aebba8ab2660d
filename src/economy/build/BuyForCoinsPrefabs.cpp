// The templates of the buy-for-coins popup and the not-enough-coins popup: the popup frame's
// white card with a bold title; the picture (or the pack's coins) on a rounded frame; the price
// as a coin and an amount; a coral buy button; a close cross.

#include "economy/build/EconomyLook.h"
#include "economy/build/EconomyPrefabs.h"
#include "economy/buyforcoins/PopupBuyForCoins.h"
#include "economy/buyforcoins/PopupNeedCoins.h"
#include "economy/buyforcoins/PopupNotEnoughCoins.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/IconLoader.h"
#include "ui/UiBuild.h"
#include "ui/popups/PopupButtons.h"
#include "ui/popups/PopupFrame.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;
using Engine::Vector2;

constexpr Vector2 BuyPanel{880.0f, 1140.0f};
// The picture's square starts 170 below the panel's top and ends at 810 of 1140, which leaves 330
// for the price and the buttons.
constexpr float PictureSide = 640.0f;
constexpr float PictureTop = -170.0f;
constexpr Vector2 BuyButton{520.0f, 132.0f};
constexpr float ButtonBottom = 60.0f;
// The row of small buttons starts 60 above the panel's bottom and is 132 high, so it ends at 192,
// 28 short of the price. A taller button or a higher ButtonBottom eats into that gap.
constexpr float PriceBottom = 220.0f;
constexpr Vector2 NotEnoughPanel{880.0f, 680.0f};
constexpr Vector2 HalfButton{360.0f, 132.0f};
// Half the distance between the centres of two side by side buttons: at 360 wide, their inner
// edges are 16 from the middle, a gap of 32, and their outer edges at 376 stay within the panel's
// half width of 440.
constexpr float HalfButtonOffset = 196.0f;

// The rounded frame the picture or the pack stands on.
Engine::SceneObject& Stage(Engine::SceneObject& panel, std::string name) {
    // Both stages get the same place and size and so overlap fully. The popup receives the root of
    // each, which lets it show one without the other.
    Engine::SceneObject& stage = Build::Placed(panel, std::move(name), UI::Anchors::Top, {0.0f, PictureTop},
                                               {PictureSide, PictureSide});
    Build::Sprite(stage, "panel_rounded", Palette::Groove);
    return stage;
}

// Leaves the picture without a texture and the title without text: the popup gets pointers to
// both, and to the loading mark, and has to fill and switch them itself.
void BuildPictureStage(Engine::SceneObject& panel, PopupBuyForCoins& popup) {
    Engine::SceneObject& stage = Stage(panel, "PatternBG");
    popup._patternBG = &stage;
    Engine::SceneObject& preview = Build::Filling(stage, "Pattern", 24.0f);
    auto& image = preview.AddComponent<Engine::UI::RawImage>();
    popup._pattern = &image;
    Engine::SceneObject& loading = Build::Placed(stage, "Loading", UI::Anchors::Centre, {0.0f, 0.0f}, {120.0f, 120.0f});
    Build::Sprite(loading, "placeholder_picture", Palette::InkSoft).SetPreserveAspect(true);
    popup._loadingVisual = &loading;
    Engine::SceneObject& title = Build::Placed(stage, "AlbumTitle", UI::Anchors::Bottom, {0.0f, 40.0f},
                                               {PictureSide - 60.0f, 80.0f});
    Build::Label(title, "", Look::BodySize, Palette::Ink, Engine::TextAnchor::MiddleCenter, true);
    // The popup is given the UniversalText, which sits on the same object as the label made just
    // before it.
    popup._albumTitle = &title.AddComponent<UI::UniversalText>();
}

// The coin picture is fixed here and the popup gets just the stage's root, so the picture does not
// vary with the pack.
void BuildPackStage(Engine::SceneObject& panel, PopupBuyForCoins& popup) {
    Engine::SceneObject& stage = Stage(panel, "ItemsBG");
    popup._itemsBG = &stage;
    Engine::SceneObject& coins = Build::Placed(stage, "Coins", UI::Anchors::Centre, {0.0f, 30.0f}, {320.0f, 320.0f});
    Build::Sprite(coins, "coin", Palette::White).SetPreserveAspect(true);
}

// The small buy and watch-ad buttons side by side, which Init keeps hidden.
void BuildTwoButtons(Engine::SceneObject& panel, PopupBuyForCoins& popup) {
    // As wide as the panel, so the buttons' offsets inside the group count from the panel's
    // middle.
    Engine::SceneObject& group = Build::Placed(panel, "TwoButtons", UI::Anchors::Bottom, {0.0f, ButtonBottom},
                                               {BuyPanel.x, BuyButton.y});
    // With the pivot at the bottom centre, the group's position is that of its lower edge, which
    // puts the small buttons at the same height as the big one.
    group.GetRectTransform().pivot = {0.5f, 0.0f};
    popup._twoButtons = &group;
    auto& buy = Look::Action(group, "BuySmall", {HalfButtonOffset, 0.0f}, HalfButton, Palette::Coral, "Buy");
    // The first child is taken to be the button's caption. A child put in front of it would
    // receive the translation instead.
    Build::Localised(*buy.GameObject().Child(0), "Buy");
    popup._buttonBuySmall = &buy;
    auto& ads = Look::Action(group, "WatchAd", {-HalfButtonOffset, 0.0f}, HalfButton, Palette::Violet, "Watch ad");
    Build::Localised(*ads.GameObject().Child(0), "WatchAd");
    popup._buttonAds = &ads;
    // The group covers the same strip as the big buy button, so it starts inactive.
    group.SetActive(false);
}

Engine::SceneObject& BuildBuyForCoins(Engine::SceneObject& parent) {
    auto frame = Build::PopupFrame<PopupBuyForCoins>(parent, "PopupBuyForCoins", BuyPanel);
    PopupBuyForCoins& popup = frame.popup;
    // Built empty; the popup writes the title through this pointer.
    popup._titleText = &Look::Title(frame.panel, "");
    BuildPictureStage(frame.panel, popup);
    BuildPackStage(frame.panel, popup);
    popup._costLabel = &Look::CoinPrice(frame.panel, "Price", UI::Anchors::Bottom, {0.0f, PriceBottom}, Look::PriceSize,
                                        Palette::Ink);
    auto& buy = Look::Action(frame.panel, "BuyButton", {0.0f, ButtonBottom}, BuyButton, Palette::Coral, "Buy");
    Build::Localised(*buy.GameObject().Child(0), "Buy");
    popup._buttonBuy = &buy;
    BuildTwoButtons(frame.panel, popup);
    Look::CloseCross(frame.panel);
    return frame.root;
}

// No localisation key is attached in this template. The popup gets pointers to the title, the
// description and the three captions instead, and the English words stand until it replaces them.
Engine::SceneObject& BuildNotEnoughCoins(Engine::SceneObject& parent) {
    auto frame = Build::PopupFrame<PopupNotEnoughCoins>(parent, "PopupNotEnoughCoins", NotEnoughPanel);
    PopupNotEnoughCoins& popup = frame.popup;
    popup._titleText = &Look::Title(frame.panel, "Not enough coins");
    Engine::SceneObject& coin = Build::Placed(frame.panel, "Coin", UI::Anchors::Top, {0.0f, -60.0f}, {150.0f, 150.0f});
    Build::Sprite(coin, "coin", Palette::White).SetPreserveAspect(true);
    popup._descriptionText =
        &Look::TextLine(frame.panel, "Description", -220.0f, 230.0f, "", Look::BodySize, Palette::InkSoft, false);
    auto& cancel = Look::Action(frame.panel, "CancelButton", {-HalfButtonOffset, ButtonBottom}, HalfButton,
                                Palette::Violet, "Cancel");
    auto& shop = Look::Action(frame.panel, "ShopButton", {HalfButtonOffset, ButtonBottom}, HalfButton, Palette::Coral,
                              "Go to shop");
    // Stands one row above the other two: its bottom is at 60 + 150 = 210, 18 above the top of the
    // 132 high buttons below.
    auto& ads = Look::Action(frame.panel, "WatchAdButton", {0.0f, ButtonBottom + 150.0f}, HalfButton, Palette::Success,
                             "Watch ad");
    // Hidden in the template; the popup holds the pointer it needs to show it.
    ads.GameObject().SetActive(false);
    // The buttons get no behaviour of their own here, the close cross included: the popup is
    // handed each of them to attach its handlers.
    popup._cancelButton = &cancel;
    popup._goToShopButton = &shop;
    popup._vievAdsButton = &ads;
    popup._buttonCancelText = &Look::ButtonLabel(cancel);
    popup._goToShopText = &Look::ButtonLabel(shop);
    popup._vievAdsText = &Look::ButtonLabel(ads);
    popup._closedButton = &Look::CloseCross(frame.panel);
    return frame.root;
}

// The lacking currency's icon, a word on where to get more, and the way to the shop.
Engine::SceneObject& BuildNeedCoins(Engine::SceneObject& parent) {
    auto frame = Build::PopupFrame<PopupNeedCoins>(parent, "PopupNeedCoins", NotEnoughPanel);
    PopupNeedCoins& popup = frame.popup;
    // Here the texts carry their own localisation keys, so the popup is handed no pointers to them
    // and needs just the icon loader and the shop button.
    Build::Localised(Look::Title(frame.panel, "Not enough coins").GameObject(), "NeedCoinsTitle");
    Engine::SceneObject& icon = Build::Placed(frame.panel, "Icon", UI::Anchors::Top, {0.0f, -170.0f}, {170.0f, 170.0f});
    // The loader starts without an icon, since which currency is lacking is known only when the
    // popup is used.
    popup._iconLoader = &icon.AddComponent<UI::IconLoader>();
    Build::Localised(Look::TextLine(frame.panel, "Description", -350.0f, 120.0f, "Get more in the shop.",
                                    Look::BodySize, Palette::InkSoft, false)
                         .GameObject(),
                     "NeedCoinsMessage");
    auto& cancel = Look::Action(frame.panel, "CancelButton", {-HalfButtonOffset, ButtonBottom}, HalfButton,
                                Palette::Violet, "Cancel");
    Build::Localised(*cancel.GameObject().Child(0), "Cancel");
    // Cancel closes through its own component, which is why the popup has no pointer to this
    // button.
    cancel.GameObject().AddComponent<UI::ButtonCloseCurrent>();
    auto& shop = Look::Action(frame.panel, "ShopButton", {HalfButtonOffset, ButtonBottom}, HalfButton, Palette::Coral,
                              "Go to shop");
    Build::Localised(*shop.GameObject().Child(0), "GoToShop");
    popup._goToShopButton = &shop;
    Look::CloseCross(frame.panel);
    return frame.root;
}

}  // namespace

void RegisterBuyForCoinsPrefabs(Engine::Prefabs& prefabs) {
    // These addresses are how the templates are asked for, so a change here has to be matched
    // wherever the popups are opened.
    prefabs.Register("Popups/PopupBuyForCoins", BuildBuyForCoins);
    prefabs.Register("Popups/PopupNotEnoughCoins", BuildNotEnoughCoins);
    prefabs.Register("Popups/PopupNeedCoins", BuildNeedCoins);
}

}  // namespace Tintora::Economy
