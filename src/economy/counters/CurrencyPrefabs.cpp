/*
 * Fills the prefab registry with builder functions, which make economy widgets under the parent
 * they are given and return the widget's root object. RegisterCurrencyPrefabs walks the constexpr
 * tables for icons, counters and start counters, and registers the remaining widgets under fixed
 * addresses. Builders that need table data are wrapped in lambdas holding a copy of it; the others
 * are registered as they are. A live widget is laid out as child objects first, then its component
 * is added and its public fields are pointed at those children, as a scene's settings would be.
 */
#include "economy/counters/CurrencyPrefabs.h"

#include <array>
#include <string_view>

#include "core/constants/EnumNames.h"
#include "core/contracts/ICurrencyManager.h"
#include "economy/coinpacks/ButtonCoinsPanel.h"
#include "economy/counters/CurrencyCountText.h"
#include "economy/counters/CurrencyCounter.h"
#include "economy/counters/UpdateCurrencyOnStart.h"
#include "economy/refill/CurrencyRefillTimer.h"
#include "economy/views/ButtonCoinsForAddByTimer.h"
#include "economy/views/CoinsLabelScript.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "ui/UiBuild.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {
namespace {

namespace Palette = UI::Palette;
namespace Build = UI::Build;

// The sprite view points at a string literal, so copies of it inside registered lambdas stay valid
// for the whole run.
struct CurrencyIcon {
    CURRENCY currency;
    std::string_view sprite;
};

// The currencies that show as icons, with the UI sprite of each.
constexpr std::array CurrencyIcons{
    CurrencyIcon{CURRENCY::Coins, "coin"},       CurrencyIcon{CURRENCY::Hint, "hint_bulb"},
    CurrencyIcon{CURRENCY::Fill, "paint_bucket"}, CurrencyIcon{CURRENCY::FillColor, "palette_swatch"},
    CurrencyIcon{CURRENCY::Bomb, "sparkle"},     CurrencyIcon{CURRENCY::Needle, "brush"},
    CurrencyIcon{CURRENCY::FreeWatch, "play_triangle"},
};

// The balance counters that screens show.
constexpr std::array CountedCurrencies{CURRENCY::Coins};

constexpr float CounterIconSide = 68.0f;
constexpr float CounterIconInset = 10.0f;
constexpr float CounterTextInset = 18.0f;
constexpr int CounterTextSize = 44;

// An icon fills the slot it is created in: a flight's icon holder or an icon loader's object.
Engine::SceneObject& BuildIcon(Engine::SceneObject& parent, CURRENCY currency, std::string_view sprite) {
    Engine::SceneObject& icon = Build::Filling(parent, "Icon" + EnumToString(currency));
    // The slot need not be square; keeping the aspect fits the sprite into it without stretching.
    Build::Sprite(icon, sprite, Palette::White).SetPreserveAspect(true);
    return icon;
}

// A white pill with the currency's icon at its left and its balance beside it, filling the slot.
Engine::SceneObject& BuildCounter(Engine::SceneObject& parent, CURRENCY currency, std::string_view sprite) {
    Engine::SceneObject& pill = Build::Filling(parent, "Counter" + EnumToString(currency));
    Build::SoftShadow(pill, 16.0f, 5.0f, 0.14f);
    // The coin counter takes taps, which open the coin shop.
    const bool opensTheShop = currency == CURRENCY::Coins;
    // The last argument is true where a button uses the image as its target, here and on the free
    // coins face; the hint refill's background leaves it at its default.
    Engine::UI::Image& background =
        Build::Sprite(Build::Filling(pill, "Background"), "tab_selected", Palette::White, opensTheShop);
    if (opensTheShop) {
        // Both components go on the pill itself, so a counter of another currency has neither and
        // only displays.
        pill.AddComponent<Engine::UI::Button>().SetTargetGraphic(&background);
        pill.AddComponent<ButtonCoinsPanel>();
    }
    Engine::SceneObject& icon = Build::Placed(pill, "Icon", {0.0f, 0.5f}, {CounterIconInset, 0.0f},
                                              {CounterIconSide, CounterIconSide});
    Build::Sprite(icon, sprite, Palette::White).SetPreserveAspect(true);
    Engine::SceneObject& text = Build::Filling(pill, "Count");
    // The text starts clear of the icon, at 10 + 68 + 8 = 86 from the pill's left edge, and ends
    // 18 before its right edge. A change of icon side or inset moves it along.
    Engine::UI::SetOffsetMin(text, {CounterIconInset + CounterIconSide + 8.0f, 0.0f});
    Engine::UI::SetOffsetMax(text, {-CounterTextInset, 0.0f});
    Build::Label(text, "0", CounterTextSize, Palette::Violet, Engine::TextAnchor::MiddleCenter, true);
    // The fields are filled after AddComponent has returned, so code that runs inside AddComponent
    // can't see them yet.
    auto& counter = pill.AddComponent<CurrencyCounter>();
    counter.currentCurrency = currency;
    // UniversalText goes on the same object as the label built above, and the counter writes its
    // number through it.
    counter.currencyCountText = &text.AddComponent<UI::UniversalText>();
    counter.iconRectTransform = &icon;
    return pill;
}

// The free coins button: a round gift button paying the coins of FreeCoinsID, locked for
// FreeCoinsLockSeconds after each use; while locked its count-down shows under it in place of
// the amount.
constexpr const char* FreeCoinsID = "FreeCoins";
// 30 * 60 = 1800 seconds, half an hour.
constexpr int FreeCoinsLockSeconds = 30 * 60;
// Used twice: the face's bottom edge is raised by this height and the caption's top edge is set to
// it, so the two meet without overlapping.
constexpr float FreeCoinsCaptionHeight = 36.0f;
constexpr int FreeCoinsCaptionSize = 28;

// The root holds two parts, the face with the button and the caption below it. The button and its
// timer component sit on the face, so the caption can change without touching them.
Engine::SceneObject& BuildFreeCoinsButton(Engine::SceneObject& parent) {
    Engine::SceneObject& root = Build::Filling(parent, "FreeCoinsButton");
    Engine::SceneObject& face = Build::Filling(root, "Face");
    Engine::UI::SetOffsetMin(face, {0.0f, FreeCoinsCaptionHeight});
    Build::SoftShadow(face, 14.0f, 5.0f, 0.14f);
    Engine::UI::Image& background = Build::Sprite(Build::Filling(face, "Background"), "button_round", Palette::Coral, true);
    auto& button = face.AddComponent<Engine::UI::Button>();
    button.SetTargetGraphic(&background);
    Engine::SceneObject& icon = Build::Filling(face, "Icon", 16.0f);
    Build::Sprite(icon, "gift", Palette::White).SetPreserveAspect(true);

    // The caption under the face: the amount while the button is ready, the count-down while locked.
    Engine::SceneObject& caption = Build::Filling(root, "Caption");
    // Pins the caption to the root's bottom edge. The offsets below are measured from the anchors,
    // so this has to be settled first: a top offset of 36 then gives a strip 36 high, and the side
    // offsets make it 30 wider than the root on either side.
    caption.GetRectTransform().anchorMax.y = 0.0f;
    Engine::UI::SetOffsetMin(caption, {-30.0f, 0.0f});
    Engine::UI::SetOffsetMax(caption, {30.0f, FreeCoinsCaptionHeight});
    Engine::SceneObject& amount = Build::Filling(caption, "Amount");
    Build::Label(amount, "", FreeCoinsCaptionSize, Palette::Violet, Engine::TextAnchor::MiddleCenter, true);
    Engine::SceneObject& timer = Build::Filling(caption, "Timer");
    Build::Label(timer, "", FreeCoinsCaptionSize, Palette::InkSoft, Engine::TextAnchor::MiddleCenter, true);

    // The label and the button component below both get FreeCoinsID; they must keep the same id,
    // or the caption would show the amount of another reward.
    auto& label = amount.AddComponent<CoinsLabelScript>();
    label._label = &amount.AddComponent<UI::UniversalText>();
    label._textID = "FreeCoinsAmount";
    label._coinsID = FreeCoinsID;
    label._hideIfNull = true;

    auto& free = face.AddComponent<ButtonCoinsForAddByTimer>();
    free._coinsID = FreeCoinsID;
    free._timerLabel = &timer.AddComponent<UI::UniversalText>();
    free._freeReward = true;
    // The button stays in place while locked; only the caption changes.
    free._hideIfNotReady = false;
    free._lockButtonTime = FreeCoinsLockSeconds;
    // The count-down and the amount fill the same caption rect, so they are handed over as the
    // locked and the ready look, to be shown in turn and not together.
    free._lockStyleFree = &timer;
    free._readySymbol = &amount;
    free._button = &button;
    return root;
}

// Under the hint button: the time to the next hint while hints refill, nothing while full.
Engine::SceneObject& BuildHintRefill(Engine::SceneObject& parent) {
    // The refill component sits on the root and not on the pill it shows and hides, so hiding the
    // pill leaves the component's own object active.
    Engine::SceneObject& root = Build::Filling(parent, "HintRefill");
    Engine::SceneObject& pill = Build::Filling(root, "Timer");
    Build::SoftShadow(pill, 12.0f, 4.0f, 0.16f);
    Build::Sprite(Build::Filling(pill, "Background"), "tab_selected", Palette::White);
    Engine::SceneObject& text = Build::Filling(pill, "Text");
    Engine::UI::SetOffsetMin(text, {10.0f, 0.0f});
    Engine::UI::SetOffsetMax(text, {-10.0f, 0.0f});
    // The prefix is localized, so the text's length varies with the language; it is fitted to one
    // line to stay inside the pill.
    Build::FitOnOneLine(Build::Label(text, "", 24, Palette::Violet, Engine::TextAnchor::MiddleCenter, true));
    auto& refill = root.AddComponent<CurrencyRefillTimer>();
    refill._currency = CURRENCY::Hint;
    refill._timerObject = &pill;
    refill._timerText = &text.AddComponent<UI::UniversalText>();
    refill._timerPrefixLocalizationKey = "RefillIn";
    return root;
}

// A round badge with the balance of the booster's currency, filling its slot at the corner of
// the booster's button.
constexpr int BoosterCountTextSize = 26;

// No currency is set on CurrencyCountText here, which lets one template serve different boosters.
Engine::SceneObject& BuildBoosterCount(Engine::SceneObject& parent) {
    Engine::SceneObject& badge = Build::Filling(parent, "BoosterCount");
    Build::Sprite(badge, "button_round", Palette::Coral);
    Engine::SceneObject& text = Build::Filling(badge, "Count");
    Build::Label(text, "", BoosterCountTextSize, Palette::White, Engine::TextAnchor::MiddleCenter, true);
    text.AddComponent<CurrencyCountText>();
    return badge;
}

// One counter of screen openings: what to count and when to count it again.
struct StartCounter {
    CURRENCY currency;
    // Counts again each time its screen shows, not only when the screen is made.
    bool onEveryShow;
};

// LobbyOpen goes up at the first start and on later enables of the same object; LevelOpen goes up
// once for each object made, so enabling that object again adds nothing.
constexpr std::array StartCounters{StartCounter{CURRENCY::LobbyOpen, true}, StartCounter{CURRENCY::LevelOpen, false}};

// A bare child without an image, there only to carry the component. _valueAdd keeps its default,
// so an update adds 1.
Engine::SceneObject& BuildStartCounter(Engine::SceneObject& parent, StartCounter counter) {
    const std::string name = EnumToString(counter.currency);
    Engine::SceneObject& object = parent.CreateChild(name + "Counter");
    auto& update = object.AddComponent<UpdateCurrencyOnStart>();
    // UpdateCurrencyOnStart matches this text exactly against the member names, so it has to come
    // from EnumToString and not be typed by hand.
    update._currency = name;
    update._updateOnEnbable = counter.onEveryShow;
    return object;
}

}  // namespace

// Call this once the registry exists and before a screen loads any of these addresses.
void RegisterCurrencyPrefabs(Engine::Prefabs& prefabs) {
    for (const CurrencyIcon& entry : CurrencyIcons) {
        const std::string name = EnumToString(entry.currency);
        // The entry is copied because the builder runs when the prefab is made, after this loop
        // has ended.
        const auto build = [entry](Engine::SceneObject& parent) -> Engine::SceneObject& {
            return BuildIcon(parent, entry.currency, entry.sprite);
        };
        // One builder serves the small and the big address: the icon fills its slot, so the slot
        // decides the size.
        prefabs.Register(ICurrencyManager::IconAddressPrefix + name, build);
        prefabs.Register(ICurrencyManager::BigIconAddressPrefix + name, build);
    }
    for (const CURRENCY currency : CountedCurrencies) {
        // A counted currency that has no entry in CurrencyIcons still gets its counter, with an
        // empty sprite name, and end() is not dereferenced.
        const auto icon = std::ranges::find(CurrencyIcons, currency, &CurrencyIcon::currency);
        const std::string_view sprite = icon == CurrencyIcons.end() ? std::string_view() : icon->sprite;
        // For Coins the address is "Counters/Coins" and the sprite "coin".
        prefabs.Register(CounterAddressPrefix + EnumToString(currency),
                         [currency, sprite](Engine::SceneObject& parent) -> Engine::SceneObject& {
                             return BuildCounter(parent, currency, sprite);
                         });
    }
    prefabs.Register(FreeCoinsButtonAddress, BuildFreeCoinsButton);
    prefabs.Register(HintRefillAddress, BuildHintRefill);
    prefabs.Register(BoosterCountAddress, BuildBoosterCount);
    for (const StartCounter& counter : StartCounters) {
        // Gives addresses such as "Counters/OnStart/LobbyOpen".
        prefabs.Register(StartCounterAddressPrefix + EnumToString(counter.currency),
                         [counter](Engine::SceneObject& parent) -> Engine::SceneObject& {
                             return BuildStartCounter(parent, counter);
                         });
    }
    // The flight templates are registered from here, so callers need just this one function.
    RegisterCurrencyFlyPrefabs(prefabs);
}

}  // namespace Tintora::Economy
