#include "app/GameApp.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "ads/build/AdsPrefabs.h"
#include "ads/build/AlbumsPromoPrefabs.h"
#include "ads/build/PromoPrefabs.h"
#include "ads/build/OfferPrefabs.h"
#include "ads/build/StubAdsPlatformPrefabs.h"
#include "ads/desktop/DesktopAdsPrefab.h"
#include "ads/mock/MockAdsUIPrefab.h"
#include "analytics/build/AnalyticsPlatformPrefabs.h"
#include "app/PresentationPrefabs.h"
#include "app/ScreenSettling.h"
#include "app/StartupScenes.h"
#include "app/autoplay/AutoplayDriver.h"
#include "app/debug/PlacementLog.h"
#include "coloring/build/ColoringPrefabs.h"
#include "consent/build/ConsentPrefabs.h"
#include "core/loading/Loader.h"
#include "core/loading/ProjectEntryPoint.h"
#include "core/save/SaveStoragePrefabs.h"
#include "core/scheduling/SchedulerHelper.h"
#if TINTORA_DEBUG_TOOLS
#include "debugtools/build/DebugToolsPrefabs.h"
#endif
#include "core/services/ServiceLocator.h"
#include "economy/build/EconomyPrefabs.h"
#include "economy/counters/CurrencyPrefabs.h"
#include "engine/FramePhases.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/ProcessMemory.h"
#include "engine/RunContext.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/io/FileLogSink.h"
#include "engine/io/FileResult.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screenshots.h"
#include "engine/render/SpriteAtlasFile.h"
#include "engine/sdl/SdlAudioOutput.h"
#include "engine/sdl/SdlEventPump.h"
#include "engine/sdl/Window.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/NumberText.h"
#include "engine/time/Culture.h"
#include "engine/time/FramePacer.h"
#include "engine/ui/UiSystem.h"
#include "lobby/build/LobbyPrefabs.h"
#include "notifications/NotificationPlatformPrefabs.h"
#include "platform/QuitSignals.h"
#include "platform/notifications/DesktopFirebaseMessaging.h"
#include "platform/notifications/RunNotificationSdks.h"
#include "presentation/sound/SoundButtons.h"
#include "presentation/themes/build/ThemePrefabs.h"
#include "progression/build/ProgressionPrefabs.h"
#include "sharing/SharingPrefabs.h"
#include "services/support/build/SupportPrefabs.h"
#include "stickers/StickerObject.h"
#include "stickers/build/StickerPrefabs.h"
#include "social/build/SocialPrefabs.h"
#include "tools/editor/EditorScenes.h"
#include "ui/LoadingViews.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupsLayer.h"

namespace Tintora::App {
namespace {

// A run without a frame count first runs until the main scene is up; this bounds the wait if it
// never comes.
constexpr int64_t MaxFramesToReachMainScene = 600;

void ConfigureFolders(const AppOptions& options) {
    if (!options.dataDir.empty()) Engine::PersistentFolder::Set(options.dataDir);
    Engine::Resources::SetRoot(options.assetsDir.empty() ? std::filesystem::path("assets")
                                                         : std::filesystem::path(options.assetsDir));
}

bool MainSceneIsActive(Engine::Loop& loop) {
    return loop.Scenes().ActiveScene().BuildIndex() == Engine::SceneManager::MainSceneIndex;
}

// A popup shown before the main scene is up holds start-up until a player answers it (the
// consent question, an update); null when none does.
const UI::Popup* PopupHoldingStartup(Engine::Loop& loop) {
    if (MainSceneIsActive(loop)) return nullptr;
    const auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    return popups && popups->IsPopupShowing() ? popups->GetCurrentPopup() : nullptr;
}

// A window when asked for one; where no display can show it, the same game offscreen. Null
// only when no GL context can be made at all: the game then runs on the null device.
std::unique_ptr<Engine::Window> OpenGameWindow(const AppOptions& options, Engine::Loop& loop,
                                               Engine::SdlEventPump& pump) {
    Engine::WindowOptions windowOptions;
    windowOptions.windowWidth = options.windowWidth;
    windowOptions.windowHeight = options.windowHeight;
    windowOptions.screenWidth = options.screenWidth;
    windowOptions.screenHeight = options.screenHeight;
    windowOptions.headless = options.headless;
    auto window = Engine::OpenWindow(loop, windowOptions, &pump);
    if (!window && !options.headless) {
        Engine::Log::Warning("GameApp: can't open a window, running headless");
        windowOptions.headless = true;
        window = Engine::OpenWindow(loop, windowOptions, &pump);
    }
    if (!window) Engine::Log::Error("GameApp: no render device, running without drawing");
    return window;
}

// The voices of the audio output: the sound service plays at most one fewer counted effects.
constexpr int GameVoiceCount = 32;
// The mixer's groups and snapshots, which the effects, the music and the mixer triggers name.
constexpr const char* GameMixerAsset = "Audio/GameMixer";

// The audio output lives on a thread of its own: opening it (a sound server may take a while)
// and every mixer call stay off the frames. A headless run has no output unless a driver is
// named (SDL_AUDIODRIVER, e.g. "disk" to write what plays to a file); a machine without sound
// runs silent. Neither is a fault: an info line says so.
void OpenAudioOutput(const AppOptions& options, Engine::Loop& loop) {
    if (options.headless && std::getenv("SDL_AUDIODRIVER") == nullptr) {
        Engine::Log::Info("GameApp: headless, no audio output");
        return;
    }
    loop.Audio().UseDevice(Engine::OpenSdlAudioOutput(GameVoiceCount));
}

void ConfigureScreen(const AppOptions& options, Engine::Loop& loop) {
    Engine::Screen& screen = loop.Render().GetScreen();
    if (options.safeArea) screen.SetSafeArea(*options.safeArea);
    loop.Ui().SetScreenProvider([&screen] {
        return Engine::UI::ScreenMetrics{{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())},
                                         screen.Dpi()};
    });
}

// Runs frames while `more` holds before each one, at most maxFrames and never past a quit, each
// waiting for its turn at the target frame rate when there is a pacer; returns the frames run.
int64_t RunFramesWhile(Engine::Loop& loop, int64_t maxFrames, Engine::FramePacer* pacer,
                       const std::function<bool()>& more) {
    int64_t frames = 0;
    while (frames < maxFrames && !loop.QuitRequested() && more()) {
        if (pacer) pacer->WaitForNextFrame(loop.FrameTime().TargetFrameRate());
        loop.RunFrame();
        ++frames;
    }
    return frames;
}

// A run bounded by --frames goes as fast as it can; any other keeps to the target frame rate
// when it has a pacer. An autoplay run goes until its driver has finished (it caps its own
// frames), at the frame rate also headless: its cap counts a player's frames, which the
// animations and flights it waits for in real time (a reward popup's) would otherwise spend by
// the thousand, frames racing while nothing moves. False when a run without a frame count did
// not reach the main scene and no player can answer what holds it.
bool RunFrames(const AppOptions& options, Engine::Loop& loop, const AutoplayDriver* autoplay, bool windowShown,
               Engine::FramePacer* pacer) {
    if (autoplay) {
        RunFramesWhile(loop, std::numeric_limits<int64_t>::max(), pacer, [autoplay] { return !autoplay->Finished(); });
        return true;
    }
    if (options.frames > 0) {
        loop.Run(options.frames);
        return true;
    }
    RunFramesWhile(loop, MaxFramesToReachMainScene, pacer,
                   [&loop] { return !MainSceneIsActive(loop) && !PopupHoldingStartup(loop); });
    if (loop.QuitRequested()) return true;
    if (const UI::Popup* holding = PopupHoldingStartup(loop)) {
        // A player in the window answers it and plays on; a screenshot shows what they see.
        if (!options.screenshotPath.empty()) return true;
        if (windowShown) {
            loop.Run(Engine::Loop::Unlimited, pacer);
            return true;
        }
        Engine::Log::Error("GameApp: start-up waits for a player's answer to the popup " + holding->IdName() +
                           ", which a run without a window can't give (--autoplay gives it)");
        return false;
    }
    if (!MainSceneIsActive(loop)) {
        Engine::Log::Error("GameApp: the main scene was not reached");
        return false;
    }
    // A shown window runs until the player closes it; headless runs end here, and so does a
    // run that only makes a screenshot.
    if (windowShown && options.screenshotPath.empty()) loop.Run(Engine::Loop::Unlimited, pacer);
    return true;
}

// Runs frames, at the frame rate when there is a pacer, until the screen the run reached has
// settled (ScreenSettling), at most the screenshot's frame cap; false, with an error saying what
// still moved, when it does not settle.
bool RunUntilSettled(Engine::Loop& loop, const Engine::GlRenderDevice* device, Engine::FramePacer* pacer) {
    constexpr int64_t cap = AppOptions::ScreenshotSettleFrameCap;
    ScreenSettling settling(loop, device);
    for (int64_t frame = 0; frame < cap; ++frame) {
        if (loop.QuitRequested()) {
            Engine::Log::Error("GameApp: the run ended before the screen settled; no screenshot written");
            return false;
        }
        if (pacer) pacer->WaitForNextFrame(loop.FrameTime().TargetFrameRate());
        loop.RunFrame();
        if (settling.AfterFrame()) return true;
    }
    Engine::Log::Error("GameApp: the screen did not settle within " + Engine::NumberText::FromInt64(cap) + " frames (" +
                       settling.Unsettled() + "); no screenshot written");
    return false;
}

// How many frames were drawn and how many were left out because they showed what was shown.
void LogFramesDrawn(const Engine::GlRenderDevice& device) {
    Engine::Log::Info("GameApp: " + Engine::NumberText::FromInt64(static_cast<int64_t>(device.PresentedFrames())) +
                      " frames drawn, " + Engine::NumberText::FromInt64(static_cast<int64_t>(device.SkippedFrames())) +
                      " left out as unchanged");
}

bool WriteScreenshot(const AppOptions& options) {
    auto saved = Engine::SaveScreenshotPng(options.screenshotPath);
    if (saved.ok) Engine::Log::Info("GameApp: screenshot written to " + options.screenshotPath);
    return saved.ok;
}

// The screenshot of what the run reached (the lobby, where its frames brought it, or where an
// autoplay that completed its picture ended) once that has settled, so that it does not depend
// on the machine's speed. An autoplay that did not complete is shot as it stopped, to show
// where. True when there is no screenshot to write.
bool WriteSettledScreenshot(const AppOptions& options, Engine::Loop& loop, const Engine::GlRenderDevice* device,
                            Engine::FramePacer* pacer, bool asItStopped) {
    if (options.screenshotPath.empty()) return true;
    if (!asItStopped && !RunUntilSettled(loop, device, pacer)) return false;
    return WriteScreenshot(options);
}

// Ends the run, as a quit does, when the system asks the program to end (see QuitSignals).
class QuitOnSignal final : public Engine::IFramePhaseHandler {
public:
    explicit QuitOnSignal(Engine::Loop& loop) : _loop(loop) { _loop.Hooks().Add(Engine::FramePhase::Input, this); }
    ~QuitOnSignal() override { _loop.Hooks().RemoveAll(this); }
    QuitOnSignal(const QuitOnSignal&) = delete;
    QuitOnSignal& operator=(const QuitOnSignal&) = delete;

    void OnFramePhase(Engine::FramePhase) override {
        const int signal = Core::Platform::QuitSignals::Received();
        if (signal == 0 || _loop.QuitRequested()) return;
        Engine::Log::Info("GameApp: " + Core::Platform::QuitSignals::Name(signal) + " received, quitting");
        _quitBySignal = true;
        _loop.Quit();
    }
    bool QuitBySignal() const { return _quitBySignal; }

private:
    Engine::Loop& _loop;
    bool _quitBySignal = false;
};

// The log's debug switch, on for the run when asked, and back as it was after it.
class DebugLogSwitch final {
public:
    explicit DebugLogSwitch(bool on) : _before(Engine::Log::IsDebugBuild()) {
        if (on) Engine::Log::SetDebugBuild(true);
    }
    ~DebugLogSwitch() { Engine::Log::SetDebugBuild(_before); }
    DebugLogSwitch(const DebugLogSwitch&) = delete;
    DebugLogSwitch& operator=(const DebugLogSwitch&) = delete;

private:
    bool _before;
};

// A push message given on the command line reaches the game as one that arrived at launch: the
// desktop's messaging stand-in holds it for the push platform, which follows it once started.
void DeliverLaunchPushMessage(const AppOptions& options) {
    if (options.pushMessage.empty()) return;
    std::string error;
    std::optional<Core::Platform::PushMessage> message =
        Core::Platform::DesktopFirebaseMessaging::MessageFromJson(options.pushMessage, error);
    if (!message) {
        Engine::Log::Warning("GameApp: --push-message ignored: " + error);
        return;
    }
    auto messaging = std::make_shared<Core::Platform::DesktopFirebaseMessaging>();
    messaging->Deliver(std::move(*message));
    Core::Platform::UseRunFirebaseMessagingSdk(std::move(messaging));
}

int64_t AutoplayFrameCap(const AppOptions& options) {
    return options.frames > 0 ? options.frames : AppOptions::DefaultAutoplayFrameCap;
}

// The one summary line of an autoplay run, on standard output (and in the log).
void ReportAutoplay(const AutoplayDriver& autoplay) {
    const std::string summary = autoplay.Summary();
    Engine::Log::Info(summary);
    std::printf("%s\n", summary.c_str());
    std::fflush(stdout);
}

}  // namespace

void RegisterGeneratedAssets(const AppOptions& options, Engine::Loop& loop) {
    if (options.generatedAssetsDir.empty()) return;
    const std::filesystem::path folder(options.generatedAssetsDir);
    // The shipped translations are made from the texts sheet into this folder.
    Engine::Resources::SetGeneratedRoot(folder);
    loop.Fonts().RegisterStandardFonts(folder / "Fonts");
    // The splash asks for the UI atlas on its first frames: its page starts decoding now, off the
    // main thread, while the window opens and the first scene is built.
    auto atlas = std::make_shared<Engine::PrefetchedSpriteAtlasFile>(loop, folder / "UI" / "UiAtlas.json", UiAtlasName);
    loop.Atlases().RegisterSource(UiAtlasAddress, [atlas] { return atlas->Take(); });
    // The stickers' atlas is loaded when the completion popup first shows a sticker.
    loop.Atlases().RegisterSource(Stickers::StickersAtlasAddress, [file = folder / "Stickers" / "StickersAtlas.json"] {
        return Engine::LoadSpriteAtlasFile(file, Stickers::StickersAtlasName);
    });
}

void StartGame(Engine::Loop& loop, const AppOptions& options) {
    if (options.editor) {
        // The developer mode: the editor's scenes in place of the game's.
        Engine::Log::SetEditorRun(true);
        Tools::Editor::RegisterEditorScenes(loop);
        AddLaunchScreen(loop);
        loop.Scenes().LoadSceneAsync(Engine::SceneManager::StartupSceneIndex);
        return;
    }
    // Saved dates of older versions are read in the device's order of day and month.
    Engine::CultureInfo::SetCurrent(Engine::CultureInfo::DeviceCultureFromEnvironment());
    Core::RegisterSaveStoragePrefabs(loop.PrefabRegistry());
    Analytics::RegisterAnalyticsPlatformPrefabs(loop.PrefabRegistry(), {.collectHost = options.collectorUrl});
    UI::RegisterSplashScreenPrefab(loop.PrefabRegistry());
    UI::RegisterGenericPopupPrefabs(loop.PrefabRegistry());
    UI::RegisterConnectionProblemPopupPrefab(loop.PrefabRegistry());
    Sharing::RegisterSharingPrefabs(loop.PrefabRegistry());
    Stickers::RegisterStickerPrefabs(loop.PrefabRegistry());
    Lobby::RegisterLobbyPrefabs(loop.PrefabRegistry());
    Ads::RegisterAdsViewPrefabs(loop.PrefabRegistry());
    Ads::RegisterPromoPrefabs(loop.PrefabRegistry());
    Coloring::RegisterColoringPrefabs(loop.PrefabRegistry());
    Economy::RegisterCurrencyPrefabs(loop.PrefabRegistry());
    Ads::RegisterDesktopAdsPrefab(loop.PrefabRegistry());
    Consent::RegisterConsentPrefabs(loop.PrefabRegistry());
    Support::RegisterSupportPrefabs(loop.PrefabRegistry());
    Notifications::RegisterNotificationPlatformPrefabs(loop.PrefabRegistry());
    Presentation::RegisterSoundTogglePrefabs(loop.PrefabRegistry());
    RegisterPresentationPrefabs(loop.PrefabRegistry());
    Social::RegisterSocialPrefabs(loop.PrefabRegistry());
    // Only a debug build has the testers' tools: a release build has neither their code nor a way to them.
#if TINTORA_DEBUG_TOOLS
    DebugTools::InstallDebugTools(loop.PrefabRegistry());
#endif
    Themes::RegisterThemePrefabs(loop.PrefabRegistry());
    RegisterGameScenes(loop, GameScenesSettings{.cdnDir = options.cdnDir, .mockAds = options.mockAds});
    // After the other templates: an icon address registered there is kept.
    Economy::RegisterEconomyPrefabs(loop.PrefabRegistry());
    Progression::RegisterProgressionPrefabs(loop.PrefabRegistry());
    Ads::RegisterStubAdsPlatformPrefabs(loop.PrefabRegistry());
    Ads::RegisterOfferPrefabs(loop.PrefabRegistry());
    Ads::RegisterAlbumsPromoPrefabs(loop.PrefabRegistry());
    Ads::RegisterMockAdsUIPrefab(loop.PrefabRegistry());
    AddLaunchScreen(loop);
    loop.Scenes().LoadSceneAsync(Engine::SceneManager::StartupSceneIndex);
}

int64_t RunUntilMainScene(Engine::Loop& loop, int64_t maxFrames, Engine::FramePacer* pacer) {
    return RunFramesWhile(loop, maxFrames, pacer, [&loop] { return !MainSceneIsActive(loop); });
}

int RunGame(const AppOptions& options, Engine::IClock& clock, const LoopSetup& setup, Engine::ISleeper* sleeper) {
    // Everything the run holds lives in its context and goes with it: a second run in this
    // process starts clean.
    Engine::RunContext run;
    Engine::ReturnLargeBlocksToTheSystem();
    Core::Platform::QuitSignals::Install();
    const DebugLogSwitch debugLog(options.debugLog);
    ConfigureFolders(options);
    // Nothing of the run could be kept without its folder, and two games on one folder would
    // lose each other's progress: either refuses the start.
    if (const Engine::FileResult claimed = Engine::PersistentFolder::Claim(); !claimed.ok) {
        Engine::Log::Error("GameApp: " + claimed.error);
        return ExitCodeFolderUnusable;
    }
    auto logFile = std::make_shared<Engine::FileLogSink>(Engine::PersistentFolder::At(LogFileName));
    Engine::Log::AddSink(logFile);

    int exitCode = 0;
    {
        Engine::Loop loop(clock);
        QuitOnSignal quitOnSignal(loop);
        Engine::SdlEventPump pump(loop);
        // Before the window: what the build made for the game is read while the window opens.
        RegisterGeneratedAssets(options, loop);
        auto window = OpenGameWindow(options, loop, pump);
        OpenAudioOutput(options, loop);
        loop.Audio().LoadMixer(GameMixerAsset);
        ConfigureScreen(options, loop);
        std::optional<PlacementLog> placements;
        if (options.debugLog) placements.emplace(loop, window ? &window->Mapping() : nullptr);
        if (setup) setup(loop);
        // The autoplay's touches join those of the window, through the same input.
        std::optional<AutoplayInput> autoplayInput;
        std::optional<AutoplayDriver> autoplay;
        if (options.autoplay) {
            autoplayInput.emplace(loop.FrameTime(), loop.UserInput().Source());
            // A screenshot of where it ends is taken once the screen has settled, before the quit.
            autoplay.emplace(loop, *autoplayInput,
                             AutoplayDriver::Settings{options.autoplayPicture, AutoplayFrameCap(options),
                                                      options.screenshotPath.empty()});
        }
        DeliverLaunchPushMessage(options);
        StartGame(loop, options);
        std::optional<Engine::FramePacer> pacer;
        if (sleeper) pacer.emplace(clock, *sleeper);
        Engine::FramePacer* const framePacer = pacer ? &*pacer : nullptr;
        const bool reached =
            RunFrames(options, loop, autoplay ? &*autoplay : nullptr, window && !window->IsHeadless(), framePacer);
        const bool autoplayStopped = autoplay && autoplay->CurrentStage() != AutoplayDriver::Stage::Done;
        if (reached && !WriteSettledScreenshot(options, loop, window ? window->Device().get() : nullptr, framePacer,
                                               autoplayStopped)) {
            exitCode = 1;
        }
        loop.Quit();
        if (autoplay) {
            ReportAutoplay(*autoplay);
            if (exitCode == 0) exitCode = autoplay->ExitCode();
        } else if (options.frames == 0 && !reached) {
            // A run bounded by --frames may end before the main scene; one that runs until it
            // must reach it, or stop where a player's answer holds it.
            exitCode = 1;
        }
        Engine::Log::Info("GameApp: quit after " + Engine::NumberText::FromInt64(loop.FrameTime().FrameCount()) +
                          " frames");
        if (window) LogFramesDrawn(*window->Device());
    }
    if (!Engine::Preferences::Save().ok) exitCode = 1;
    Engine::Log::RemoveSink(logFile);
    return exitCode;
}

}  // namespace Tintora::App
