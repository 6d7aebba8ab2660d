#include <gtest/gtest.h>
#include <algorithm>
#include <iterator>

#include <csignal>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "SeenPromos.h"
#include "SentAnalytics.h"
#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "content/IContentLoadService.h"
#include "core/files/FilesLoadService.h"
#include "core/loading/LoaderProgressBar.h"
#include "core/save/SaveTextEscaping.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Ref.h"
#include "engine/image/ImageCodecs.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Preferences.h"
#include "engine/render/Screenshots.h"
#include "engine/render/Texture2D.h"
#include "engine/sdl/Window.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "lobby/pages/PagesList.h"
#include "support/GlDrivers.h"
#include "support/NestedJson.h"
#include "support/ScriptedNetworkStatus.h"
#include "support/ConsentAnswered.h"
#include "support/TestPaths.h"
#include "tools/atlas/ChildProcess.h"
#include "ui/popups/GenericPopups.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/screens/IScreenService.h"
#include "ui/screens/Screen.h"

#include <nlohmann/json.hpp>

using namespace Tintora::App;

namespace {

// The game opens a GL context; the driver libraries must stay loaded for LeakSanitizer to see
// their exit-time frees, so load them once up front and pin them.
class GameApp : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestSupport::LoadGlDriversResident(); }
};

// Frames of a run on a 60 Hz clock: in the middle of the start-up, and in the lobby once the
// splash has gone and the previews are in.
constexpr long SplashMidLoadingFrame = 8;
constexpr long ArrivedFrame = 150;

// The build's packed pictures: the desktop game's content CDN.
std::string PackedPictures() { return (std::filesystem::path(TINTORA_BUILD_ASSETS_DIR).parent_path() / "cdn").string(); }

// A run as the game makes it, its content CDN the build's packed pictures. These runs are about
// the game's start, its options and its files: the daily bonus is taken as seen and the consent
// request as answered.
AppOptions HeadlessOptions(const TestSupport::TempDir& dir, long frames) {
    AppTests::DailyBonusAlreadySeen(dir.Path());
    TestSupport::AnswerConsent(dir.Path());
    AppOptions options;
    options.cdnDir = PackedPictures();
    options.headless = true;
    options.frames = frames;
    options.dataDir = dir.Path().string();
    options.assetsDir = TINTORA_ASSETS_DIR;
    return options;
}

}  // namespace

TEST(AppOptions, ParsesTheGameFlagsAndRefusesBadOnes) {
    auto parsed = ParseAppOptions({"--headless", "--frames", "10", "--data-dir", "/tmp/x"});
    ASSERT_TRUE(parsed.options);
    EXPECT_TRUE(parsed.options->headless);
    EXPECT_EQ(parsed.options->frames, 10);
    EXPECT_EQ(parsed.options->dataDir, "/tmp/x");

    auto window = ParseAppOptions({"--window", "720x1280", "--safe-area", "0,80,1080,1760", "--screenshot", "a.png",
                                   "--screen", "2732x2048"});
    ASSERT_TRUE(window.options);
    EXPECT_EQ(window.options->windowWidth, 720);
    EXPECT_EQ(window.options->windowHeight, 1280);
    EXPECT_EQ(window.options->screenWidth, 2732);
    EXPECT_EQ(window.options->screenHeight, 2048);
    EXPECT_EQ(window.options->safeArea, (Engine::Rect{0, 80, 1080, 1760}));
    EXPECT_EQ(window.options->screenshotPath, "a.png");

    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number of frames, got 'ten'"},
        {{"--frames", "-3"}, "--frames needs a whole number of frames, got '-3'"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"--window", "540"}, "--window needs WIDTHxHEIGHT, got '540'"},
        {{"--window", "0x960"}, "--window needs WIDTHxHEIGHT, got '0x960'"},
        {{"--screen", "wide"}, "--screen needs WIDTHxHEIGHT, got 'wide'"},
        {{"--safe-area", "0,80,1080"}, "--safe-area needs x,y,width,height in screen pixels, got '0,80,1080'"},
    };
    for (const auto& c : cases) {
        auto bad = ParseAppOptions(c.arguments);
        EXPECT_FALSE(bad.options);
        EXPECT_EQ(bad.error, c.error);
    }
}

TEST_F(GameApp, HeadlessRunReachesTheMainSceneAndWritesItsLogInTheDataFolder) {
    TestSupport::TempDir dir;
    Engine::SteppedClock clock;
    Engine::LogCapture log;
    AppOptions options = HeadlessOptions(dir, 20);

    EXPECT_EQ(RunGame(options, clock), 0);
    EXPECT_TRUE(log.Contains("Loader load next scene"));
    EXPECT_TRUE(log.Contains("GameApp: quit after 20 frames"));
    auto text = Engine::Files::ReadText(dir / LogFileName);
    ASSERT_TRUE(text.ok);
    EXPECT_NE(text.value.find("Loader load next scene"), std::string::npos);
}

// The number of pictures in the catalogue file that ships with the game.
static size_t BundledCataloguePictureCount() {
    const auto text = Engine::Files::ReadText(std::filesystem::path(TINTORA_ASSETS_DIR) / "Catalog" / "catalog.json");
    EXPECT_TRUE(text.ok) << text.error;
    return text.ok ? nlohmann::json::parse(text.value)["Content"].size() : 0;
}

// The game loads its catalogue at start-up, with the content CDN folder as its catalogue storage.
TEST_F(GameApp, StartUpLoadsTheBundledCatalogueWithTheCdnFolderAsItsStorage) {
    TestSupport::TempDir dir;
    Engine::SteppedClock clock;
    Engine::LogCapture log;
    AppOptions options = HeadlessOptions(dir, 20);
    options.cdnDir = (dir / "cdn").string();

    EXPECT_EQ(RunGame(options, clock), 0);
    EXPECT_TRUE(log.Contains("SDNContentCatalogMonolithService: catalogue storage file://" + options.cdnDir));
    EXPECT_TRUE(log.Contains("SDNContentCatalogMonolithService: Content InfoCount: " +
                             std::to_string(BundledCataloguePictureCount())));
    EXPECT_TRUE(log.Contains("SDNContentCatalogMonolithService: Fully Loaded"));
    EXPECT_TRUE(Engine::Files::Exists(dir / "Catalog" / "catalog.json"));
}

// Each run writes save.json through the save service; the next run reads it back.
TEST_F(GameApp, EveryRunWritesTheSaveAndTheNextRunCountsOnFromIt) {
    TestSupport::TempDir dir;
    Engine::SteppedClock clock;
    AppOptions options = HeadlessOptions(dir, 0);

    auto sessionCountAfterARun = [&]() -> int {
        EXPECT_EQ(RunGame(options, clock), 0);
        auto text = Engine::Files::ReadText(dir / "save.json");
        if (!text.ok) {
            ADD_FAILURE() << text.error;
            return -1;
        }
        const auto document = nlohmann::json::parse(text.value);
        const std::string escaped = document.at("UserInfoServiceLocal").at("UserInfoServiceLocal").get<std::string>();
        const auto userInfo = nlohmann::json::parse(Tintora::Core::SaveTextEscaping::Unescape(escaped));
        EXPECT_EQ(userInfo.at("PlayingDaysCount").get<int>(), 1);
        return userInfo.at("SessionCount").get<int>();
    };
    EXPECT_EQ(sessionCountAfterARun(), 0);
    EXPECT_EQ(sessionCountAfterARun(), 1);
}

// What attacks on the data folder leave there: prefs.json and save.json nested 100,000 levels
// deep, and a temporary file under the name a killed run of process 1 gave its save.
TEST_F(GameApp, DeeplyNestedFilesAreKeptAsideAndTheRunSavesFromDefaults) {
    TestSupport::TempDir dir;
    Engine::SteppedClock clock;
    const std::string deep = TestSupport::NestedJsonObjects(100'000);
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(dir / "prefs.json", deep));
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(dir / "save.json", deep));
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(dir / "save.json.tmp.1.0", "partial"));
    Engine::LogCapture log;

    EXPECT_EQ(RunGame(HeadlessOptions(dir, 0), clock), 0);
    for (const std::string file : {"prefs.json", "save.json"}) {
        SCOPED_TRACE(file);
        std::vector<std::filesystem::path> copies;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            if (entry.path().filename().string().starts_with(file + ".corrupt.")) copies.push_back(entry.path());
        }
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(Engine::Files::ReadText(copies[0]).value, deep);
        EXPECT_TRUE(log.ContainsSubstring(file + " is corrupt (it is nested deeper than 256 levels); kept aside as " +
                                          copies[0].filename().string()));
    }
    // The preferences started empty and had nothing to write; the save is written from defaults.
    const auto saved = Engine::Files::ReadText(dir / "save.json");
    ASSERT_TRUE(saved.ok);
    EXPECT_TRUE(nlohmann::json::parse(saved.value).contains("UserInfoServiceLocal"));
}

TEST_F(GameApp, TheUiAtlasOfTheBuildIsRegisteredByAddress) {
    TestSupport::TempDir dir;
    Engine::SteppedClock clock;
    AppOptions options = HeadlessOptions(dir, 1);
    options.generatedAssetsDir = TINTORA_BUILD_ASSETS_DIR;
    Engine::Loop loop(clock);
    RegisterGeneratedAssets(options, loop);
    auto load = loop.Atlases().LoadAsync(UiAtlasAddress);
    for (int i = 0; i < 3 && !load.IsDone(); ++i) loop.RunFrame();
    ASSERT_TRUE(load.Succeeded()) << load.Error();
    EXPECT_TRUE(load.Result()->GetSprite("button_primary"));
}

namespace {

// Runs the real game on a stepped clock that moves one frame of a 60 Hz display at the end of
// every frame, and notes at each frame's end what the player sees: the splash and its bar, the
// current screen and the current popup. A press can be scripted for a frame.
class WatchedRun final : public Engine::IFramePhaseHandler {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    struct Seen {
        bool splashShown = false;  // drawn and opaque
        float splashBar = -1.0f;
        std::string screen;        // the current screen, once it is showing
        std::string popupTitle;    // the current message popup's title
        bool connectionProblem = false;  // the no-network popup is showing
        std::string lobbyPage;     // the lobby's focused page
    };

    int Run(AppOptions options) {
        options.generatedAssetsDir = TINTORA_BUILD_ASSETS_DIR;
        return RunGame(options, clock, [this](Engine::Loop& loop) {
            _loop = &loop;
            loop.UserInput().SetSource(&input);
            loop.Hooks().Add(Engine::FramePhase::Destroy, this);
            if (beforeStart) beforeStart(loop);
        });
    }
    void PressAt(int frame, Engine::Vector2 position) {
        _pressFrame = frame;
        _pressAt = position;
    }
    // The screen as drawn by the end of this frame, written to `path`: a moment the game's own
    // screenshot, which waits for the screen to settle, does not show.
    void ShootAt(int frame, std::filesystem::path path) {
        _shotFrame = frame;
        _shotPath = std::move(path);
    }
    // From this frame on, each frame moves the clock by this much (the loop caps what game time
    // takes of it).
    void SpeedUpFrom(int frame, double secondsPerFrame) {
        _speedUpFrame = frame;
        _fastFrameSeconds = secondsPerFrame;
    }

    void OnFramePhase(Engine::FramePhase) override {
        ++frames;
        clock.AdvanceSeconds(_speedUpFrame >= 0 && frames >= _speedUpFrame ? _fastFrameSeconds : FrameSeconds);
        if (frames == _pressFrame) {
            input.MouseDown(_pressAt);
            input.NextFrame();
            input.MouseUp(_pressAt);
            input.NextFrame();
        }
        last = Look();
        if (frames == _shotFrame) {
            EXPECT_TRUE(Engine::SaveScreenshotPng(_shotPath).ok);
        }
    }

    Engine::SteppedClock clock;
    Engine::ScriptedInputSource input;
    std::function<void(Engine::Loop&)> beforeStart;
    int frames = 0;
    Seen last;

private:
    Seen Look() const {
        Seen seen;
        if (Engine::SceneObject* splash = _loop->Scenes().FindObject("DefaultSplashScreen")) {
            const auto* canvas = splash->GetComponent<Engine::UI::Canvas>();
            const auto* group = splash->GetComponent<Engine::UI::CanvasGroup>();
            seen.splashShown = canvas && canvas->Enabled() && group && group->Alpha() == 1.0f;
            if (auto* bar = splash->GetComponentInChildren<Tintora::Loading::LoaderProgressBar>()) {
                seen.splashBar = bar->GetComponent<Engine::UI::Image>()->FillAmount();
            }
        }
        using Tintora::Core::ServiceLocator;
        if (auto* screens = ServiceLocator::Get<Tintora::UI::IScreenService>(true)) {
            const Tintora::UI::Screen* screen = screens->GetCurrentScreen();
            if (screen && screen->IsShowing()) seen.screen = screen->IdName();
        }
        if (auto* popups = ServiceLocator::Get<Tintora::UI::IPopupsManager>(true)) {
            if (auto* message = popups->GetCurrentPopup<Tintora::UI::MessagePopup>()) {
                seen.popupTitle = message->TitleText->text();
            }
            seen.connectionProblem = popups->IsPopupShowing(Tintora::POPUP::ConnectionProblem);
        }
        if (const Tintora::Lobby::PagesList* lobby = Tintora::Lobby::UsePagesList::Registered()) {
            const Tintora::Lobby::Page* page =
                lobby->_pagesScrollList ? lobby->_pagesScrollList->FocusedPage() : nullptr;
            if (page) seen.lobbyPage = page->UniqueID();
        }
        return seen;
    }

    Engine::Loop* _loop = nullptr;
    int _pressFrame = -1;
    Engine::Vector2 _pressAt;
    int _speedUpFrame = -1;
    double _fastFrameSeconds = FrameSeconds;
    int _shotFrame = -1;
    std::filesystem::path _shotPath;
};

constexpr Engine::Color32 Cream{255, 246, 238, 255};
constexpr Engine::Color32 Violet{124, 92, 250, 255};

std::filesystem::path ScreenshotPath(const char* name) {
    const std::filesystem::path folder = "screenshots";
    std::filesystem::create_directories(folder);
    return folder / name;
}

Engine::Image LoadShot(const std::filesystem::path& path) {
    auto png = Engine::LoadImageFile(path);
    EXPECT_TRUE(png.ok) << png.error;
    return png.image;
}

}  // namespace

// A screenshot run (which goes on until the screen it reached has settled) writes the whole
// screen the game draws.
TEST_F(GameApp, ScreenshotRunWritesAPhoneSizedPng) {
    TestSupport::TempDir dir;
    WatchedRun run;
    AppOptions options = HeadlessOptions(dir, 3);
    options.screenshotPath = (dir / "frame.png").string();

    EXPECT_EQ(run.Run(options), 0);
    auto png = Engine::LoadImageFile(dir / "frame.png");
    ASSERT_TRUE(png.ok) << png.error;
    EXPECT_EQ(png.image.Width(), 1080);
    EXPECT_EQ(png.image.Height(), 1920);
}

// The start-up shows the splash from its first frames, its bar following the loader's chunks.
TEST_F(GameApp, TheGameStartsOnTheSplashWithItsLoadingBar) {
    TestSupport::TempDir dir;
    Engine::LogCapture log;
    WatchedRun run;
    const AppOptions options = HeadlessOptions(dir, SplashMidLoadingFrame);
    const std::filesystem::path shotPath = ScreenshotPath("game_splash_loading.png");
    run.ShootAt(SplashMidLoadingFrame, shotPath);

    ASSERT_EQ(run.Run(options), 0);
    EXPECT_TRUE(run.last.splashShown);
    EXPECT_GT(run.last.splashBar, 0.0f);
    EXPECT_LT(run.last.splashBar, 1.0f);
    EXPECT_EQ(run.last.screen, "");

    const Engine::Image shot = LoadShot(shotPath);
    ASSERT_EQ(shot.Width(), 1080);
    EXPECT_EQ(shot.GetPixel32(20, 20), Violet) << "the splash's background";
    EXPECT_EQ(shot.GetPixel32(540, 1180), Cream) << "the logo's palette";
    const Engine::Color32 filled = shot.GetPixel32(260, 325);
    EXPECT_GT(filled.r, 200);
    EXPECT_LT(filled.b, 140) << "the coral part of the bar";
}

// The main scene opens on the lobby, which takes the splash away: the catalogue's pictures with
// their previews, its category strip and the lobby's tabs.
TEST_F(GameApp, TheGameArrivesInTheLobbyAndTheSplashGoes) {
    TestSupport::TempDir dir;
    Engine::LogCapture log;
    WatchedRun run;
    AppOptions options = HeadlessOptions(dir, ArrivedFrame);
    options.screenshotPath = ScreenshotPath("game_lobby.png").string();

    ASSERT_EQ(run.Run(options), 0);
    EXPECT_EQ(run.last.screen, "Lobby");
    EXPECT_EQ(run.last.lobbyPage, "Catalog");
    EXPECT_FALSE(run.last.splashShown);
    EXPECT_EQ(run.last.splashBar, 1.0f);
    EXPECT_TRUE(log.Contains("SceneLoadingHandler: OnSceneChanged Main"));
    EXPECT_TRUE(log.Contains("ScreenService: Show screen Lobby"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << "no error on the way";

    const Engine::Image shot = LoadShot(options.screenshotPath);
    EXPECT_EQ(shot.GetPixel32(20, 1900), Cream) << "the lobby's background";
    EXPECT_EQ(shot.GetPixel32(540, 8), (Engine::Color32{255, 255, 255, 255})) << "the tab bar";
    EXPECT_EQ(shot.GetPixel32(195, 1705), Violet) << "the chip of the category shown";
    EXPECT_NE(shot.GetPixel32(270, 1300), Cream) << "a picture's preview";
}

// A tap on the lobby's daily tab brings the daily page into view.
TEST_F(GameApp, TheDailyTabOfTheLobbyShowsTheDailyPictures) {
    constexpr long TapFrames = 40;
    TestSupport::TempDir dir;
    Engine::LogCapture log;
    WatchedRun run;
    AppOptions options = HeadlessOptions(dir, ArrivedFrame + TapFrames);
    options.screenshotPath = ScreenshotPath("game_lobby_daily.png").string();
    // The middle of the second of the tab bar's tabs, which share the phone's width: pictures,
    // daily, feed, albums, stories and my works.
    constexpr float PhoneWidth = 1080.0f;
    constexpr float LobbyTabs = 6.0f;
    run.PressAt(ArrivedFrame, {1.5f * PhoneWidth / LobbyTabs, 100.0f});

    ASSERT_EQ(run.Run(options), 0);
    EXPECT_EQ(run.last.lobbyPage, "Daily");
    EXPECT_TRUE(AppTests::WasSent(AppTests::SentAnalyticsEvents(dir.Path()), "tn_btn_click",
                                  {{"pr_amount", "0"}, {"pr_content_id", "tab_Daily"}}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

// A device without a network still starts, and in the lobby is shown the connection
// popup once three minutes of game time have passed.
TEST_F(GameApp, OfflineTheGameStartsAndShowsTheConnectionPopupAfterThreeMinutes) {
    constexpr double ThirdOfASecond = 1.0 / 3.0;
    constexpr long ThreeMinutesOfThirds = 3 * 60 * 3;
    constexpr long PopupLoadFrames = 40;
    TestSupport::ScriptedNetworkStatus network{false};
    TestSupport::TempDir dir;
    Engine::LogCapture log;
    WatchedRun run;
    run.SpeedUpFrom(ArrivedFrame, ThirdOfASecond);
    AppOptions options = HeadlessOptions(dir, ArrivedFrame + ThreeMinutesOfThirds + PopupLoadFrames);
    options.screenshotPath = ScreenshotPath("connection_problem_popup.png").string();

    ASSERT_EQ(run.Run(options), 0);
    EXPECT_TRUE(log.Contains("NetworkManager: Load"));
    EXPECT_EQ(run.last.screen, "Lobby");
    EXPECT_TRUE(run.last.connectionProblem);
    EXPECT_EQ(std::ranges::count(log.Messages(), std::string("Internet : ConnectionProblem")), 1);
    const Engine::Image shot = LoadShot(options.screenshotPath);
    EXPECT_EQ(shot.GetPixel32(150, 1000), (Engine::Color32{255, 255, 255, 255})) << "the popup's panel";
}

// A splash that can't be created holds its chunk only up to the marker's limit.
TEST_F(GameApp, AMissingSplashDoesNotHoldTheStartUp) {
    TestSupport::TempDir dir;
    Engine::LogCapture log;
    WatchedRun run;
    run.beforeStart = [](Engine::Loop& loop) {
        loop.PrefabRegistry().SetFailureForTests("SplashScreen/DefaultSplashScreen", true);
    };

    EXPECT_EQ(run.Run(HeadlessOptions(dir, 0)), 0) << "the main scene is reached";
    EXPECT_TRUE(log.Contains("Loader wait limit, go to next chunk without wait loading completed!"));
    EXPECT_TRUE(log.ContainsSubstring("SplashScreenService: can't create the splash screen: "));
}

// A second run in one process (an activity restart on a phone) starts clean by construction: it
// finds nothing of the first run, and logs and arrives exactly as the first one did.
TEST_F(GameApp, ASecondRunInTheSameProcessStartsCleanAndSeesWhatTheFirstSaw) {
    struct RunSeen {
        int exitCode = -1;
        size_t objectsBeforeStart = 0;
        bool screensBoundBeforeStart = true;
        std::vector<std::string> messages;
        WatchedRun::Seen last;
    };
    auto runOnce = [] {
        TestSupport::TempDir dir;
        Engine::LogCapture log;
        WatchedRun run;
        RunSeen seen;
        run.beforeStart = [&seen](Engine::Loop&) {
            seen.objectsBeforeStart = Engine::ObjectRegistry::LiveCount();
            seen.screensBoundBeforeStart = Tintora::Core::ServiceLocator::IsBind<Tintora::UI::IScreenService>();
        };
        seen.exitCode = run.Run(HeadlessOptions(dir, ArrivedFrame));
        // Each run has a folder of its own, and the catalogue logs the install date and the
        // hourly bonus the time its new code counts from, times of the wall clock; the lines are
        // compared without them. How many frames were drawn rather than left out depends on the
        // frames on which the workers' decodes happen to arrive, so that count is left out too.
        constexpr std::string_view InstallDateLine = "ContentCatalogMonolithService InstallDate = ";
        constexpr std::string_view HourlyBonusTimeLine = "HourlyBonusManager LastTakeBonusTime ";
        constexpr std::string_view FramesDrawnLine = "GameApp: ";
        constexpr std::string_view FramesDrawnCount = " frames drawn, ";
        // Each new player gets an id of its own, and each start of the event library a session.
        constexpr std::string_view PlayerIdLine = "AnalyticsService: AppsFlyerAnalyticServicePlatform::setCustomerUserID";
        constexpr std::string_view EventLibraryStartLine = "TintoraDataLakeAnalyticServicePlatform InitComplete.";
        for (std::string message : log.Messages()) {
            for (size_t at = message.find(dir.Path().string()); at != std::string::npos;
                 at = message.find(dir.Path().string())) {
                message.replace(at, dir.Path().string().size(), "<data>");
            }
            if (message.starts_with(InstallDateLine)) message = std::string(InstallDateLine) + "<date>";
            if (message.starts_with(HourlyBonusTimeLine)) message = std::string(HourlyBonusTimeLine) + "<date>";
            if (message.starts_with(PlayerIdLine)) message = std::string(PlayerIdLine) + "<id>";
            if (const size_t at = message.find(EventLibraryStartLine); at != std::string::npos) {
                message = message.substr(0, at + EventLibraryStartLine.size()) + "<ids>";
            }
            if (message.starts_with(FramesDrawnLine) && message.find(FramesDrawnCount) != std::string::npos) {
                message = std::string(FramesDrawnLine) + "<frames drawn>";
            }
            seen.messages.push_back(std::move(message));
        }
        // Downloads and decodes end in whatever order the worker threads finish them, so the
        // lines are compared as a set of lines, not in the order they arrived.
        std::sort(seen.messages.begin(), seen.messages.end());
        seen.last = run.last;
        return seen;
    };

    const RunSeen first = runOnce();
    const RunSeen second = runOnce();
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.objectsBeforeStart, first.objectsBeforeStart);
    EXPECT_FALSE(first.screensBoundBeforeStart);
    EXPECT_FALSE(second.screensBoundBeforeStart);
    std::vector<std::string> onlyFirst, onlySecond;
    std::set_difference(first.messages.begin(), first.messages.end(), second.messages.begin(), second.messages.end(),
                        std::back_inserter(onlyFirst));
    std::set_difference(second.messages.begin(), second.messages.end(), first.messages.begin(), first.messages.end(),
                        std::back_inserter(onlySecond));
    EXPECT_EQ(onlyFirst, std::vector<std::string>{}) << "lines of the first run only";
    EXPECT_EQ(onlySecond, std::vector<std::string>{}) << "lines of the second run only";
    EXPECT_EQ(first.last.screen, "Lobby");
    EXPECT_EQ(second.last.screen, first.last.screen);
    EXPECT_EQ(second.last.splashShown, first.last.splashShown);
    EXPECT_EQ(second.last.popupTitle, first.last.popupTitle);
}

namespace {

class BundledPicture final : public Tintora::ContentApp::Content {
public:
    using Content::Content;
    float GetProgress() const override { return 0.0f; }
};

// From a frame on, loads one picture through the game's content load service.
class LoadPictureFrom final : public Engine::IFramePhaseHandler {
public:
    LoadPictureFrom(int frame, std::string id) : _frame(frame), _id(std::move(id)) {}
    void OnFramePhase(Engine::FramePhase) override {
        if (++_frames != _frame) return;
        auto* service = Tintora::Core::ServiceLocator::Get<Tintora::ContentApp::IContentLoadService>();
        if (service) load = service->LoadContentAsync<BundledPicture>(_id);
    }
    Engine::Task<std::shared_ptr<BundledPicture>> load;

private:
    int _frame;
    std::string _id;
    int _frames = 0;
};

}  // namespace

// The desktop game reads the pictures its build packed as its content CDN, through the content
// load service and the files loader, the same path a phone takes to its CDN.
TEST_F(GameApp, TheGameLoadsABundledPictureFromThePackedCdnThroughTheContentService) {
    const std::filesystem::path cdn = std::filesystem::path(TINTORA_BUILD_ASSETS_DIR).parent_path() / "cdn";
    if (!std::filesystem::exists(cdn / "animal_cat" / "manifest")) GTEST_SKIP() << "the build packed no pictures";
    TestSupport::TempDir dir;
    Engine::LogCapture log;
    WatchedRun run;
    LoadPictureFrom loader(ArrivedFrame, "animal_cat");
    run.beforeStart = [&loader](Engine::Loop& loop) { loop.Hooks().Add(Engine::FramePhase::Destroy, &loader); };
    AppOptions options = HeadlessOptions(dir, ArrivedFrame + 600);
    options.cdnDir = cdn.string();

    ASSERT_EQ(run.Run(options), 0);
    ASSERT_TRUE(loader.load.IsCompleted());
    const std::shared_ptr<BundledPicture> picture = loader.load.Result();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetTexture("segments.png")->Width(), 2048);
    EXPECT_TRUE(picture->ContainsFile("meta"));
    EXPECT_TRUE(log.Contains("ContentLoadService : content CDN " +
                             Tintora::Core::Files::FilesLoadService::FileUrl(cdn.lexically_normal().string())));
    EXPECT_TRUE(log.Contains("ContentLoadService :animal_cat critical files loaded success!"));
}

// A CDN that serves nothing: every preview fetch fails and waits to be tried again when the game
// quits. The waits end with the run and no fault is logged for them.
TEST_F(GameApp, AQuitWhileFetchesWaitToBeTriedAgainLogsNoFault) {
    TestSupport::TempDir dir;
    TestSupport::TempDir emptyCdn;
    Engine::LogCapture log;
    WatchedRun run;
    AppOptions options = HeadlessOptions(dir, ArrivedFrame + 60);
    options.cdnDir = emptyCdn.Path().string();

    ASSERT_EQ(run.Run(options), 0);
    ASSERT_EQ(run.last.screen, "Lobby");
    EXPECT_TRUE(log.ContainsSubstring("preview.jpg failed")) << "the previews were asked for and failed";
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

namespace {

// Raises a signal in the given frame, as the system would send it to the game.
class RaiseInFrame final : public Engine::IFramePhaseHandler {
public:
    RaiseInFrame(int frame, int signal) : _frame(frame), _signal(signal) {}
    void OnFramePhase(Engine::FramePhase) override {
        if (++_frames == _frame) std::raise(_signal);
    }

private:
    int _frame;
    int _signal;
    int _frames = 0;
};

}  // namespace

// A closed terminal (SIGHUP), like SIGTERM, ends the game the way a quit does: its save is made
// on the way out and it exits normally.
TEST_F(GameApp, SighupAndSigtermEndTheRunLikeAQuitWithItsSave) {
    for (int signal : {SIGHUP, SIGTERM}) {
        const std::string name = signal == SIGHUP ? "SIGHUP" : "SIGTERM";
        SCOPED_TRACE(name);
        TestSupport::TempDir dir;
        Engine::SteppedClock clock;
        Engine::LogCapture log;
        RaiseInFrame raise(200, signal);
        const int exitCode = RunGame(HeadlessOptions(dir, 1000), clock, [&raise](Engine::Loop& loop) {
            loop.Hooks().Add(Engine::FramePhase::Destroy, &raise);
        });
        EXPECT_EQ(exitCode, 0);
        EXPECT_TRUE(log.Contains("GameApp: " + name + " received, quitting"));
        EXPECT_TRUE(log.Contains("GameApp: quit after 201 frames"));
        EXPECT_TRUE(Engine::Files::Exists(dir / "save.json"));
    }
}

// A persistent folder that can't be used would let the player play a whole run for nothing:
// the game refuses to start and says why.
TEST_F(GameApp, AnUnusablePersistentFolderRefusesTheStart) {
    TestSupport::TempDir dir;
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(dir / "a-file", "not a folder"));
    struct Case {
        std::filesystem::path dataDir;
        std::string why;
    };
    const Case cases[] = {
        {dir / "a-file", "it is not a folder"},
        {dir / "a-file" / "below", "it can't be made"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataDir.string());
        Engine::SteppedClock clock;
        Engine::LogCapture log;
        AppOptions options = HeadlessOptions(dir, 5);
        options.dataDir = c.dataDir.string();
        EXPECT_EQ(RunGame(options, clock), ExitCodeFolderUnusable);
        EXPECT_TRUE(log.Contains("GameApp: can't use the persistent folder " + c.dataDir.string() + ": " + c.why));
        EXPECT_FALSE(log.ContainsSubstring("GameApp: quit after"));
    }
}

// Two games on one persistent folder would lose each other's counts: a second game, a real
// process, refuses to start while this run holds the folder, names it and exits non-zero.
TEST_F(GameApp, ASecondGameOnTheSameFolderRefusesToStart) {
    TestSupport::TempDir data;
    TestSupport::TempDir outside;
    ASSERT_TRUE(Engine::PersistentFolder::Set(data.Path()));
    ASSERT_TRUE(Engine::PersistentFolder::Claim().ok);
    const std::filesystem::path errors = outside / "stderr.txt";
    const auto second = Tintora::Atlas::RunProcess({TINTORA_GAME_EXECUTABLE, "--headless", "--frames", "1", "--data-dir",
                                                    data.Path().string(), "--assets-dir", TINTORA_ASSETS_DIR},
                                                   errors);
    ASSERT_TRUE(second.started) << second.Describe();
    EXPECT_EQ(second.exitStatus, ExitCodeFolderUnusable) << second.Describe();
    const auto text = Engine::Files::ReadText(errors);
    EXPECT_NE(text.value.find("GameApp: can't use the persistent folder " + data.Path().string() +
                              ": another run of the game is using it"),
              std::string::npos)
        << text.value;
    EXPECT_FALSE(Engine::Files::Exists(data / "save.json"));
    EXPECT_FALSE(Engine::Files::Exists(data / LogFileName));
}
