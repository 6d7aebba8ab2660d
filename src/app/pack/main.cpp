// tintora-pack: packs picture source folders into picture packages (see PackCommand.h). The
// preview needs a GL context: without a display it runs on SDL's offscreen video driver.

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/LoopServices.h"
#include "engine/RunContext.h"
#include "engine/io/Resources.h"
#include "engine/sdl/Window.h"
#include "engine/time/Clock.h"
#include "tools/packager/PackCommand.h"

namespace {

// Packs pictures from the command line with a small headless window behind it, whose context
// serves the previews. The arguments are parsed first, so a bad command line ends with 2 before
// any window is opened. After that a missing context, an error of the whole run or a single failed
// picture each end with 1.
constexpr int PackerWindowSide = 64;

// An empty variable counts as unset, as SDL counts an empty SDL_VIDEODRIVER.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

void UseOffscreenVideoWithoutADisplay() {
    if (IsSet("SDL_VIDEODRIVER") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) return;
    // The last argument makes setenv overwrite: an SDL_VIDEODRIVER that is present but empty
    // counts as unset above, and would otherwise stay empty.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Tintora::Tools::Packager;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const ParsedPackOptions parsed = ParsePackOptions(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "tintora-pack: %s\n%s\n", parsed.error.c_str(), PackUsage());
        return 2;
    }
    // Has to come before OpenWindow, as SDL reads the variable when its video part starts.
    UseOffscreenVideoWithoutADisplay();
    Engine::RunContext run;
    Engine::Resources::SetRoot(TINTORA_ASSETS_DIR);
    Engine::SystemClock clock;
    Engine::Loop loop(clock);
    Engine::WindowOptions windowOptions;
    windowOptions.windowWidth = windowOptions.windowHeight = PackerWindowSide;
    windowOptions.screenWidth = windowOptions.screenHeight = PackerWindowSide;
    windowOptions.headless = true;
    windowOptions.title = "tintora-pack";
    // Declared after the loop, so it is destroyed before the loop it was opened on.
    const std::unique_ptr<Engine::Window> window = Engine::OpenWindow(loop, windowOptions);
    if (!window) {
        std::fprintf(stderr, "tintora-pack: no OpenGL ES 3 context for the previews\n");
        return 1;
    }
    const PackSummary summary = RunPack(*parsed.options, loop, std::cout);
    if (!summary.error.empty()) {
        std::fprintf(stderr, "tintora-pack: %s\n", summary.error.c_str());
        return 1;
    }
    std::printf("tintora-pack: %d packed, %zu failed\n", summary.packed, summary.failures.size());
    for (const std::string& failure : summary.failures) std::fprintf(stderr, "tintora-pack: FAILED %s\n", failure.c_str());
    // Pictures packed before or after a failed one still count as packed, yet one failure is
    // enough for exit code 1.
    return summary.failures.empty() ? 0 : 1;
}
