#include "app/GameApp.h"

#include <memory>

#include "app/StartupScenes.h"
#include "core/Loader.h"
#include "core/ProjectEntryPoint.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/NumberText.h"
#include "engine/PersistentFolder.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace Tintora::App {
namespace {

// Until the game has a window and a user interface, a run without a frame count ends once the
// main scene is up; this bounds the wait if it never comes.
constexpr int64_t MaxFramesToReachMainScene = 600;

void ConfigureFolders(const AppOptions& options) {
    if (!options.dataDir.empty()) Engine::PersistentFolder::Set(options.dataDir);
    Engine::Resources::SetRoot(options.assetsDir.empty() ? std::filesystem::path("assets")
                                                         : std::filesystem::path(options.assetsDir));
}

bool MainSceneIsActive(Engine::Loop& loop) {
    return loop.Scenes().ActiveScene().BuildIndex() == Engine::SceneManager::MainSceneIndex;
}

void RunFrames(const AppOptions& options, Engine::Loop& loop) {
    if (options.frames > 0) {
        loop.Run(options.frames);
        return;
    }
    RunUntilMainScene(loop, MaxFramesToReachMainScene);
    if (!MainSceneIsActive(loop)) Engine::Log::Error("GameApp: the main scene was not reached");
}

}  // namespace

void StartGame(Engine::Loop& loop) {
    Core::ServiceLocator::ResetForNewRun();
    Loading::Loader::ResetForNewRun();
    Loading::ProjectEntryPoint::ResetForNewRun();
    RegisterGameScenes(loop);
    loop.Scenes().LoadSceneAsync(Engine::SceneManager::StartupSceneIndex);
}

int64_t RunUntilMainScene(Engine::Loop& loop, int64_t maxFrames) {
    int64_t frames = 0;
    while (frames < maxFrames && !loop.QuitRequested() && !MainSceneIsActive(loop)) {
        loop.RunFrame();
        ++frames;
    }
    return frames;
}

int RunGame(const AppOptions& options, Engine::IClock& clock) {
    ConfigureFolders(options);
    auto logFile = std::make_shared<Engine::FileLogSink>(Engine::PersistentFolder::Path() / LogFileName);
    Engine::Log::AddSink(logFile);

    int exitCode = 0;
    {
        Engine::Loop loop(clock);
        StartGame(loop);
        RunFrames(options, loop);
        loop.Quit();
        if (!MainSceneIsActive(loop)) exitCode = 1;
        Engine::Log::Info("GameApp: quit after " + Engine::NumberText::FromInt64(loop.FrameTime().FrameCount()) +
                          " frames");
    }
    if (!Engine::Preferences::Save().ok) exitCode = 1;
    Engine::Log::RemoveSink(logFile);
    return exitCode;
}

}  // namespace Tintora::App
