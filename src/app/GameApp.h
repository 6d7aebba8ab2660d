#pragma once
// Runs the game: sets up the folders and the log file, builds the loop and the scenes, runs
// frames, and saves what must be saved on the way out.

#include "app/AppOptions.h"

namespace Engine {
class IClock;
}

namespace Tintora::App {

inline constexpr const char* LogFileName = "log.txt";

// Returns the process exit code. The clock is the system clock in the game, a stepped one in tests.
int RunGame(const AppOptions& options, Engine::IClock& clock);

}  // namespace Tintora::App
