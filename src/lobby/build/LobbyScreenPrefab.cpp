// The lobby screen: the banner with the game's name over the lobby's pages (it slides away as a
// grid is dragged up and comes back at the grid's top), the tab bar under them, and the list of
// all categories that opens over everything from the bottom. Over it all, the economy's currency
// flights, whose coins end at the header's coin counter.

#include "coloring/boosters/BoosterButtonParts.h"
#include "core/constants/EnumNames.h"
#include "core/contracts/IAdsManager.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "lobby/banner/BannerChangeAnimation.h"
#include "lobby/build/LobbyLook.h"
#include "lobby/build/LobbyPrefabs.h"
#include "lobby/pages/PagesList.h"
#include "lobby/pages/PagesScrollList.h"
#include "lobby/screen/LobbyScreen.h"
#include "lobby/tabs/PagesScrollTabs.h"
#include "ui/IconLoader.h"
#include "ui/ThemedParts.h"
#include "ui/layout/LayoutContainers.h"
#include "ui/layout/OptionalTemplate.h"
#include "ui/popups/PopupButtons.h"
#include "ui/screens/ScreenService.h"
#include "ui/screens/ScreensLayer.h"

namespace Tintora::Lobby {
namespace {

namespace Palette = UI::Palette;
namespace Build = UI::Build;
using Engine::TextAnchor;

// The banner's motion: hidden by more than half when the finger lifts, it finishes hiding at
// this speed; pulled down at the top of a grid, its title grows up to (1 + 60 / its height).
constexpr float BannerHideThreshold = Look::HeaderHeight * 0.5f;
constexpr float BannerOverPull = -60.0f;
constexpr float BannerSpeed = 600.0f;
// The title: the settings button and the game's name, small enough to leave the header's buttons their room.
constexpr Engine::Vector2 TitleImageSize{330.0f, 110.0f};
constexpr float LogoSide = 84.0f;
constexpr float SettingsButtonLeft = 6.0f;
constexpr float TitleTextLeft = 104.0f;
constexpr int TitleTextSize = 52;
constexpr float HeaderMargin = 30.0f;
constexpr Engine::Vector2 CoinsCounterSize{230.0f, 88.0f};
constexpr const char* CoinsCounterAddress = "Counters/Coins";
// The economy's round buttons, loaded by address into the header's slots from the coin counter
// leftwards, each with the room left on its right.
constexpr Engine::Vector2 HeaderButtonSize{88.0f, 124.0f};
constexpr float HeaderSlotGap = 20.0f;
// The hourly bonus's count-down and the trophy button's caption are wider than their buttons.
constexpr float WideCaptionGap = 28.0f;
struct HeaderSlot {
    const char* name;
    const char* address;
    float gap;
};
constexpr HeaderSlot HeaderButtons[] = {
    {"FreeCoins", "Buttons/FreeCoins", HeaderSlotGap},
    {"DailyBonus", "Buttons/DailyBonus", HeaderSlotGap},
    {"HourlyBonus", "Buttons/HourlyBonus", WideCaptionGap},
    {"TrophyRoad", "Buttons/TrophyRoad", WideCaptionGap},
};
// The economy's reward flights over the screen, and its count of the lobby's shows.
constexpr const char* CurrencyFlyAddress = "Flights/CurrencyFly";
constexpr const char* LobbyOpenCounterAddress = "Counters/OnStart/LobbyOpen";
// The reward bubbles that float over the lobby.
constexpr const char* RewardBubblesAddress = "Ads/RewardBubbles/Lobby";

// The settings button stands where the title's logo would, left of the game's name.
void AddSettingsButton(Engine::SceneObject& header) {
    Engine::SceneObject& button = Look::RoundBadge(header, "Settings", {0.0f, 0.5f}, {HeaderMargin + SettingsButtonLeft, 0.0f},
                                                   LogoSide, Palette::InkSoft, "settings_gear");
    button.GetRectTransform().pivot = {0.0f, 0.5f};
    button.GetComponent<Engine::UI::Image>()->SetRaycastTarget(true);
    button.AddComponent<Engine::UI::Button>();
    button.AddComponent<UI::ButtonOpenPopup>().PopupUniqueID = POPUP::Settings;
}

struct Banner {
    Engine::SceneObject& header;
    Engine::SceneObject& titleImage;
    Engine::SceneObject& coinsCounter;
};

Banner AddHeader(Engine::SceneObject& body) {
    Engine::SceneObject& header = Look::TopBand(body, "Header", 0.0f, Look::HeaderHeight);
    Engine::SceneObject& titleImage =
        Look::Pinned(header, "TitleImage", {0.0f, 0.5f}, {0.0f, 0.5f}, {HeaderMargin, 0.0f}, TitleImageSize);
    AddSettingsButton(header);
    Engine::SceneObject& title = Look::Between(titleImage, "Title", 0.0f, 0.0f);
    Engine::UI::SetOffsetMin(title, {TitleTextLeft, 0.0f});
    Build::Label(title, "Tintora", TitleTextSize, Palette::Violet, TextAnchor::MiddleLeft, true);
    UI::MarkThemed(title, UI::ThemeSlots::AccentColor, UI::ThemedPartKind::Color);
    Engine::SceneObject& coins =
        Look::Pinned(header, "CoinsCounter", {1.0f, 0.5f}, {1.0f, 0.5f}, {-HeaderMargin, 0.0f}, CoinsCounterSize);
    coins.AddComponent<UI::IconLoader>().LoadAsync(CoinsCounterAddress);
    float right = -HeaderMargin - CoinsCounterSize.x;
    for (const HeaderSlot& slot : HeaderButtons) {
        right -= slot.gap;
        Engine::SceneObject& button =
            Look::Pinned(header, slot.name, {1.0f, 0.5f}, {1.0f, 0.5f}, {right, 0.0f}, HeaderButtonSize);
        button.AddComponent<UI::IconLoader>().LoadAsync(slot.address);
        right -= HeaderButtonSize.x;
    }
    return {header, titleImage, coins};
}

// The pages fill an area under the banner; their own top edge is what the banner moves.
PagesScrollList& AddPages(Engine::SceneObject& body) {
    Engine::SceneObject& area = Look::Between(body, "CatalogArea", Look::HeaderHeight, Look::TabBarHeight);
    Engine::SceneObject& object = Build::Filling(area, "LobbyPages");
    Engine::UI::ScrollRect& scroll = Look::ScrollView(object, true, false);
    scroll.SetInertia(false);
    auto& list = object.AddComponent<PagesScrollList>();
    list._predefinedPages = {"Catalog", "Daily", "MyFeed", "Albums", "Stories", "Progress"};
    object.AddComponent<PagesList>()._pagesScrollList = &list;
    return list;
}

void AddTabBar(Engine::SceneObject& body, PagesScrollList& pages) {
    Engine::SceneObject& bar = body.CreateChild("TabBar");
    Engine::RectTransform& rect = bar.GetRectTransform();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 0.0f};
    rect.pivot = {0.5f, 0.0f};
    rect.sizeDelta = {0.0f, Look::TabBarHeight};
    Build::SoftShadow(bar, 30.0f, -6.0f, 0.12f);
    Engine::SceneObject& background = Build::Filling(bar, "Background");
    Build::Sprite(background, "", Palette::White, true);
    UI::MarkThemed(background, UI::ThemeSlots::BarColor, UI::ThemedPartKind::Color);
    Engine::SceneObject& row = Build::Filling(bar, "Tabs");
    auto& layout = row.AddComponent<Engine::UI::HorizontalLayoutGroup>();
    layout.SetPadding({40.0f, 40.0f, 0.0f, 10.0f});
    auto& tabs = row.AddComponent<PagesScrollTabs>();
    tabs._pagesScrollList = &pages;
    tabs._tabResource = LobbyTabAddress;
}

void AddBannerCollapse(Engine::SceneObject& body, const Banner& banner, PagesScrollList& pages) {
    auto& collapse = body.AddComponent<BannerChangeAnimation>();
    collapse._rectTopPanel = &banner.header;
    collapse._rectTitleImage = &banner.titleImage;
    collapse._rectCatalog = &pages.GameObject();
    collapse._bannerHeight = Look::HeaderHeight;
    collapse._deltaYToHide = BannerHideThreshold;
    collapse._minOffset = BannerOverPull;
    collapse._speed = BannerSpeed;
}

// Last, so that flying icons pass over everything on the screen.
void AddCurrencyFlights(Engine::SceneObject& body, const Banner& banner, Engine::Prefabs& prefabs) {
    Engine::SceneObject* flights = UI::OptionalTemplate(prefabs, CurrencyFlyAddress, body);
    auto* targets = flights ? flights->GetComponent<Booster::ICurrencyFlyTargets>() : nullptr;
    if (targets) targets->AddTarget(CURRENCY::Coins, banner.coinsCounter);
}

// With its template there, the background drifts with the device's tilt: it moves into the
// template's object (a layer filling the screen), which takes its place first under the root.
void AddBackgroundMotion(Engine::SceneObject& root, Engine::SceneObject& background, Engine::Prefabs& prefabs) {
    Engine::SceneObject* motion = UI::OptionalTemplate(prefabs, LobbyBackgroundMotionAddress, root);
    if (!motion) return;
    motion->SetSiblingIndex(0);
    background.SetParent(motion);
}

Engine::SceneObject& BuildLobbyScreen(Engine::SceneObject& parent, Engine::Prefabs& prefabs) {
    UI::ScreenFrame frame = UI::BuildScreenFrame(parent, EnumToString(SCREEN::Lobby), Palette::Cream);
    Engine::SceneObject& background = *frame.root.Child(0);
    UI::MarkThemed(background, UI::ThemeSlots::ScreenColor, UI::ThemedPartKind::Color);
    UI::MarkThemed(background, UI::ThemeSlots::ScreenBackground, UI::ThemedPartKind::Image);
    AddBackgroundMotion(frame.root, background, prefabs);
    Engine::SceneObject& body = Build::Filling(frame.body, "SafeArea");
    body.AddComponent<UI::ScreenSafeAreaContainer>()._adsBannerAffect = false;
    const Banner banner = AddHeader(body);
    PagesScrollList& pages = AddPages(body);
    AddTabBar(body, pages);
    AddBannerCollapse(body, banner, pages);
    AddCategoriesOverlay(body);
    UI::OptionalTemplate(prefabs, RewardBubblesAddress, body);
    AddCurrencyFlights(body, banner, prefabs);
    UI::OptionalTemplate(prefabs, LobbyOpenCounterAddress, frame.root);
    auto& lobby = frame.root.AddComponent<LobbyScreen>();
    lobby._lobbyPages = &pages;
    lobby._hideSplashScreenOnShow = true;
    // The lobby is kept (hidden) while a picture is coloured, so the player comes back to the
    // page, category and place in the grid they left; its cells give their previews back while
    // it is hidden and load them again when it shows.
    lobby._alwaysStayOnScene = true;
    // ... and to the page they left, the pictures in progress included.
    lobby._mainPageOnReturn = false;
    return frame.root;
}

}  // namespace

void RegisterLobbyScreenPrefab(Engine::Prefabs& prefabs) {
    prefabs.Register(UI::ScreenService::ScreensAddressPrefix + EnumToString(SCREEN::Lobby),
                     [&prefabs](Engine::SceneObject& parent) -> Engine::SceneObject& {
                         return BuildLobbyScreen(parent, prefabs);
                     });
}

void RegisterLobbyPrefabs(Engine::Prefabs& prefabs) {
    RegisterCellPrefabs(prefabs);
    RegisterTabPrefabs(prefabs);
    RegisterPagePrefabs(prefabs);
    RegisterLobbyScreenPrefab(prefabs);
    RegisterPopupPrefabs(prefabs);
    RegisterSettingsPopupPrefab(prefabs);
}

}  // namespace Tintora::Lobby
