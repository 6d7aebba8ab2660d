// The game's first frames, read back from the offscreen GL device at the end of each frame: until
// the splash's sprites are on their images the screen is the splash's plain background (not black,
// no white squares, no full bar); then the whole splash shows, its bar starting empty.

#include <vector>

#include "HeadlessGameTest.h"
#include "app/GameApp.h"
#include "engine/FramePhases.h"
#include "engine/image/Image.h"
#include "engine/render/Screenshots.h"

using namespace Tintora::App;

namespace AppTests {
namespace {

constexpr Engine::Color32 Violet{124, 92, 250, 255};
constexpr Engine::Color32 Cream{255, 246, 238, 255};
constexpr int FirstFrames = 4;
// Where the logo's palette and the left end of the loading bar's fill stand on the 1080 x 1920 screen.
constexpr int LogoX = 540, LogoY = 1180;
constexpr int BarX = 260, BarY = 325;
constexpr int GridStep = 24;

struct FrameSeen {
    bool read = false;            // the device had pixels to read back (a GL device)
    bool backgroundOnly = false;  // every pixel of a grid over the screen is the violet
    Engine::Color32 logo;
    Engine::Color32 bar;
};

// Reads the screen at the end of every frame.
class ScreenReader final : public Engine::IFramePhaseHandler {
public:
    void OnFramePhase(Engine::FramePhase) override {
        const Engine::Image screen = Engine::CaptureScreenImage();
        FrameSeen seen;
        if (screen.Width() > LogoX && screen.Height() > LogoY) {
            seen.read = true;
            seen.logo = screen.GetPixel32(LogoX, LogoY);
            seen.bar = screen.GetPixel32(BarX, BarY);
            seen.backgroundOnly = true;
            for (int y = 0; y < screen.Height(); y += GridStep) {
                for (int x = 0; x < screen.Width(); x += GridStep) seen.backgroundOnly &= screen.GetPixel32(x, y) == Violet;
            }
        }
        frames.push_back(seen);
    }
    std::vector<FrameSeen> frames;
};

class SplashFirstFrames : public HeadlessGameTest {};

TEST_F(SplashFirstFrames, TheBackgroundShowsAloneUntilTheSplashsSpritesAreThere) {
    ScreenReader reader;
    ASSERT_EQ(RunGame(Headless(FirstFrames), clock,
                      [&reader](Engine::Loop& loop) { loop.Hooks().Add(Engine::FramePhase::EndOfFrame, &reader); }),
              0);
    ASSERT_EQ(reader.frames.size(), static_cast<size_t>(FirstFrames));
    if (!reader.frames[0].read) {
        GTEST_SKIP() << "no OpenGL ES 3 context on the SDL offscreen video driver";
    }
    // Frames 1 and 2 come before the start-up scene, frame 3 before the UI atlas is bound.
    for (int frame = 0; frame < FirstFrames - 1; ++frame) {
        EXPECT_TRUE(reader.frames[frame].backgroundOnly) << "frame " << frame + 1 << " shows the background only";
    }
    const FrameSeen& splash = reader.frames[FirstFrames - 1];
    EXPECT_EQ(splash.logo, Cream) << "frame 4 shows the logo's palette";
    EXPECT_LT(splash.bar.r, 200) << "the bar's fill starts empty: the groove, not the coral fill";
    EXPECT_NE(splash.bar, Violet) << "the groove is drawn";
}

}  // namespace
}  // namespace AppTests
