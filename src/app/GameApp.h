#pragma once
// Runs the game: sets up the folders and the log file, builds the loop and the scenes, runs
// frames, and saves what must be saved on the way out.

#include <cstdint>
#include <functional>

#include "app/AppOptions.h"

namespace Engine {
class FramePacer;
class IClock;
class ISleeper;
class Loop;
}

namespace Tintora::App {

inline constexpr const char* LogFileName = "log.txt";
// The exit code of a run refused because its persistent folder can't be used or is in use.
inline constexpr int ExitCodeFolderUnusable = 1;
// The UI sprites, loaded by address through the loop's atlases.
inline constexpr const char* UiAtlasAddress = "UI/UiAtlas";
inline constexpr const char* UiAtlasName = "UiAtlas";

// Registers the fonts and the UI sprite atlas that the build puts into its own assets folder.
// The atlas's page starts decoding at once, off the main thread: called before the window
// opens, the decode overlaps it.
void RegisterGeneratedAssets(const AppOptions& options, Engine::Loop& loop);
// Registers the game's scenes and starts loading the start-up scene.
void StartGame(Engine::Loop& loop, const AppOptions& options);
// Runs frames until the main scene is active, at most maxFrames, paced when given a pacer;
// returns the frames run.
int64_t RunUntilMainScene(Engine::Loop& loop, int64_t maxFrames, Engine::FramePacer* pacer = nullptr);

// Called once the loop of a run is built, before the game starts (tests step their clock from a
// frame hook, or make an asset fail).
using LoopSetup = std::function<void(Engine::Loop& loop)>;

// Returns the process exit code. The clock is the system clock in the game, a stepped one in tests.
// A run without a frame count keeps to the loop's target frame rate, waiting between frames
// through the sleeper (in the game, one that sleeps the main thread); without one, back to back.
int RunGame(const AppOptions& options, Engine::IClock& clock, const LoopSetup& setup = {},
            Engine::ISleeper* sleeper = nullptr);

}  // namespace Tintora::App
