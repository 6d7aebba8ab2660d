#pragma once
// The game's scenes: build index 0 is the start-up scene (the entry object that lives for the
// whole run, with the loader and the services), build index 1 the main scene.

#include <string>

namespace Engine {
class Loop;
}

namespace Tintora::App {

inline constexpr const char* StartupSceneName = "StartUp";
inline constexpr const char* MainSceneName = "Main";
inline constexpr const char* EntryPointObjectName = "EntryPoint";
inline constexpr const char* EntryObjectName = "Entry";
inline constexpr const char* LoaderObjectName = "Loader";

// What the scenes take from the command line.
struct GameScenesSettings {
    std::string cdnDir;  // the content CDN as a local folder; empty: the configured base URL
    bool mockAds = false;  // the mock ads service in place of the ads service
};

void RegisterGameScenes(Engine::Loop& loop, const GameScenesSettings& settings);

// A camera in the scene that stands before the start-up scene, clearing to the splash's colour:
// the frames before the start-up scene is built (it is, two frames after the game asks for it)
// show the splash's background, as a phone's launch screen does, instead of black. It goes with
// that scene.
void AddLaunchScreen(Engine::Loop& loop);

}  // namespace Tintora::App
