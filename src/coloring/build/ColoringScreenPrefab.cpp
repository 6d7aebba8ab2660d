// The colouring screen: the play field (its own camera's world, behind the screen's transparent
// background, which hands the presses and drags that reach it to the camera controller), a top
// row with the back button, the progress in percent, the zoom button and the hint booster, the
// hint plate under it, the praise message, the palette strip along the bottom and the
// progress-reward bar above it (and, in a build with the debug tools, their buttons above it). Over it all, the economy's currency flights, whose coins end at
// the coin counter and hints at the hint button.

#include <optional>
#include <string>
#include <vector>

#include "coloring/ColoringControllerByNumbers.h"
#include "coloring/boosters/BoosterButtonSetup.h"
#include "coloring/boosters/BoosterController.h"
#include "coloring/boosters/BoosterType.h"
#include "coloring/boosters/GameFieldBoosterButton.h"
#include "coloring/build/ColoringBuildParts.h"
#include "coloring/build/ColoringLook.h"
#include "coloring/build/ColoringPrefabs.h"
#include "coloring/build/FieldBindings.h"
#include "coloring/camera/CameraController.h"
#include "coloring/camera/CameraControllerEventsZone.h"
#include "coloring/effects/GameFieldUIEffectsHandler.h"
#include "coloring/effects/UIEffects.h"
#include "coloring/fieldui/GameFieldUIController.h"
#include "coloring/fieldui/ProgressPercentLabel.h"
#include "coloring/hint/HintViewHandlers.h"
#include "coloring/palette/PalletNumbersViewNumbers.h"
#include "coloring/placements/ContentProgressPlacementsTracker.h"
#include "coloring/saver/LevelSaveHandler.h"
#include "coloring/screen/ColoringScreen.h"
#include "coloring/screen/FieldCameraFit.h"
#include "coloring/zoom/ZoomButtons.h"
#include "core/constants/EnumNames.h"
#include "core/contracts/IAdsManager.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "ui/IconLoader.h"
#include "ui/layout/LayoutContainers.h"
#include "ui/layout/OptionalTemplate.h"
#include "ui/screens/ScreenButtons.h"
#include "ui/ThemedParts.h"
#include "ui/screens/ScreenService.h"
#include "ui/screens/ScreensLayer.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Coloring {
namespace {

namespace Palette = UI::Palette;
namespace Build = UI::Build;
using Engine::TextAnchor;

constexpr float EdgeMargin = 36.0f;
constexpr float HalfwayProgress = 0.5f;
constexpr float ButtonGap = 24.0f;
constexpr Engine::Vector2 PercentPillSize{230.0f, 100.0f};
constexpr Engine::Vector2 CoinsCounterSize{200.0f, 88.0f};
// The economy's coin counter, loaded by address into the top panel's slot.
constexpr const char* CoinsCounterAddress = "Counters/Coins";
// Under the hint button: the economy's count-down to the next hint.
constexpr const char* HintRefillAddress = "Counters/HintRefill";
constexpr Engine::Vector2 HintRefillSize{230.0f, 46.0f};
// At the hint button's top right corner: the economy's count of hints.
constexpr const char* BoosterCountAddress = "Counters/BoosterCount";
constexpr Engine::Vector2 BoosterCountSize{52.0f, 52.0f};
constexpr Engine::Vector2 BoosterCountOffset{-6.0f, -6.0f};
// The economy's reward flights over the screen, and its count of pictures opened.
constexpr const char* CurrencyFlyAddress = "Flights/CurrencyFly";
constexpr const char* LevelOpenCounterAddress = "Counters/OnStart/LevelOpen";
// At the same corner: the economy's shop part (a get-more mark while no hint is left, the way to
// the shop).
constexpr const char* HintShopAddress = "Boosters/Shop/Hint";
// At the top left corner: the ads' badge that offers a hint for a rewarded ad.
constexpr const char* HintAdsAddress = "Boosters/Ads/Hint";
// The ads' banner of the colouring screen, shown while the screen is.
constexpr const char* BannerPlacerAddress = "Ads/BannerPlacer/Coloring";
constexpr Engine::Vector2 HintPlateSize{920.0f, 120.0f};
// Above the palette: the economy's progress-reward bar, made by address in its slot.
constexpr const char* ProgressRewardBarAddress = "ProgressRewards/Bar";
// The reward bubbles that float over the field.
constexpr const char* RewardBubblesAddress = "Ads/RewardBubbles/Coloring";
constexpr Engine::Vector2 ProgressRewardBarSize{1000.0f, 176.0f};
constexpr float ProgressRewardBarGap = 20.0f;
constexpr Engine::Vector2 MessageSize{1000.0f, 220.0f};
constexpr float MessageY = 260.0f;
constexpr double MessageSeconds = 1.0;
constexpr float PaletteShadowAlpha = 0.12f;
constexpr Engine::Vector2 DebugButtonsSize{240.0f, 200.0f};

constexpr Engine::Vector2 Left{0.0f, 0.5f};
constexpr Engine::Vector2 Right{1.0f, 0.5f};

struct Screen {
    ColoringScreen& screen;
    GameFieldUIController& ui;
    Engine::SceneObject& safeArea;
    Engine::Prefabs& prefabs;
    // The end points of reward flights; none without the economy's flights.
    Booster::ICurrencyFlyTargets* flyTargets;
    std::vector<Engine::Ref<GameFieldUIElement>> elements;
};

void Register(Screen& parts, GameFieldUIElement& element, std::optional<BaseElement> role = std::nullopt) {
    parts.elements.emplace_back(element);
    if (role) parts.ui._baseElements.push_back({*role, element.GameObject().Name()});
}

void AddPercent(Engine::SceneObject& panel, ColoringScreen& screen) {
    Engine::SceneObject& pill = Build::Placed(panel, "Percent", UI::Anchors::Centre, {0.0f, 0.0f}, PercentPillSize);
    Build::SoftShadow(pill, 18.0f, 6.0f, 0.14f);
    Build::Sprite(Build::Filling(pill, "Background"), "tab_selected", Palette::White);
    Engine::SceneObject& text = Build::Filling(pill, "Label");
    Build::Label(text, "0%", 52, Palette::Violet, TextAnchor::MiddleCenter, true);
    auto& label = text.AddComponent<ProgressPercentLabel>();
    label._label = &text.AddComponent<UI::UniversalText>();
    label._localizationID = "ColoringPercent";
    auto& follows = pill.AddComponent<PercentLabelFollowsPicture>();
    follows._label = &label;
    follows._screen = &screen;
}

void AddZoomButton(Engine::SceneObject& panel, float x) {
    Engine::UI::Button& button =
        Look::RoundIconButton(panel, "ZoomButton", Right, {x, 0.0f}, Look::RoundButtonSide, Palette::White, "");
    Engine::SceneObject& object = button.GameObject();
    auto& zoom = object.AddComponent<ZoomOutButton>();
    zoom.IsHideOnMaxZoom = false;
    zoom.IsUseMinMaxZoom = true;
    // The icon says what a click does: out to the whole picture, or back in.
    zoom.MaxZoomObj = &Look::Icon(object, "ZoomOut", "zoom_out", Look::RoundButtonSide * 0.24f, Palette::Violet);
    zoom.MinZoomObj = &Look::Icon(object, "ZoomIn", "zoom_in", Look::RoundButtonSide * 0.24f, Palette::Violet);
}

// A slot at the booster button's top right corner for a part the economy makes.
Engine::SceneObject& CornerSlot(Engine::SceneObject& button, std::string name) {
    return Build::Placed(button, std::move(name), {1.0f, 1.0f}, BoosterCountOffset, BoosterCountSize);
}

// The count of the booster's currency, when the economy makes one.
Booster::ICurrencyCountLabel* AddBoosterCount(Engine::SceneObject& slot, Engine::Prefabs& prefabs) {
    Engine::SceneObject* badge = UI::OptionalTemplate(prefabs, BoosterCountAddress, slot);
    return badge ? badge->GetComponentInChildren<Booster::ICurrencyCountLabel>(true) : nullptr;
}

// The economy's shop part, when it makes one: it shows the count only while some of the booster
// is left and a get-more mark in its place while none is, and takes the button's taps, which
// then buy the booster for coins or lead to the shop.
Booster::IShopBoosterButton* AddBoosterShop(Engine::SceneObject& slot, Engine::SceneObject& count,
                                            Engine::Prefabs& prefabs) {
    Engine::SceneObject* part = UI::OptionalTemplate(prefabs, HintShopAddress, slot);
    auto* shop = part ? part->GetComponentInChildren<Booster::IShopBoosterButton>(true) : nullptr;
    if (shop) shop->SetCountObject(&count);
    return shop;
}

void AddHintButton(Screen& parts, Engine::SceneObject& panel, Booster::HintBooster& hint) {
    Engine::UI::Button& button = Look::RoundIconButton(panel, "HintButton", Right, {-EdgeMargin, 0.0f},
                                                       Look::RoundButtonSide, Palette::White, "hint_bulb");
    Engine::SceneObject& object = button.GameObject();
    auto& booster = object.AddComponent<Booster::NativeUIBoosterButton>();
    object.AddComponent<BoosterButtonClick>()._boosterButton = &booster;
    hint._boosterButton = &object;
    // The switcher points the button, its count, its shop part and the hints' reward flights at
    // the booster.
    auto& switcher = object.AddComponent<Booster::BoosterButtonChangeBoosterScript>();
    switcher._boosterButton = &booster;
    Engine::SceneObject& count = CornerSlot(object, "BoosterCount");
    switcher._boosterCurrencyCountLabel = AddBoosterCount(count, parts.prefabs);
    switcher._shopButton = AddBoosterShop(CornerSlot(object, "BoosterShop"), count, parts.prefabs);
    Engine::SceneObject& adsSlot = Build::Placed(object, "BoosterAds", {0.0f, 1.0f}, {-BoosterCountOffset.x, BoosterCountOffset.y},
                                                 BoosterCountSize);
    Engine::SceneObject* ads = UI::OptionalTemplate(parts.prefabs, HintAdsAddress, adsSlot);
    switcher._adsButtonBooster = ads ? ads->GetComponentInChildren<Booster::IAdsBoosterButton>(true) : nullptr;
    switcher._currencyFly = parts.flyTargets;
    switcher.ChangeBoosterInButton(hint.GameObject().Name(), hint.Currency(), nullptr, PLACE::BoosterHint);
    // Pulled in from the screen's edge so that it stays on the screen under the edge's button.
    Engine::SceneObject& refill = Build::Placed(object, "HintRefill", {0.5f, 0.0f},
                                                {-(HintRefillSize.x - Look::RoundButtonSide) * 0.5f, -HintRefillSize.y * 0.7f},
                                                HintRefillSize);
    refill.AddComponent<UI::IconLoader>().LoadAsync(HintRefillAddress);
}

Engine::SceneObject& AddTopPanel(Screen& parts, Booster::HintBooster& hint) {
    Engine::SceneObject& panel = Look::TopBand(parts.safeArea, "TopPanel", Look::TopPanelHeight);
    auto& element = panel.AddComponent<GameFieldPanel>();
    element._elementBody = &panel;
    Engine::UI::Button& back = Look::RoundIconButton(panel, "BackButton", Left, {EdgeMargin, 0.0f},
                                                     Look::RoundButtonSide, Palette::White, "back_arrow", Palette::Violet);
    back.GameObject().AddComponent<UI::ButtonCloseCurrentScreen>();
    Engine::SceneObject& coins = Build::Placed(panel, "CoinsCounter", Left,
                                               {EdgeMargin + Look::RoundButtonSide + ButtonGap, 0.0f}, CoinsCounterSize);
    coins.AddComponent<UI::IconLoader>().LoadAsync(CoinsCounterAddress);
    if (parts.flyTargets) parts.flyTargets->AddTarget(CURRENCY::Coins, coins);
    AddPercent(panel, parts.screen);
    AddZoomButton(panel, -EdgeMargin - Look::RoundButtonSide - ButtonGap);
    AddHintButton(parts, panel, hint);
    Register(parts, element, BaseElement::TopPanel);
    return panel;
}

void AddHintPlate(Screen& parts) {
    Engine::SceneObject& plate = Build::Placed(parts.safeArea, "HintView", UI::Anchors::Top,
                                               {0.0f, -Look::TopPanelHeight - 12.0f}, HintPlateSize);
    Build::SoftShadow(plate, 18.0f, 6.0f, 0.14f);
    Build::Sprite(Build::Filling(plate, "Background"), "panel_rounded", Palette::White);
    auto& hint = plate.AddComponent<HintViewHandler>();
    Engine::SceneObject& icon = Build::Placed(plate, "Icon", Left, {24.0f, 0.0f}, {84.0f, 84.0f});
    hint._hintIcon = &Build::Sprite(icon, "", Palette::White);
    hint._hintIcon->SetPreserveAspect(true);
    Engine::SceneObject& text = Build::Filling(plate, "Text");
    Engine::UI::SetOffsetMin(text, {124.0f, 0.0f});
    Engine::UI::SetOffsetMax(text, {-24.0f, 0.0f});
    Build::Label(text, "", 40, Palette::Ink, TextAnchor::MiddleLeft);
    hint._hintText = &text.AddComponent<UI::UniversalText>();
    hint._visible = false;
    hint._elementBody = &plate;
    plate.SetActive(false);
    Register(parts, hint, BaseElement::Hint);
}

Engine::SceneObject& AddProgressRewardBar(Screen& parts) {
    Engine::SceneObject& slot =
        Build::Placed(parts.safeArea, "ProgressRewardBar", UI::Anchors::Bottom,
                      {0.0f, Look::PaletteHeight + ProgressRewardBarGap}, ProgressRewardBarSize);
    UI::OptionalTemplate(parts.prefabs, ProgressRewardBarAddress, slot);
    return slot;
}

// The debug tools' buttons, in a build that has them: clear of the palette and the reward bar.
void AddDebugButtonsWhenBuilt(Screen& parts) {
    if (!parts.prefabs.IsRegistered(DebugButtonsAddress)) return;
    const float bottom = Look::PaletteHeight + 2.0f * ProgressRewardBarGap + ProgressRewardBarSize.y;
    Engine::SceneObject& slot = Build::Placed(parts.safeArea, "DebugButtons", {0.0f, 0.0f},
                                              {EdgeMargin, bottom}, DebugButtonsSize);
    UI::OptionalTemplate(parts.prefabs, DebugButtonsAddress, slot);
}

GameFieldUIEffectsHandler& AddMessage(Screen& parts) {
    Engine::SceneObject& message = Build::Placed(parts.safeArea, ColoringScreen::MessageEffectAwasome,
                                                 UI::Anchors::Centre, {0.0f, MessageY}, MessageSize);
    auto& group = message.AddComponent<Engine::UI::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    Engine::SceneObject& text = Build::Filling(message, "Text");
    Build::Label(text, "Awesome!", 120, Palette::Coral, TextAnchor::MiddleCenter, true);
    Build::Localised(text, "MessageAwesome");
    auto& effect = message.AddComponent<MessageEffectScript>();
    auto& animator = message.AddComponent<Engine::Animator>();
    effect._anim = &animator;
    effect._elementBody = &message;
    effect._visible = false;
    Look::AttachMessageAnimation(animator, group, effect, MessageSeconds);
    message.SetActive(false);
    Register(parts, effect);

    auto& effects = parts.screen.GameObject().AddComponent<GameFieldUIEffectsHandler>();
    effects.EffectTemplates.emplace_back(message);
    return effects;
}

Engine::SceneObject& AddPalette(Screen& parts) {
    Engine::SceneObject& panel = Look::BottomBand(parts.safeArea, "BottomPanel", Look::PaletteHeight);
    Build::SoftShadow(panel, 30.0f, -6.0f, PaletteShadowAlpha);
    Engine::SceneObject& background = Build::Filling(panel, "Background");
    Build::Sprite(background, "", Palette::White, true);
    UI::MarkThemed(background, UI::ThemeSlots::BarColor, UI::ThemedPartKind::Color);
    Engine::SceneObject& board = Build::Filling(panel, "Board");
    Build::Sprite(board, "", Engine::Color::Clear(), false);
    UI::MarkThemed(board, UI::ThemeSlots::PaletteBoard, UI::ThemedPartKind::Color);
    auto& element = panel.AddComponent<GameFieldPanel>();
    element._elementBody = &panel;
    Register(parts, element, BaseElement::BottomPanel);
    Engine::SceneObject& strip = Build::Filling(panel, "Pallet");
    PalletNumbersViewNumbers& palette = BuildPaletteStrip(strip);
    Register(parts, palette, BaseElement::Pallet);
    return panel;
}

void ConnectField(ColoringScreen& screen, const FieldParts& field, Engine::SceneObject& background) {
    screen._gameController = &field.controller;
    screen._patternObject = &field.picture;
    background.AddComponent<CameraControllerEventsZone>()._cameraController = &field.camera;
}

// The picture's start view fits between the top panel and the palette, clear of the progress-reward
// bar, wherever the safe area puts them.
void FitCameraBetween(const FieldParts& field, const UI::ScreenFrame& frame, Engine::SceneObject& topPanel,
                      Engine::SceneObject& palette, Engine::SceneObject& rewardBar) {
    auto& fit = frame.root.AddComponent<FieldCameraFit>();
    fit._cameraController = &field.camera;
    fit._topPanel = &topPanel;
    fit._palette = &palette;
    fit._abovePalette = &rewardBar;
    fit._body = &frame.body;
    const float half = Look::PictureWorldSide * 0.5f;
    fit._pictureWorld = {-half, -half, Look::PictureWorldSide, Look::PictureWorldSide};
}

// Half way through a picture an interstitial may show, as the ads service's rules for the
// progress place allow.
void AddProgressPlacements(Engine::SceneObject& screen) {
    auto& tracker = screen.AddComponent<ContentProgressPlacementsTracker>();
    tracker._enabled = true;
    tracker.PercentToPlace = {{HalfwayProgress, "interstitial", EnumToString(PLACE::Progress)}};
}

Engine::SceneObject& BuildColoringScreen(Engine::SceneObject& parent, Engine::Prefabs& prefabs) {
    UI::ScreenFrame frame = UI::BuildScreenFrame(parent, EnumToString(SCREEN::Coloring), Engine::Color::Clear());
    Engine::SceneObject& background = *frame.root.Child(0);
    FieldParts field = BuildField(parent);
    UI::OptionalTemplate(prefabs, FieldBackdropAddress, field.camera.GameObject());

    auto& saver = frame.root.AddComponent<LevelSaveHandler>();
    saver._delayAfterStart = SaverDelayAfterStart;
    saver._minTimeBetweenSaves = SaverMinTimeBetweenSaves;
    saver._writeInBackground = true;
    auto& ui = frame.root.AddComponent<GameFieldUIController>();
    auto& screen = frame.root.AddComponent<ColoringScreen>();
    screen._saveHandler = &saver;
    screen._uiController = &ui;
    ConnectField(screen, field, background);
    AddProgressPlacements(frame.root);

    Engine::SceneObject& safeArea = Build::Filling(frame.body, "SafeArea");
    // The palette and the top panel stand clear of a banner ad, whose height the safe area gives up.
    safeArea.AddComponent<UI::ScreenSafeAreaContainer>()._adsBannerAffect = true;
    Engine::SceneObject* flights = UI::OptionalTemplate(prefabs, CurrencyFlyAddress, frame.body);
    Screen parts{screen, ui, safeArea, prefabs,
                 flights ? flights->GetComponent<Booster::ICurrencyFlyTargets>() : nullptr, {}};
    Engine::SceneObject& palette = AddPalette(parts);
    Engine::SceneObject& topPanel = AddTopPanel(parts, field.hint);
    AddHintPlate(parts);
    FitCameraBetween(field, frame, topPanel, palette, AddProgressRewardBar(parts));
    ui.EffectsHandler = &AddMessage(parts);
    UI::OptionalTemplate(prefabs, RewardBubblesAddress, safeArea);
    AddDebugButtonsWhenBuilt(parts);
    ui._guiElementsObjects = std::move(parts.elements);
    // Flying icons pass over everything on the screen.
    if (flights) flights->SetSiblingIndex(frame.body.ChildCount() - 1);
    UI::OptionalTemplate(prefabs, LevelOpenCounterAddress, frame.root);
    UI::OptionalTemplate(prefabs, BannerPlacerAddress, frame.root);
    TieWorldTo(field.root, frame.root);
    return frame.root;
}

}  // namespace

void RegisterColoringScreenPrefab(Engine::Prefabs& prefabs) {
    prefabs.Register(UI::ScreenService::ScreensAddressPrefix + EnumToString(SCREEN::Coloring),
                     [&prefabs](Engine::SceneObject& parent) -> Engine::SceneObject& {
                         return BuildColoringScreen(parent, prefabs);
                     });
}

void RegisterColoringPrefabs(Engine::Prefabs& prefabs) {
    RegisterColoringScreenPrefab(prefabs);
    RegisterColoringPopupPrefabs(prefabs);
}

}  // namespace Tintora::Coloring
