// The game executable: parses the command line and runs the game on the system clock, its
// frames paced by sleeping the main thread.

#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "engine/time/Clock.h"
#include "engine/time/FramePacer.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = Tintora::App::ParseAppOptions(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "tintora: %s\n%s\n", parsed.error.c_str(), Tintora::App::AppUsage());
        return 2;
    }
    if (parsed.options->helpRequested) {
        std::printf("%s\n", Tintora::App::AppUsage());
        return 0;
    }
    Tintora::App::AppOptions options = *parsed.options;
    options.generatedAssetsDir = TINTORA_BUILD_ASSETS_DIR;
    if (options.cdnDir.empty()) options.cdnDir = TINTORA_CDN_DIR;
    Engine::SystemClock clock;
    Engine::ThreadSleeper sleeper;
    return Tintora::App::RunGame(options, clock, {}, &sleeper);
}
