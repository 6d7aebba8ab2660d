#include "app/StartupScenes.h"

#include <memory>
#include <utility>

#include "ads/mock/MockAdsService.h"
#include "ads/bubbles/RewardBubbleService.h"
#include "ads/mock/MockAdsUIPrefab.h"
#include "ads/offers/OfferService.h"
#include "ads/promo/PromoManagerLocal.h"
#include "ads/service/AdsService.h"
#include "analytics/AnalyticsService.h"
#include "app/AnalyticsTrackers.h"
#include "coloring/PatternPictureClass.h"
#include "consent/ATTrackingConsentService.h"
#include "consent/ConsentStatusOfGate.h"
#include "consent/ConsentVendors.h"
#include "consent/UsercentricsConsentService.h"
#include "consent/desktop/ConsentLayerPopup.h"
#include "content/ContentLoadHandler.h"
#include "content/ContentLoadService.h"
#include "content/catalog/SdnContentCatalogService.h"
#include "content/unlock/ContentUnlockerService.h"
#include "core/files/FilesLoadService.h"
#include "core/loading/Loader.h"
#include "core/loading/LoaderWait.h"
#include "core/loading/ProjectEntryPoint.h"
#include "core/loading/SceneLoadingHandler.h"
#include "core/loading/SplashScreenService.h"
#include "core/loading/SpriteAtlasLateBindingService.h"
#include "core/network/NetworkManager.h"
#include "core/remote/RemoteConfigManagerFirebase.h"
#include "core/save/SaveService.h"
#include "core/screen/ScreenUtility.h"
#include "core/user/UserInfoServiceLocal.h"
#include "economy/coins/CoinsService.h"
#include "economy/dailybonus/DailyBonusService.h"
#include "economy/droptables/DropTablesService.h"
#include "economy/items/ItemsService.h"
#include "economy/progressrewards/ContentProgressRewardService.h"
#include "economy/ledger/CurrencyService.h"
#include "economy/refill/CurrencyExchangerService.h"
#include "economy/refill/CurrencyRefillService.h"
#include "economy/shop/ShopService.h"
#include "economy/steprewards/ProgressRewardsManager.h"
#include "economy/timedbonus/HourlyBonusManager.h"
#include "economy/timedbonus/VipHourlyBonus.h"
#include "economy/trophyroad/TrophyRoadRewardsManager.h"
#include "engine/LoopServices.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "platform/FacebookUtils.h"
#include "platform/analytics/DesktopFacebookSdk.h"
#include "platform/consent/DesktopConsentSdk.h"
#include "social/FacebookManager.h"
#include "social/desktop/FacebookLoginPopup.h"
#include "lobby/screen/LobbyScreen.h"
#include "notifications/LocalNotificationService.h"
#include "notifications/NotificationService.h"
#include "notifications/ReturnLocalNotificationController.h"
#include "localisation/poeditor/PoEditorLocalizeService.h"
#include "presentation/vibration/VibrationHapticService.h"
#include "presentation/wallpapers/WallpaperService.h"
#include "presentation/themes/engine/SkinsManager.h"
#include "presentation/themes/shop/SkinsProgressUnlocker.h"
#include "presentation/themes/shop/ThemeProgressByPictures.h"
#include "presentation/themes/build/ThemeContent.h"
#include "presentation/themes/shop/SkinsShopService.h"
#include "progression/albums/ContentAlbumsService.h"
#include "progression/profile/ProfileManager.h"
#include "progression/achievements/AchievementsService.h"
#include "progression/quests/QuestsService.h"
#include "progression/stories/StoriesService.h"
#include "progression/tutorial/TutorialContentService.h"
#include "progression/tutorial/TutorialSaveControllerBySaveService.h"
#include "progression/tutorial/firstpicture/FirstPictureTutorial.h"
#include "progression/usertags/UserTagService.h"
#include "services/support/ProjectConfig.h"
#include "services/support/logs/DebugLogHandler.h"
#include "services/support/logs/DevDebugLogHandler.h"
#include "services/support/version/AuditClientVersionService.h"
#include "presentation/music/MusicService.h"
#include "presentation/sound/SoundService.h"
#include "presentation/sound/UiSoundCues.h"
#include "ui/InternetConnection.h"
#include "ui/LoadingViews.h"
#include "ui/UiBuild.h"
#include "ui/iconsfly/IconsFlyService.h"
#include "ui/popups/PopupsLayer.h"
#include "ui/promo/AdsAtPlaces.h"
#include "ui/rewards/RewardGrantService.h"
#include "ui/screens/ScreenButtons.h"
#include "ui/screens/ScreensLayer.h"
#include "ui/widgets/TooltipPanel.h"

namespace Tintora::App {
namespace {

// One child of the loader: an object with its services, or a wait marker that ends a chunk.
struct LoaderChild {
    const char* name;
    void (*addServices)(Engine::SceneObject& object);  // null for a wait marker
    float waitLimitSeconds;                            // a marker's limit; 0 waits until all are loaded
};

template <class... Services>
void AddServices(Engine::SceneObject& object) {
    (object.AddComponent<Services>(), ...);
}

template <class... Services>
constexpr LoaderChild ServicesObject(const char* name) {
    return {name, &AddServices<Services...>, 0.0f};
}

// The splash shows from the first chunk on, over everything, with its bar following the loader.
void AddSplashScreen(Engine::SceneObject& object) { object.AddComponent<Loading::SplashScreenService>().ShowOnStart = true; }

// The promotions and ads that react to the places the game reaches stay beside the popups for
// the whole run.
void AddPopupsLayer(Engine::SceneObject& object) {
    UI::BuildPopupsLayer(object);
    object.AddComponent<UI::PromoPlacementChecks>();
    object.AddComponent<UI::RewardBubblePause>();
}

// The unlocker hands the pictures it lets through to the colour-by-number handler beside it,
// which loads them as colour-by-number pictures.
void AddContentUnlocker(Engine::SceneObject& object) {
    // A started picture opens its continue popup first.
    auto& handler = object.AddComponent<ContentApp::ContentLoadHandlerNumbers>(Coloring::PatternPictureClass(), true);
    object.AddComponent<ContentApp::ContentUnlockerService>().SetContentLoader(&handler);
}

// The tutorials keep what the player completed in the save document, beside the service; the
// first picture's tutorial shows its steps as the player reaches them.
// The theme engine starts players on the classic look, and its themed objects wait for it; once
// loaded it warms up the palette cells of the themes. The finished pictures reach the progress
// steps that unlock themes.
constexpr const char* DefaultThemeName = "ThemeClassic";
void AddThemes(Engine::SceneObject& object) {
    auto& themes = object.AddComponent<Themes::SkinsManager>();
    themes.defaultThemeName = DefaultThemeName;
    themes._canLoadThemeObjects = true;
    themes._themeSequence = Themes::PaletteCellWarmUp();
    object.AddComponent<Themes::SkinsShopService>();
    object.AddComponent<Themes::SkinsProgressUnlocker>();
    object.AddComponent<Themes::ThemeProgressByPictures>();
}

void AddTutorialService(Engine::SceneObject& object) {
    object.AddComponent<Progression::TutorialSaveControllerBySaveService>();
    object.AddComponent<Progression::TutorialContentService>();
    object.AddComponent<Progression::FirstPictureTutorial>();
}

// The effects play beside the cues that listen to the interface (clicks, popups, flying icons),
// which stand after the popups and the flying icons.
void AddSoundService(Engine::SceneObject& object) {
    object.AddComponent<Presentation::SoundService>();
    object.AddComponent<Presentation::UiSoundCues>();
}

void AddScreensLayer(Engine::SceneObject& object) { UI::BuildScreensLayer(object); }

// The reward-grant path flies the icons of what it grants, so it stands beside their layer.
void AddIconsFlyLayer(Engine::SceneObject& object) {
    UI::BuildIconsFlyLayer(object);
    object.AddComponent<UI::RewardGrantService>();
}

// The tooltip panel stands over the popups and the flying icons.
void AddTooltipPanel(Engine::SceneObject& object) { UI::BuildTooltipPanel(object); }

// The consent gate drives the desktop consent SDK, whose layer is a popup of the game; the gate
// reports the player's answer as the consent state that analytics and the ads network follow.
void AddConsentGate(Engine::SceneObject& object) {
    auto sdk = std::make_shared<Core::Platform::DesktopConsentSdk>(Consent::ConsentVendorTemplateIds());
    sdk->SetStage(&object.AddComponent<Consent::ConsentLayerStage>());
    object.AddComponent<Consent::UsercentricsConsentService>().UseSdk(std::move(sdk));
    object.AddComponent<Consent::ConsentStatusOfGate>();
}

// The local notifications, with the reminder to come back that follows the game to the
// background and back for the whole run.
constexpr const char* ReturnReminderToken = "return";
constexpr int ReturnReminderDelaySeconds = 24 * 60 * 60;

void AddLocalNotifications(Engine::SceneObject& object) {
    object.AddComponent<Notifications::LocalNotificationService>();
    auto& reminder = object.AddComponent<Notifications::ReturnLocalNotificationController>();
    reminder.NotificationName = ReturnReminderToken;
    reminder.DelayInSeconds = ReturnReminderDelaySeconds;
}

// The Facebook login drives the run's Facebook SDK (the one the analytics adapter shares), whose
// desktop sign-in dialog is a popup of the game; the login stays for the whole run.
void AddFacebookManager(Engine::SceneObject& object) {
    auto sdk = std::make_shared<Core::Platform::DesktopFacebookSdk>();
    object.AddComponent<Social::FacebookLoginStage>().Attach(sdk);
    Core::Platform::FacebookUtils::UseSdk(sdk);
    object.AddComponent<Social::FacebookManager>();
}

void AddSceneLoading(Engine::SceneObject& object) {
    UI::BuildSceneLoadingOverlay(object.AddComponent<Loading::SceneLoadingHandler>());
}

constexpr LoaderChild Wait(const char* name, float limitSeconds = 0.0f) { return {name, nullptr, limitSeconds}; }

// A splash that can't be created must not hold start-up: its chunk waits at most this long.
constexpr float SplashWaitLimitSeconds = 5.0f;
// The catalogue reports loaded once its files are read, downloads included; a catalogue server
// that never answers must not keep the game from starting.
constexpr float CatalogueWaitLimitSeconds = 30.0f;

// ---- The start-up scene ----
// A root "EntryPoint" brings up the entry object "Entry" (inactive in the scene, kept for the
// whole run); under it stands the loader, whose children are loaded in this order, chunk by
// chunk up to each wait marker. The last child is always a wait marker. After the last chunk
// the loader opens the main scene.

constexpr Loading::LoaderSwitches LoaderSettings{
    .nextSceneAutoLoad = true,
    .autoLoadWaitsForAdsToEnd = false,
    .sendStepAnalyticEvents = false,
};

// The log handlers come first, so that they keep the run's messages from its start; they stay
// for the whole run. The splash follows, after the atlas binding that answers its sprites' atlas request.
// Remote values overwrite the configs of the services loaded after them, so the remote
// configuration has a chunk of its own. The save service chooses its storage inside its load step
// (the device file is ready at once), so the services that register save objects may follow it
// in the same chunk. The content load service reads pictures through the files loader and keeps
// their device copies; it fetches nothing while it loads. The wallpapers take the files loader
// for their textures, and the haptics apply the stored vibration switch. The economy follows: the ledger
// registers its balances with the save service, and the refill, the drop tables, the items and
// the coins grant and spend through it; the ads service grants rewarded places through the
// ledger and starts its network (the desktop house ads) with the player's id, and the reward
// bubbles offer its rewarded ads; the offer wall grants what offers pay through the ledger; the daily bonus,
// after the coins, reads whether coins are on, and the hourly bonus exchanges what it grants through the drop tables; the step
// ladder and the trophy road register their progress and grant through the ledger. The daily
// quests grant through the ledger and register their day with the save service, and the stories
// register theirs; the profile manager, after them, forwards the player's facts to them. The
// tutorials record what was done in the save document. The popups, screens, flying icons and
// scene-switch layers follow: the popups manager's config takes remote values, and screens are
// shown once the main scene opens. The Facebook login follows them (a login of the
// start shows its dialog through the popups manager); it holds no chunk. The progress rewards along colouring follow them: they open
// chests through the items and show them in the popups. The consent gate ends the chunk: a new
// player answers its layer, shown over the splash through the popups manager, before start-up
// goes on; until then analytics holds its events and the ads network does not start (both follow
// the gate's answer). The tracking gate beside it ends at once on this platform. The version
// audit ends the chunk too: an outdated app shows its update popup over the splash, and a hard
// update holds start-up there; the project settings it reads follow the remote configuration.
// The push notifications start after the gate, so they ask for their permission once consent is
// settled; the local notifications translate their texts through the localisation loaded before.
// The catalogue and the unlocker come last, in a chunk of their
// own: the catalogue reads its files after the save service, the user info and the content load
// service are loaded, and finishes later. The albums follow them: they expand their picture lists
// through the loaded catalogue and unlock through the unlocker. The promo manager comes last: its
// loading check opens the promos of the start (the daily bonus) over a game that is all there.
constexpr LoaderChild LoaderChildren[] = {
    ServicesObject<Support::DebugLogHandler, Support::DevDebugLogHandler>("DebugLogHandler"),
    ServicesObject<Analytics::AnalyticsService>("AnalyticsManager"),
    ServicesObject<Core::ScreenUtility>("ScreenUtility"),
    ServicesObject<Core::SpriteAtlasLateBindingService>("SpriteAtlasLateBindingService"),
    {"SplashScreenService", &AddSplashScreen, 0.0f},
    Wait("LoaderWait", SplashWaitLimitSeconds),
    ServicesObject<Core::RemoteConfigManagerFirebase>("RemoteConfigManagerFirebase"),
    Wait("LoaderWait"),
    ServicesObject<Support::ProjectConfig>("ProjectConfig"),
    ServicesObject<Core::NetworkManager>("NetworkManager"),
    ServicesObject<Core::Files::FilesLoadService>("FilesLoadService"),
    ServicesObject<Core::SaveService>("SaveService"),
    ServicesObject<Core::UserInfoServiceLocal>("UserInfoServiceLocal"),
    ServicesObject<ContentApp::ContentLoadService>("ContentLoadService"),
    ServicesObject<Localisation::PoEditorLocalizeService>("PoEditorLocalizeService"),
    ServicesObject<Presentation::WallpaperService>("WallpaperService"),
    ServicesObject<Presentation::VibrationHapticService>("VibrationHapticService"),
    ServicesObject<Economy::CurrencyService>("CurrencyService"),
    ServicesObject<Economy::CurrencyRefillService>("CurrencyRefillService"),
    ServicesObject<Economy::CurrencyExchangerService>("CurrencyExchangerService"),
    ServicesObject<Economy::DropTablesService>("DropTablesService"),
    ServicesObject<Economy::ItemsService>("ItemsService"),
    ServicesObject<Economy::CoinsService>("CoinsService"),
    ServicesObject<Ads::AdsService>("AdsService"),
    ServicesObject<Ads::RewardBubbleService>("RewardBubbleService"),
    ServicesObject<Ads::OfferService>("OfferService"),
    ServicesObject<Economy::DailyBonusService>("DailyBonusService"),
    ServicesObject<Economy::HourlyBonusManager>("HourlyBonusManager"),
    ServicesObject<Economy::VipHourlyBonus>("VipHourlyBonus"),
    ServicesObject<Economy::ProgressRewardsManager>("ProgressRewardsManager"),
    ServicesObject<Economy::TrophyRoadRewardsManager>("TrophyRoadRewardsManager"),
    ServicesObject<Economy::ShopService>("ShopService"),
    {"SkinsManager", &AddThemes, 0.0f},
    ServicesObject<Progression::UserTagService>("UserTagService"),
    ServicesObject<Progression::AchievementsService>("AchievementsService"),
    ServicesObject<Progression::QuestsService>("QuestsService"),
    ServicesObject<Progression::StoriesService>("StoriesService"),
    ServicesObject<Progression::ProfileManager>("ProfileManager"),
    {"TutorialContentService", &AddTutorialService, 0.0f},
    {"PopupsManager", &AddPopupsLayer, 0.0f},
    {"ScreenService", &AddScreensLayer, 0.0f},
    {"IconsFlyService", &AddIconsFlyLayer, 0.0f},
    {"SoundService", &AddSoundService, 0.0f},
    ServicesObject<Presentation::MusicService>("MusicService"),
    {"TooltipOverlay", &AddTooltipPanel, 0.0f},
    {"SceneLoadingHandler", &AddSceneLoading, 0.0f},
    {"FacebookManager", &AddFacebookManager, 0.0f},
    ServicesObject<Economy::ContentProgressRewardService>("ContentProgressRewardService"),
    {"UsercentricsConsentService", &AddConsentGate, 0.0f},
    ServicesObject<Consent::ATTrackingConsentService>("ATTrackingConsentService"),
    ServicesObject<Support::AuditClientVersionService>("AuditClientVersionService"),
    Wait("LoaderWait"),
    ServicesObject<Notifications::NotificationService>("NotificationService"),
    {"LocalNotificationService", &AddLocalNotifications, 0.0f},
    ServicesObject<ContentApp::SdnContentCatalogService>("SdnContentCatalogService"),
    {"ContentUnlockerService", &AddContentUnlocker, 0.0f},
    Wait("LoaderWait", CatalogueWaitLimitSeconds),
    ServicesObject<Progression::ContentAlbumsService>("ContentAlbumsService"),
    ServicesObject<Ads::PromoManagerLocal>("PromoManagerLocal"),
    {"AnalyticsTrackers", &AddAnalyticsTrackers, 0.0f},
    Wait("LoaderWait"),
};

void AddLoaderChild(Engine::SceneObject& loader, const LoaderChild& child) {
    Engine::SceneObject& object = loader.CreateChild(child.name);
    object.SetActive(false);  // the loader activates its children once they are bound and resolved
    if (child.addServices) {
        child.addServices(object);
    } else {
        object.AddComponent<Loading::LoaderWait>(child.waitLimitSeconds);
    }
}

// The desktop game's content CDN is a local folder: the packed pictures, with the catalogue
// files beside them. The files loader, the content load service and the catalogue read it in
// place of their configured URLs.
void ConfigureLoaderChildren(Engine::SceneObject& loader, const GameScenesSettings& settings) {
    if (settings.cdnDir.empty()) return;
    for (size_t i = 0; i < loader.ChildCount(); ++i) {
        Engine::SceneObject& child = *loader.Child(i);
        if (auto* files = child.GetComponent<Core::Files::FilesLoadService>()) files->SetCdnFolder(settings.cdnDir);
        // The packed pictures are the content CDN, read through the same path a phone uses.
        if (auto* contents = child.GetComponent<ContentApp::ContentLoadService>()) {
            contents->SetContentStorageFolder(settings.cdnDir);
        }
        if (auto* catalog = child.GetComponent<ContentApp::SdnContentCatalogService>()) {
            catalog->SetCatalogStorageFolder(settings.cdnDir);
        }
    }
}

// The mock ads service stands where the ads service would: on its object when the set has one,
// else on an object of its own right after the ledger's, which the callers of ads load after.
void UseMockAds(Engine::SceneObject& loader) {
    Engine::SceneObject* host = nullptr;
    size_t ledgerIndex = 0;
    for (size_t i = 0; i < loader.ChildCount() && !host; ++i) {
        Engine::SceneObject& child = *loader.Child(i);
        if (child.GetComponent<Economy::CurrencyService>()) ledgerIndex = i;
        if (auto* real = child.GetComponent<Ads::AdsService>()) {
            Engine::DestroyImmediate(*real);
            host = &child;
        }
    }
    if (!host) {
        host = &loader.CreateChild("MockAdsService");
        host->SetActive(false);  // the loader activates it in its turn
        host->SetSiblingIndex(ledgerIndex + 1);
    }
    host->AddComponent<Ads::MockAdsService>()._mockAdsUITemplate = Ads::MockAdsUIAddress;
}

// The camera clears to the colour of what comes first (the splash, the screens), so no black
// shows before the UI is up.
void AddMainCamera(Engine::Scene& scene, Engine::Color background) {
    Engine::SceneObject& object = scene.CreateObject("Main Camera");
    object.SetTag(std::string(Engine::Camera::MainCameraTag));
    object.AddComponent<Engine::Camera>().SetBackgroundColor(background);
}

void BuildStartupScene(Engine::Scene& scene, const GameScenesSettings& settings) {
    AddMainCamera(scene, UI::Palette::Violet);
    Engine::SceneObject& entryPoint = scene.CreateObject(EntryPointObjectName);
    Engine::SceneObject& entry = scene.CreateObject(EntryObjectName);
    entry.SetActive(false);
    Engine::SceneObject& loader = entry.CreateChild(LoaderObjectName);
    loader.AddComponent<Loading::Loader>(LoaderSettings);
    for (const LoaderChild& child : LoaderChildren) AddLoaderChild(loader, child);
    ConfigureLoaderChildren(loader, settings);
    if (settings.mockAds) UseMockAds(loader);
    entryPoint.AddComponent<Loading::ProjectEntryPoint>(entry);
}

// ---- The main scene ----

// The main scene opens on the lobby (in the first session too) and, while the device has no
// network, shows the connection-problem popup every few minutes.
void BuildMainScene(Engine::Scene& scene) {
    AddMainCamera(scene, UI::Palette::Cream);
    Engine::SceneObject& main = scene.CreateObject("MainScene");
    auto& router = main.AddComponent<Lobby::StartScreenRouter>();
    router._firstSessionStartScreen = SCREEN::Lobby;
    router._defaultStartScreen = SCREEN::Lobby;
    main.AddComponent<UI::InternetConnection>();
}

}  // namespace

void AddLaunchScreen(Engine::Loop& loop) {
    Engine::SceneObject& object = loop.Scenes().ActiveScene().CreateObject("Launch Screen");
    object.AddComponent<Engine::Camera>().SetBackgroundColor(UI::Palette::Violet);
}

void RegisterGameScenes(Engine::Loop& loop, const GameScenesSettings& settings) {
    auto& scenes = loop.Scenes();
    scenes.RegisterScene(Engine::SceneManager::StartupSceneIndex, StartupSceneName,
                         [settings](Engine::Scene& scene) { BuildStartupScene(scene, settings); });
    scenes.RegisterScene(Engine::SceneManager::MainSceneIndex, MainSceneName, BuildMainScene);
}

}  // namespace Tintora::App
