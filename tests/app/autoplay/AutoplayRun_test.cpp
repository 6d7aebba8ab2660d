// Autoplay runs of the whole game, headless on a 60 Hz stepped clock in a fresh data folder, on
// the build's packed pictures: a picture the catalogue does not have is refused at once, and a
// picture on a later catalogue page, far down its grid, is opened by swiping to its page,
// dragging the grid and tapping its cell.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "app/HeadlessGameTest.h"
#include "app/autoplay/AutoplayDriver.h"
#include "engine/Log.h"
#include "engine/Loop.h"

namespace {

using Tintora::App::AppOptions;
using Tintora::App::RunGame;

constexpr double FrameSeconds = 1.0 / 60.0;

std::filesystem::path PackedPictures() { return std::filesystem::path(TINTORA_BUILD_ASSETS_DIR).parent_path() / "cdn"; }

// Moves the clock by one 60 Hz frame at the end of every frame; quits once `until` holds. It
// outlives the run's loop, whose hooks go with it.
class FrameClock final : public Engine::IFramePhaseHandler {
public:
    FrameClock(Engine::Loop& loop, Engine::SteppedClock& clock, std::function<bool()> until = {})
        : _loop(loop), _clock(clock), _until(std::move(until)) {
        _loop.Hooks().Add(Engine::FramePhase::Destroy, this);
    }
    void OnFramePhase(Engine::FramePhase) override {
        _clock.AdvanceSeconds(FrameSeconds);
        if (_until && _until()) _loop.Quit();
    }

private:
    Engine::Loop& _loop;
    Engine::SteppedClock& _clock;
    std::function<bool()> _until;
};

class AutoplayRun : public AppTests::HeadlessGameTest {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(PackedPictures() / "animal_cat" / "manifest")) GTEST_SKIP() << "the build packed no pictures";
    }

    AppOptions Autoplay(const std::string& picture, long frameCap) const {
        AppOptions options = Headless(frameCap);
        options.cdnDir = PackedPictures().string();
        options.autoplay = true;
        options.autoplayPicture = picture;
        return options;
    }

    int Run(const AppOptions& options, std::function<bool()> until = {}) {
        std::unique_ptr<FrameClock> stepper;
        return RunGame(options, clock, [&](Engine::Loop& loop) { stepper = std::make_unique<FrameClock>(loop, clock, until); });
    }

    Engine::LogCapture log;
};

// A picture the run cannot open ends it at once, with the reason in its one summary line.
TEST_F(AutoplayRun, APictureTheRunCannotOpenIsRefusedWithItsReason) {
    struct Case {
        std::string picture;
        std::string why;
    };
    const Case cases[] = {
        {"no_such_picture", "there is no picture 'no_such_picture' in the catalogue"},
        {"pattern_showcase_glass", "the picture 'pattern_showcase_glass' is locked until it is bought for coins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        log.Clear();
        testing::internal::CaptureStdout();
        EXPECT_EQ(Run(Autoplay(c.picture, 2000)), Tintora::App::ExitCodeAutoplayUnfinished);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(log.Contains("Autoplay: " + c.why));
        EXPECT_TRUE(printed.starts_with("Autoplay: " + c.picture + " not completed: " + c.why + "; 0 of 0 segments filled, "))
            << printed;
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << "one summary line";
        EXPECT_FALSE(log.ContainsSubstring("content_clicked"));
    }
}

// The waves stand low on the grid of the first catalogue page that lists them, All.
TEST_F(AutoplayRun, APictureLowOnItsPageIsOpenedByTappingItsCell) {
    const std::string picture = "pattern_waves";
    const std::string tapped = "pr_item_id=" + picture;
    EXPECT_EQ(Run(Autoplay(picture, 3000), [&] { return log.ContainsSubstring(tapped); }),
              Tintora::App::ExitCodeAutoplayUnfinished)
        << "stopped once the cell was tapped";
    EXPECT_TRUE(log.Contains("Autoplay: playing pattern_waves from the catalogue page All"));
    EXPECT_TRUE(log.Contains("Autoplay: tapping the cell of pattern_waves"));
    EXPECT_TRUE(log.ContainsSubstring("content_clicked"));
    EXPECT_TRUE(log.ContainsSubstring(tapped));
}

}  // namespace
