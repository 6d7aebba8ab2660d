/*
 * Builds the theme shop with its cells and purchase confirmation, and gives marked interface
 * objects their theme behaviours. Registration only stores builders; the objects are made when an
 * address is instantiated. The shop's list knows the cell by its address, while the confirmation
 * calls the same builder directly for its preview, so a change to the cell shows in both. A cell's
 * status views start hidden and are listed by status in its element. The confirmation is built
 * last, because it takes the coin counter and the close button made before it.
 */
#include "presentation/themes/build/ThemePrefabs.h"

#include <string>

#include "core/constants/EnumNames.h"
#include "economy/build/EconomyLook.h"
#include "economy/build/ShopLook.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/tabs/PagesScrollTabButton.h"
#include "presentation/themes/behaviours/TabButtonSetColorBySkin.h"
#include "presentation/themes/behaviours/ThemeKinds.h"
#include "presentation/themes/build/ThemeContent.h"
#include "presentation/themes/shop/SkinsShop.h"
#include "presentation/themes/shop/SkinsShopElement.h"
#include "presentation/themes/shop/ThemeShopViews.h"
#include "presentation/themes/shop/WantBuyPopup.h"
#include "ui/IconLoader.h"
#include "ui/ThemedParts.h"
#include "ui/UiBuild.h"
#include "ui/popups/PopupAnimation.h"
#include "ui/popups/PopupButtons.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupsManager.h"
#include "ui/text/LocalizedText.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Themes {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;
namespace Look = Economy::Look;
using Engine::TextAnchor;
using Engine::Vector2;

constexpr const char* CoinsCounterAddress = "Counters/Coins";
constexpr Vector2 ShopPanel{980.0f, 1500.0f};
constexpr float ListTop = 190.0f;
constexpr float ListBottom = 180.0f;
// The board buttons are 96 high, so they reach from 50 to 146 above the panel's bottom and stay
// under the 180 of ListBottom. Raise the two together.
constexpr float BoardButtonsBottom = 50.0f;
constexpr float CellGap = 24.0f;
constexpr Vector2 CellSize{900.0f, 200.0f};
constexpr float IconSide = 160.0f;
constexpr Vector2 StatusSize{250.0f, 88.0f};
constexpr Vector2 CounterSize{230.0f, 88.0f};
constexpr Vector2 WantBuyPanel{940.0f, 820.0f};
constexpr Vector2 BuyButton{420.0f, 110.0f};
constexpr int NameSize = 50;
constexpr int StatusTextSize = 38;
constexpr int LevelTextSize = 34;
constexpr Engine::Color ActiveBackground = Palette::Hex(0xF1ECFF);
constexpr Engine::Color Locked = Palette::Hex(0x9C98B0);

// Adds a behaviour and ties it to its slot. The group comes from the slot, so a part of the
// palette board follows the board's theme and the others the interface's. The behaviour is
// returned so that a caller can hand it on, as the shop cell does with its accent parts.
template <class TKind>
TKind& AddThemed(Engine::SceneObject& object, std::string_view slot) {
    auto& behaviour = object.AddComponent<TKind>();
    behaviour.id = std::string(slot);
    behaviour._groupID = GroupOfSlot(slot);
    behaviour._cachePreloadedAssets = true;
    return behaviour;
}

// The carrier's colour goes to the tab button among its parents, as the tab's default colour.
void DressTabColor(Engine::SceneObject& carrier, std::string_view slot) {
    // The colour behaviour is added before the search for the tab button, so a carrier without one
    // still has its slot's colour and lacks only the link to the tab.
    AddThemed<ThemeColorBehaviour>(carrier, slot);
    auto* button = carrier.GetComponentInParent<Lobby::PagesScrollTabButton>(true);
    if (!button) {
        Engine::Log::Error("ThemePrefabs: no tab button above the tab colour " + carrier.Name());
        return;
    }
    auto& tint = carrier.AddComponent<TabButtonSetColorBySkin>();
    // False makes this the tab's default colour and not the one of its focused state.
    tint._focusedColor = false;
    tint._button = button;
    // The focus element and header text are read from the button here, so they have to be set on
    // it before the carrier is dressed.
    tint._buttonFocus = button->_focusedElement;
    tint._buttonText = button->_tabHeaderText;
    tint._image = carrier.GetComponent<Engine::UI::Image>();
}

// Called through the hook that InstallThemedPartDresser sets, with the object, its slot and its
// kind. Colour, image and tab colour parts get a behaviour bound to the slot, whatever the slot
// is. Template parts are chosen by slot, and the palette cell is the only one with templates.
void DressThemedPart(Engine::SceneObject& object, std::string_view slot, UI::ThemedPartKind kind) {
    switch (kind) {
        case UI::ThemedPartKind::Color: AddThemed<ThemeColorBehaviour>(object, slot); return;
        case UI::ThemedPartKind::Image: AddThemed<ThemeImageBehaviour>(object, slot); return;
        case UI::ThemedPartKind::TabColor: DressTabColor(object, slot); return;
        case UI::ThemedPartKind::Template:
            if (slot == UI::ThemeSlots::PaletteCell) {
                // The palette gets a handler that picks an address, not a behaviour that
                // instantiates one, so no slot id is stored on it.
                DressPaletteTemplate(object);
                return;
            }
            // A template slot without a branch above is only logged: the object stays as it was
            // and the screen is still built. A new template slot needs its own branch.
            Engine::Log::Error("ThemePrefabs: no templates for the themed part " + std::string(slot) + " of " + object.Name());
            return;
    }
}

// A status pill at the cell's right: its colour, a translated caption, hidden until shown.
Engine::SceneObject& StatusPill(Engine::SceneObject& cell, std::string name, Engine::Color color, std::string key,
                                std::string_view english) {
    // The pill keeps 36 from the cell's right edge. The price pill has the same place and size, so
    // the statuses take turns in one spot and only one of these pills should be active at a time.
    Engine::SceneObject& pill = Build::Placed(cell, std::move(name), {1.0f, 0.5f}, {-36.0f, 0.0f}, StatusSize);
    Build::Sprite(pill, "button_primary", color);
    Engine::SceneObject& text = Build::Filling(pill, "Label", 8.0f);
    Build::FitOnOneLine(Build::LocalisedLabel(text, std::move(key), english, StatusTextSize, Palette::White,
                                              TextAnchor::MiddleCenter, true));
    pill.SetActive(false);
    return pill;
}

// The priced status: a coin and the price on a coral pill.
Engine::SceneObject& PricePill(Engine::SceneObject& cell, SkinsShopElement& element) {
    Engine::SceneObject& pill = Build::Placed(cell, "Price", {1.0f, 0.5f}, {-36.0f, 0.0f}, StatusSize);
    Build::Sprite(pill, "button_primary", Palette::Coral);
    // The coin covers 28 to 92 of the pill and the amount starts at 96 and ends at 226, inside the
    // pill's width of 250.
    Engine::SceneObject& icon = Build::Placed(pill, "Coin", {0.0f, 0.5f}, {28.0f, 2.0f}, {64.0f, 64.0f});
    Build::Sprite(icon, "coin", Palette::White);
    // The icon loader and the amount text are handed to the element, so the price can be filled in
    // after the cell is built; until then the amount is empty.
    element._iconLoaderCurrency = &icon.AddComponent<UI::IconLoader>();
    Engine::SceneObject& text = Build::Placed(pill, "Amount", {0.0f, 0.5f}, {96.0f, 2.0f}, {130.0f, 70.0f});
    auto& amount = text.AddComponent<UI::UniversalText>();
    amount.SetTextUI(&Build::Label(text, "", StatusTextSize + 4, Palette::White, TextAnchor::MiddleCenter, true));
    element._counterCurrency = &amount;
    pill.SetActive(false);
    return pill;
}

// Under the name, for a theme a progress step unlocks: the step that does.
Engine::SceneObject& LevelLabel(Engine::SceneObject& cell) {
    Engine::SceneObject& level = Build::Placed(cell, "Level", {0.0f, 0.5f}, {230.0f, -62.0f}, {360.0f, 48.0f});
    auto& text = level.AddComponent<UI::UniversalText>();
    Engine::UI::Text& label = Build::Label(level, "", LevelTextSize, Locked, TextAnchor::MiddleLeft, true);
    Build::FitOnOneLine(label);
    // The same label serves as the text's output, and the text is in turn given to the level
    // component, which makes the chain from the step to the drawn caption.
    text.SetTextUI(&label);
    level.AddComponent<SkinsShopElementLevel>()._label = &text;
    level.SetActive(false);
    return level;
}

// In place of the icon of a locked theme: a lock.
Engine::SceneObject& LockBadge(Engine::SceneObject& cell) {
    // The lock is half the icon's side and centred on it: the icon covers 40 to 200, the lock
    // starts at 40 + 160 / 4 = 80 and ends at 160.
    Engine::SceneObject& lock = Build::Placed(cell, "Lock", {0.0f, 0.5f}, {40.0f + IconSide * 0.25f, 0.0f}, {IconSide * 0.5f, IconSide * 0.5f});
    Build::Sprite(lock, "lock", Locked).SetPreserveAspect(true);
    lock.SetActive(false);
    return lock;
}

// Lists which views belong to which status, each with the cell background of that status. A status
// may have several entries, and a view may stand under several statuses. Entries of one status
// should name the same background, as the three of Locked do, so that their order does not matter.
void AddStatusObjects(Engine::SceneObject& cell, SkinsShopElement& element) {
    const auto add = [&element](SkinStatus status, Engine::SceneObject& view, Engine::Color background) {
        element._statusObjects.push_back({status, &view, background});
    };
    add(SkinStatus::Active, StatusPill(cell, "Active", Palette::Success, "ThemeActive", "In use"), ActiveBackground);
    add(SkinStatus::Unlocked, StatusPill(cell, "Use", Palette::Violet, "ThemeUse", "Use"), Palette::White);
    add(SkinStatus::LockedCurrency, PricePill(cell, element), Palette::White);
    // One pill serves both Locked and LockedVip, so it is built once and listed twice. The level
    // label and the lock belong to Locked alone, and a LockedVip cell has just the pill.
    Engine::SceneObject& locked = StatusPill(cell, "Locked", Locked, "ThemeLocked", "Locked");
    add(SkinStatus::Locked, locked, Palette::White);
    add(SkinStatus::Locked, LevelLabel(cell), Palette::White);
    add(SkinStatus::Locked, LockBadge(cell), Palette::White);
    add(SkinStatus::LockedVip, locked, Palette::White);
}

// A cell: the theme's icon, its name in the theme's accent colour over an accent stripe, and its
// status; the whole cell is its button.
Engine::SceneObject& BuildCell(Engine::SceneObject& parent) {
    Engine::SceneObject& cell = Build::Placed(parent, "ThemeCell", UI::Anchors::Top, {0.0f, 0.0f}, CellSize);
    // The background is a raycast target, which is what lets a tap anywhere on the cell reach its
    // button.
    auto& background = Build::Sprite(cell, "panel_rounded", Palette::White, true);
    cell.AddComponent<Engine::UI::Button>();
    auto& element = cell.AddComponent<SkinsShopElement>();
    element._backgroundImage = &background;
    Engine::SceneObject& stripe = Build::Placed(cell, "Accent", {0.0f, 0.5f}, {8.0f, 0.0f}, {10.0f, CellSize.y - 60.0f});
    Build::Sprite(stripe, "", Palette::Violet);
    Engine::SceneObject& icon = Build::Placed(cell, "Icon", {0.0f, 0.5f}, {40.0f, 0.0f}, {IconSide, IconSide});
    element._iconLoader = &icon.AddComponent<UI::IconLoader>();
    // The name starts 30 after the icon's end at 200 and runs to 590. The status pill begins at
    // 900 - 36 - 250 = 614, so 24 stay free between them.
    Engine::SceneObject& name = Build::Placed(cell, "Name", {0.0f, 0.5f}, {230.0f, 0.0f}, {360.0f, 90.0f});
    Build::FitOnOneLine(Build::LocalisedLabel(name, "", "", NameSize, Palette::Violet, TextAnchor::MiddleLeft, true));
    auto& label = name.AddComponent<SkinsShopElementName>();
    label._element = &element;
    // LocalisedLabel above has put the LocalizedText on this object, so it has to run before this
    // lookup. The label is built with no key or text, since the name depends on the theme the cell
    // gets.
    label._label = name.GetComponent<UI::LocalizedText>();
    // The name and the stripe share the accent slot, and the element keeps both behaviours so that
    // it can colour them for the cell's own theme instead of the active one.
    element._ovverideThemeElements.emplace_back(&AddThemed<ThemeColorBehaviour>(name, UI::ThemeSlots::AccentColor));
    element._ovverideThemeElements.emplace_back(&AddThemed<ThemeColorBehaviour>(stripe, UI::ThemeSlots::AccentColor));
    AddStatusObjects(cell, element);
    return cell;
}

// The coin counter of the popup, where the paying coins start.
Engine::SceneObject& AddCoinCounter(Engine::SceneObject& panel, Engine::Prefabs& prefabs) {
    Engine::SceneObject& slot = Build::Placed(panel, "CoinsCounter", {0.0f, 1.0f}, {36.0f, -36.0f}, CounterSize);
    // The counter is instantiated when the popup is built, not when it is registered, so its
    // prefab may be registered later than the theme prefabs. The slot is returned, not the counter
    // inside it.
    prefabs.Instantiate(CoinsCounterAddress, &slot);
    return slot;
}

// The confirmation's window animation: shown, and on "Hide" a short fade and shrink whose end
// hides the popup (DisableObject).
Engine::AnimatorController WantBuyController() {
    // The trigger and the hiding state share one name. That state lasts as long as the fade and
    // shrink tweens, so its end event comes when they are done; changing only one of the durations
    // would cut the animation off or leave a pause.
    return Engine::AnimatorBuilder()
        .Trigger(WantBuyPopup::HideTrigger)
        .DefaultState(WantBuyPopup::ShownState)
        .State(WantBuyPopup::ShownState, 1.0)
        .Looping()
        .State(WantBuyPopup::HideTrigger, UI::PopupHideSeconds)
        .EndEvent("DisableObject")
        .Transition(WantBuyPopup::ShownState, WantBuyPopup::HideTrigger)
        .WhenTrigger(WantBuyPopup::HideTrigger)
        .Build();
}

// Gives the confirmation its two looks, driven by the animator's states. The hooks hold plain
// pointers to the group and the panel, which sit on the overlay or under it, so the panel must not
// be destroyed while the overlay lives on.
void AttachWantBuyAnimation(Engine::SceneObject& overlay, Engine::SceneObject& panel, WantBuyPopup& popup) {
    auto& group = overlay.AddComponent<Engine::UI::CanvasGroup>();
    auto& animator = overlay.AddComponent<Engine::Animator>();
    // Unscaled here and in the tweens below, so the state and the motion keep the same pace when
    // game time is slowed or stopped.
    animator.SetUnscaledTime(true);
    Engine::UI::CanvasGroup* fading = &group;
    Engine::SceneObject* body = &panel;
    // Ends running tweens of both targets. Without it, a popup shown again during its hiding would
    // go on fading and shrinking after its look was reset.
    const auto stop = [fading, body] {
        if (auto* manager = Engine::Tweens::ManagerOf(*fading)) {
            manager->KillByTarget(*fading);
            manager->KillByTarget(*body);
        }
    };
    // Hiding leaves the group transparent, closed to taps and the panel shrunk, so all three are
    // put back here.
    animator.SetEnterHook(WantBuyPopup::ShownState, [fading, body, stop] {
        stop();
        fading->SetAlpha(1.0f);
        fading->SetBlocksRaycasts(true);
        body->GetTransform().scale = Engine::Vector3::One();
    });
    animator.SetEnterHook(WantBuyPopup::HideTrigger, [fading, body, stop] {
        stop();
        // Taps are let go at once, not at the end of the fade, so a second tap cannot press a
        // button of the leaving card.
        fading->SetBlocksRaycasts(false);
        Engine::Tweens::Fade(*fading, 0.0f, UI::PopupHideSeconds).SetEase(Engine::Ease::InQuad).SetUnscaledTime();
        Engine::Tweens::Scale(*body, {UI::PopupHideToScale, UI::PopupHideToScale, 1.0f}, UI::PopupHideSeconds)
            .SetEase(Engine::Ease::InQuad)
            .SetUnscaledTime();
    });
    animator.SetController(WantBuyController());
    popup.windowAnimator = &animator;
}

// The confirmation over the shop's panel: a dimmed screen, its card with the preview cell and the
// buy button, and the blocker of taps during the flight.
WantBuyPopup& BuildWantBuy(Engine::SceneObject& root, Engine::SceneObject& coins, Engine::SceneObject& backButton) {
    Engine::SceneObject& overlay = Build::Filling(root, "WantBuyPopup");
    // The dimming sprite is a raycast target, so taps beside the card stop here and do not reach
    // the shop behind it.
    Build::Sprite(overlay, "", Palette::Hex(0x2D2A3E, 0.45f), true);
    auto& popup = overlay.AddComponent<WantBuyPopup>();
    Engine::SceneObject& panel = Build::Placed(overlay, "Panel", UI::Anchors::Centre, {0.0f, 0.0f}, WantBuyPanel);
    Build::SoftShadow(panel, 46.0f, 14.0f, 0.3f);
    Build::Sprite(Build::Filling(panel, "Background"), "panel_rounded", Palette::White, true);
    // The background was added just above, so it is the panel's last child at this point. A child
    // added between the two lines would be marked in its place.
    UI::MarkThemed(*panel.Child(panel.ChildCount() - 1), UI::ThemeSlots::PanelSprite, UI::ThemedPartKind::Image);
    Build::Localised(Look::Title(panel, "Buy this theme?").GameObject(), "ThemeBuyTitle");
    Engine::UI::Button& close = Look::CloseCross(panel);
    // The listeners refer to the popup directly. It sits on the overlay and the buttons are below
    // it, so they go together.
    close.OnClick().AddListener([&popup] { popup.ClosePopup(); });
    Engine::SceneObject& preview = Build::Placed(panel, "Preview", UI::Anchors::Centre, {0.0f, 20.0f}, CellSize);
    Engine::SceneObject& cell = BuildCell(preview);
    // Only shown: it takes no taps.
    cell.GetComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    popup.skinsShopElement = cell.GetComponent<SkinsShopElement>();
    popup.coinsTransform = &popup.skinsShopElement->_iconLoader->GameObject();
    // The button has no caption of its own. The coin price at its centre is its text, which the
    // popup gets as textButton.
    Engine::UI::Button& buy = Build::PillButton(panel, "Buy", UI::Anchors::Bottom, {0.0f, 70.0f + BuyButton.y * 0.5f}, BuyButton,
                                                Palette::Coral, "");
    buy.OnClick().AddListener([&popup] { popup.OnClick(); });
    UI::UniversalText& price = Look::CoinPrice(buy.GameObject(), "Price", UI::Anchors::Centre, {0.0f, 2.0f}, Look::PriceSize,
                                               Palette::White);
    popup.textButton = &price;
    popup.coinsCounter = &coins;
    popup.backButton = &backButton;
    // The blocker is invisible but takes taps. It is added after the panel, so while active it
    // lies over the card's buttons, and it starts inactive to leave them usable.
    Engine::SceneObject& blocker = Build::Filling(overlay, "BlockerClick");
    Build::Sprite(blocker, "", Engine::Color::Clear(), true);
    blocker.SetActive(false);
    popup.blockerClick = &blocker;
    AttachWantBuyAnimation(overlay, panel, popup);
    // Switched off only once everything is attached, so opening the shop does not show the
    // confirmation.
    overlay.SetActive(false);
    return popup;
}

// Makes the popup's frame, its list of the interface group's themes, the board buttons and the
// confirmation. The coin slot and the close button are kept in variables because the confirmation
// needs both.
Engine::SceneObject& BuildThemeShop(Engine::SceneObject& parent, Engine::Prefabs& prefabs) {
    auto frame = Build::PopupFrame<PopupThemeShop>(parent, "PopupThemeShop", ShopPanel);
    Build::Localised(Look::Title(frame.panel, "Themes").GameObject(), "ThemeShopTitle");
    Engine::UI::Button& close = Look::CloseCross(frame.panel);
    Engine::SceneObject& coins = AddCoinCounter(frame.panel, prefabs);
    const Look::ScrollList list = Look::VerticalScrollList(frame.panel, "List", ListTop, ListBottom, CellGap);
    auto& shop = list.view.AddComponent<SkinsShop>();
    shop._contentContainer = &list.content;
    shop._contentItemTemplate = CellAddress;
    shop._skinsGroupID = InterfaceGroup;
    AddPaletteBoardButtons(frame.panel, BoardButtonsBottom);
    // Built on the root, not the panel, so that its dimming fills the whole popup. Coming after
    // the panel's content, it also lies above it.
    shop.wantBuyPopup = &BuildWantBuy(frame.root, coins, close.GameObject());
    return frame.root;
}

// The coin shop's theme category: one card with the themes' icon that opens the theme shop.
Engine::SceneObject& BuildCategory(Engine::SceneObject& parent) {
    const Economy::ShopLook::CategoryFrame frame = Economy::ShopLook::Category(parent, "ThemesCategory");
    frame.root.AddComponent<ThemeShopCategory>()._titleText = &frame.title;
    Engine::SceneObject& card = Economy::ShopLook::CardFrame(frame.grid, "ThemesCard");
    // The icon is placed by its middle: 40 of space plus half of its 180 puts the middle 130 below
    // the card's top.
    Engine::SceneObject& icon = Build::Placed(card, "Icon", UI::Anchors::Top, {0.0f, -40.0f - 90.0f}, {180.0f, 180.0f});
    Build::Sprite(icon, "theme_icon_meadow", Palette::White);
    Engine::UI::Button& open = Build::PillButton(card, "Open", UI::Anchors::Bottom, {0.0f, 30.0f + Economy::ShopLook::PriceButton.y * 0.5f},
                                                 Economy::ShopLook::PriceButton, Palette::Violet, "See all");
    Build::Localised(open.GameObject().GetComponentInChildren<Engine::UI::Text>(true)->GameObject(), "ThemeShopOpen");
    // The button only names the popup, whose prefab is registered below under the same enum value.
    open.GameObject().AddComponent<UI::ButtonOpenPopup>().PopupUniqueID = POPUP::PopupThemeShop;
    return frame.root;
}

}  // namespace

void InstallThemedPartDresser() { UI::SetThemedPartDresser(DressThemedPart); }

void RegisterThemePrefabs(Engine::Prefabs& prefabs) {
    // The dresser goes in first, so it is in place before any template registered here is built.
    InstallThemedPartDresser();
    RegisterThemeContentPrefabs(prefabs);
    prefabs.Register(CellAddress, BuildCell);
    prefabs.Register(CategoryAddress, BuildCategory);
    // The builder keeps a reference to the registry, because the shop instantiates its coin
    // counter from it; the registry must therefore outlive the builder.
    prefabs.Register(UI::PopupsManager::PopupsAddressPrefix + EnumToString(POPUP::PopupThemeShop),
                     [&prefabs](Engine::SceneObject& parent) -> Engine::SceneObject& { return BuildThemeShop(parent, prefabs); });
}

}  // namespace Tintora::Themes
