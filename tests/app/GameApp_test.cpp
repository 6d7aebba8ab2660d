#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "support/TestPaths.h"

using namespace Tintora::App;

TEST(AppOptions, ParsesTheGameFlagsAndRefusesBadOnes) {
    auto parsed = ParseAppOptions({"--headless", "--frames", "10", "--data-dir", "/tmp/x"});
    ASSERT_TRUE(parsed.options);
    EXPECT_TRUE(parsed.options->headless);
    EXPECT_EQ(parsed.options->frames, 10);
    EXPECT_EQ(parsed.options->dataDir, "/tmp/x");

    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number of frames, got 'ten'"},
        {{"--frames", "-3"}, "--frames needs a whole number of frames, got '-3'"},
        {{"--fast"}, "unknown option '--fast'"},
    };
    for (const auto& c : cases) {
        auto bad = ParseAppOptions(c.arguments);
        EXPECT_FALSE(bad.options);
        EXPECT_EQ(bad.error, c.error);
    }
}

TEST(GameApp, HeadlessRunReachesTheMainSceneAndWritesItsLogInTheDataFolder) {
    TestSupport::TempDir dir;
    Engine::SteppedClock clock;
    Engine::LogCapture log;
    AppOptions options;
    options.headless = true;
    options.frames = 10;
    options.dataDir = dir.Path().string();
    options.assetsDir = TINTORA_ASSETS_DIR;

    EXPECT_EQ(RunGame(options, clock), 0);
    EXPECT_TRUE(log.Contains("Loader load next scene"));
    EXPECT_TRUE(log.Contains("GameApp: quit after 10 frames"));
    auto text = Engine::Files::ReadText(dir / LogFileName);
    ASSERT_TRUE(text.ok);
    EXPECT_NE(text.value.find("Loader load next scene"), std::string::npos);
}
