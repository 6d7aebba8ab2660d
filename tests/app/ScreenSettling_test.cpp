// A screenshot run waits until the screen it reached is shown and settled: the game itself, a
// real process, writes the lobby with its previews whether or not it is given a frame count, and
// after an autoplay; and a run whose screen never settles writes nothing, says what still moved
// and exits 1.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "SeenPromos.h"
#include "HeadlessGameTest.h"
#include "app/GameApp.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/image/ImageCodecs.h"
#include "engine/io/Files.h"
#include "support/ShellCommand.h"
#include "support/ConsentAnswered.h"

namespace AppTests {
namespace {

constexpr double FrameSeconds = 1.0 / 60.0;
constexpr Engine::Color32 Cream{255, 246, 238, 255};
constexpr Engine::Color32 White{255, 255, 255, 255};

std::filesystem::path PackedPictures() { return std::filesystem::path(TINTORA_BUILD_ASSETS_DIR).parent_path() / "cdn"; }

// The catalogue grid's first column, from the top of the grid down over more than a row of cells
// (y up): wherever the grid was left scrolled, it crosses a picture of that column.
constexpr int GridColumnX = 270;
constexpr int GridTopY = 1600;
constexpr int GridRowsBottomY = 950;
// A colour of a picture's preview stands this far from grey; the lobby's background, the cards
// and the placeholder of a picture still loading are nearly grey.
constexpr int PreviewColourfulness = 60;

bool Colourful(Engine::Color32 pixel) {
    const int highest = std::max({pixel.r, pixel.g, pixel.b});
    const int lowest = std::min({pixel.r, pixel.g, pixel.b});
    return highest - lowest >= PreviewColourfulness;
}

// What a settled lobby shows on a 1080 x 1920 screen (y up): its background, its tab bar and
// the preview of a picture of the grid's first column, not the placeholder of one still loading.
void ExpectTheLobbyWithItsPreviews(const std::filesystem::path& png) {
    const Engine::ImageDecodeResult shot = Engine::LoadImageFile(png);
    ASSERT_TRUE(shot.ok) << shot.error;
    ASSERT_EQ(shot.image.Width(), 1080);
    ASSERT_EQ(shot.image.Height(), 1920);
    EXPECT_EQ(shot.image.GetPixel32(20, 1900), Cream) << "the lobby's background, not the splash";
    EXPECT_EQ(shot.image.GetPixel32(540, 8), White) << "the tab bar";
    bool preview = false;
    for (int y = GridTopY; y >= GridRowsBottomY && !preview; --y) preview = Colourful(shot.image.GetPixel32(GridColumnX, y));
    EXPECT_TRUE(preview) << "a picture's preview";
}

// The game's run on the stepped clock, moving one 60 Hz frame at the end of every frame; `setup`
// is called once the loop is built.
class SteppedRun final : public Engine::IFramePhaseHandler {
public:
    int Run(const Tintora::App::AppOptions& options, Engine::SteppedClock& clock,
            std::function<void(Engine::Loop&)> setup = {}) {
        _clock = &clock;
        return Tintora::App::RunGame(options, clock, [this, &setup](Engine::Loop& loop) {
            loop.Hooks().Add(Engine::FramePhase::Destroy, this);
            if (setup) setup(loop);
        });
    }
    void OnFramePhase(Engine::FramePhase) override { _clock->AdvanceSeconds(FrameSeconds); }

private:
    Engine::SteppedClock* _clock = nullptr;
};

class ScreenSettling : public HeadlessGameTest {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(PackedPictures() / "catalog.json")) GTEST_SKIP() << "the build packed no pictures";
    }
    Tintora::App::AppOptions ScreenshotRun(long frames) const {
        DailyBonusAlreadySeen(dir.Path());  // the shots are of the lobby settling
        TestSupport::AnswerConsent(dir.Path());
        Tintora::App::AppOptions options = Headless(frames);
        options.cdnDir = PackedPictures().string();
        options.screenshotPath = Shot().string();
        return options;
    }
    std::filesystem::path Shot() const { return dir.Path() / "shot.png"; }
};

// The game as a newcomer runs it: the lobby, with its previews in, with or without --frames
// (ten frames end on the splash; the shot waits for the lobby from there), and after an
// autoplay, which ends in the lobby once its picture is completed and saved (the lobby is
// still fading in and loading its previews then).
TEST_F(ScreenSettling, TheGameWritesTheSettledLobbyWithOrWithoutAFrameCountOrAfterAnAutoplay) {
    const std::vector<std::vector<std::string>> runs = {
        {}, {"--frames", "10"}, {"--autoplay-picture", "vehicle_sailboat"}};
    for (const std::vector<std::string>& flags : runs) {
        SCOPED_TRACE(flags.empty() ? "no flag" : flags[0]);
        TestSupport::TempDir run;
        // The shot is of the lobby settling: the day's daily bonus is taken as seen.
        AppTests::DailyBonusAlreadySeen(run / "data");
        TestSupport::AnswerConsent(run / "data");
        const std::filesystem::path shot = run / "shot.png";
        std::vector<std::string> arguments{TINTORA_GAME_EXECUTABLE, "--headless",  "--screenshot",
                                           shot.string(),           "--data-dir",  (run / "data").string(),
                                           "--assets-dir",          TINTORA_ASSETS_DIR, "--cdn-dir",
                                           PackedPictures().string()};
        arguments.insert(arguments.end(), flags.begin(), flags.end());

        // The GL driver keeps memory until exit; in a sanitizer build that is not the game's leak.
        const TestSupport::CommandResult game = TestSupport::RunShellCommand(
            R"(ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" )" + TestSupport::ShellWords(arguments));
        ASSERT_EQ(game.exitCode, 0) << game.output;
        EXPECT_NE(game.output.find("GameApp: screenshot written to " + shot.string()), std::string::npos) << game.output;
        EXPECT_EQ(game.output.find("[Error]"), std::string::npos) << game.output;
        ExpectTheLobbyWithItsPreviews(shot);
    }
}

// The same in a run of the game in this process, on the stepped clock: the shot is the lobby's
// however few frames the run was given.
TEST_F(ScreenSettling, AScreenshotRunGoesOnUntilTheLobbyHasSettled) {
    for (const long frames : {0L, 3L}) {
        SCOPED_TRACE(frames);
        Engine::SteppedClock stepped;
        Engine::LogCapture log;
        SteppedRun run;
        ASSERT_EQ(run.Run(ScreenshotRun(frames), stepped), 0);
        EXPECT_TRUE(log.Contains("GameApp: screenshot written to " + Shot().string()));
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
        ExpectTheLobbyWithItsPreviews(Shot());
        std::filesystem::remove(Shot());
    }
}

// A screen that never shows, or never stops moving, is not written as if it had: the run says
// what kept it from settling and exits 1.
TEST_F(ScreenSettling, AScreenThatNeverSettlesIsNotWrittenAndFailsTheRun) {
    struct Case {
        const char* what;
        std::function<void(Engine::Loop&)> setup;
        std::string reason;
    };
    const Case cases[] = {
        {"the lobby can't be made",
         [](Engine::Loop& loop) { loop.PrefabRegistry().SetFailureForTests("Screens/Lobby", true); },
         "no screen is shown yet"},
        {"a tween that never ends",
         [](Engine::Loop& loop) {
             loop.Tweens().To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 1.0).SetLoops(Engine::Tween::InfiniteLoops);
         },
         "a tween is running"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::SteppedClock stepped;
        Engine::LogCapture log;
        SteppedRun run;
        EXPECT_EQ(run.Run(ScreenshotRun(0), stepped, c.setup), 1);
        EXPECT_TRUE(log.Contains("GameApp: the screen did not settle within 600 frames (" + c.reason +
                                 "); no screenshot written"));
        EXPECT_FALSE(std::filesystem::exists(Shot()));
    }
}

}  // namespace
}  // namespace AppTests
