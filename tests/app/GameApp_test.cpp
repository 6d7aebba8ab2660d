#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "core/SaveTextEscaping.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/ImageCodecs.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/sdl/Window.h"
#include "support/GlDrivers.h"
#include "support/TestPaths.h"

#include <nlohmann/json.hpp>

using namespace Tintora::App;

namespace {

// The game opens a GL context; the driver libraries must stay loaded for LeakSanitizer to see
// their exit-time frees, so load them once up front and pin them.
class GameApp : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Engine::SteppedClock clock;
        Engine::Loop loop(clock);
        Engine::WindowOptions options;
        options.headless = true;
        auto window = Engine::OpenWindow(loop, options);
        if (window) TestSupport::KeepLoadedLibrariesResident();
    }
};

AppOptions HeadlessOptions(const TestSupport::TempDir& dir, long frames) {
    AppOptions options;
    options.headless = true;
    options.frames = frames;
    options.dataDir = dir.Path().string();
    options.assetsDir = TINTORA_ASSETS_DIR;
    return options;
}

}  // namespace

TEST(AppOptions, ParsesTheGameFlagsAndRefusesBadOnes) {
    auto parsed = ParseAppOptions({"--headless", "--frames", "10", "--data-dir", "/tmp/x"});
    ASSERT_TRUE(parsed.options);
    EXPECT_TRUE(parsed.options->headless);
    EXPECT_EQ(parsed.options->frames, 10);
    EXPECT_EQ(parsed.options->dataDir, "/tmp/x");

    auto window = ParseAppOptions({"--window", "720x1280", "--safe-area", "0,80,1080,1760", "--screenshot", "a.png"});
    ASSERT_TRUE(window.options);
    EXPECT_EQ(window.options->windowWidth, 720);
    EXPECT_EQ(window.options->windowHeight, 1280);
    EXPECT_EQ(window.options->safeArea, (Engine::Rect{0, 80, 1080, 1760}));
    EXPECT_EQ(window.options->screenshotPath, "a.png");

    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number of frames, got 'ten'"},
        {{"--frames", "-3"}, "--frames needs a whole number of frames, got '-3'"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"--window", "540"}, "--window needs WIDTHxHEIGHT, got '540'"},
        {{"--window", "0x960"}, "--window needs WIDTHxHEIGHT, got '0x960'"},
        {{"--safe-area", "0,80,1080"}, "--safe-area needs x,y,width,height in screen pixels, got '0,80,1080'"},
    };
    for (const auto& c : cases) {
        auto bad = ParseAppOptions(c.arguments);
        EXPECT_FALSE(bad.options);
        EXPECT_EQ(bad.error, c.error);
    }
}

TEST_F(GameApp, HeadlessRunReachesTheMainSceneAndWritesItsLogInTheDataFolder) {
    TestSupport::TempDir dir;
    Engine::SteppedClock clock;
    Engine::LogCapture log;
    AppOptions options = HeadlessOptions(dir, 10);

    EXPECT_EQ(RunGame(options, clock), 0);
    EXPECT_TRUE(log.Contains("Loader load next scene"));
    EXPECT_TRUE(log.Contains("GameApp: quit after 10 frames"));
    auto text = Engine::Files::ReadText(dir / LogFileName);
    ASSERT_TRUE(text.ok);
    EXPECT_NE(text.value.find("Loader load next scene"), std::string::npos);
}

// Each run writes save.json through the save service; the next run reads it back.
TEST_F(GameApp, EveryRunWritesTheSaveAndTheNextRunCountsOnFromIt) {
    TestSupport::TempDir dir;
    Engine::SteppedClock clock;
    AppOptions options = HeadlessOptions(dir, 0);

    auto sessionCountAfterARun = [&]() -> int {
        EXPECT_EQ(RunGame(options, clock), 0);
        auto text = Engine::Files::ReadText(dir / "save.json");
        if (!text.ok) {
            ADD_FAILURE() << text.error;
            return -1;
        }
        const auto document = nlohmann::json::parse(text.value);
        const std::string escaped = document.at("UserInfoServiceLocal").at("UserInfoServiceLocal").get<std::string>();
        const auto userInfo = nlohmann::json::parse(Tintora::Core::SaveTextEscaping::Unescape(escaped));
        EXPECT_EQ(userInfo.at("PlayingDaysCount").get<int>(), 1);
        return userInfo.at("SessionCount").get<int>();
    };
    EXPECT_EQ(sessionCountAfterARun(), 0);
    EXPECT_EQ(sessionCountAfterARun(), 1);
}

TEST_F(GameApp, ScreenshotRunWritesAPhoneSizedPng) {
    TestSupport::TempDir dir;
    Engine::SteppedClock clock;
    AppOptions options = HeadlessOptions(dir, 3);
    options.screenshotPath = (dir / "frame.png").string();

    EXPECT_EQ(RunGame(options, clock), 0);
    auto png = Engine::LoadImageFile(dir / "frame.png");
    ASSERT_TRUE(png.ok) << png.error;
    EXPECT_EQ(png.image.Width(), 1080);
    EXPECT_EQ(png.image.Height(), 1920);
}

TEST_F(GameApp, TheUiAtlasOfTheBuildIsRegisteredByAddress) {
    TestSupport::TempDir dir;
    Engine::SteppedClock clock;
    AppOptions options = HeadlessOptions(dir, 1);
    options.generatedAssetsDir = TINTORA_BUILD_ASSETS_DIR;
    Engine::Loop loop(clock);
    RegisterGeneratedAssets(options, loop);
    auto load = loop.Atlases().LoadAsync(UiAtlasAddress);
    for (int i = 0; i < 3 && !load.IsDone(); ++i) loop.RunFrame();
    ASSERT_TRUE(load.Succeeded()) << load.Error();
    EXPECT_TRUE(load.Result()->GetSprite("button_primary"));
}
