#pragma once
// A fixture for tests that run the whole game headless in a fresh data folder on a stepped clock.
// The game opens a GL context; the driver libraries are pinned once up front so LeakSanitizer
// still sees their exit-time frees (see support/GlDrivers.h).

#include <gtest/gtest.h>

#include <filesystem>

#include "app/AppOptions.h"
#include "engine/Loop.h"
#include "engine/time/Clock.h"
#include "support/ConsentAnswered.h"
#include "support/GlDrivers.h"
#include "support/TestPaths.h"

namespace AppTests {

// Where a test writes a screenshot of what the player saw, for people to look at: screenshots/
// in the test's working folder, made when missing.
inline std::filesystem::path Shot(const char* name) {
    const std::filesystem::path folder = "screenshots";
    std::filesystem::create_directories(folder);
    return folder / name;
}

class HeadlessGameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestSupport::LoadGlDriversResident(); }

    // Headless, `frames` frames (0: until the main scene), with the build's fonts and UI atlas,
    // for a player who has answered the consent request unless the test says otherwise.
    Tintora::App::AppOptions Headless(long frames) const {
        if (consentAnswered) TestSupport::AnswerConsent(dir.Path());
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
    // False: the runs leave the consent request as the data folder has it.
    bool consentAnswered = true;
};

}  // namespace AppTests
