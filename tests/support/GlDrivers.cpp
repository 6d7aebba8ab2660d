/*
 * Opens a headless GL window to get the driver libraries loaded, then pins the loaded libraries in
 * memory.
 */
#include "support/GlDrivers.h"

#include <dlfcn.h>
#include <link.h>

#include "engine/Loop.h"
#include "engine/sdl/Window.h"
#include "engine/time/Clock.h"

namespace TestSupport {

void KeepLoadedLibrariesResident() {
    // RTLD_NOLOAD | RTLD_NODELETE marks an already loaded library as never to be unloaded.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) -> int {
            // An empty name, as the main program has, gives no library to pin.
            if (info->dlpi_name && info->dlpi_name[0] != '\0') {
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

void LoadGlDriversResident() {
    Engine::SteppedClock clock;
    Engine::Loop loop(clock);
    Engine::WindowOptions options;
    options.headless = true;
    const auto window = Engine::OpenWindow(loop, options);
    // Must run while the window lives, as closing it may unload the drivers.
    if (window) KeepLoadedLibrariesResident();
}

}  // namespace TestSupport
