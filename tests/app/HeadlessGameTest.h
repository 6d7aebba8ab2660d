#pragma once
// A fixture for tests that run the whole game headless in a fresh data folder on a stepped clock.
// The game opens a GL context; the driver libraries are pinned once up front so LeakSanitizer
// still sees their exit-time frees (see support/GlDrivers.h).

#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "engine/Loop.h"
#include "engine/time/Clock.h"
#include "support/GlDrivers.h"
#include "support/TestPaths.h"

namespace AppTests {

class HeadlessGameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestSupport::LoadGlDriversResident(); }

    // Headless, `frames` frames (0: until the main scene), with the build's fonts and UI atlas.
    Tintora::App::AppOptions Headless(long frames) const {
        Tintora::App::AppOptions options;
        options.headless = true;
        options.frames = frames;
        options.dataDir = dir.Path().string();
        options.assetsDir = TINTORA_ASSETS_DIR;
        options.generatedAssetsDir = TINTORA_BUILD_ASSETS_DIR;
        return options;
    }

    TestSupport::TempDir dir;
    Engine::SteppedClock clock;
};

}  // namespace AppTests
