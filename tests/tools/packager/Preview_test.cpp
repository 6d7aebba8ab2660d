// The preview shot through the screenshot camera on the GL device.

#include <gtest/gtest.h>

#include <cstdlib>

#include "PackagerFixture.h"
#include "engine/sdl/Window.h"
#include "support/GlDrivers.h"

namespace PackagerTests {
namespace {

class PreviewTest : public PackagerTest {
protected:
    void SetUp() override {
        Engine::WindowOptions options;
        options.windowWidth = options.windowHeight = options.screenWidth = options.screenHeight = 64;
        options.headless = true;
        window = Engine::OpenWindow(frames.loop, options);
        // GTEST_SKIP returns from SetUp at once, so the base fixture's own set-up does not run,
        // and gtest then leaves out the test body.
        if (!window) GTEST_SKIP() << "no OpenGL ES 3 context on the SDL offscreen video driver";
        TestSupport::KeepLoadedLibrariesResident();
        PackagerTest::SetUp();
    }
    std::unique_ptr<Engine::Window> window;
};

bool Near(Color32 a, Color32 b) {
    // Each channel may differ by up to 24, since JPEG is lossy and shifts colours, most of all
    // near an edge: 231 still passes for 255, 230 does not.
    const auto close = [](int x, int y) { return std::abs(x - y) <= 24; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

TEST_F(PreviewTest, ThePreviewShowsThePictureUprightInASquareAtTheSourceWidth) {
    // Red below, blue above, a black line between; 40 wide and 20 high.
    WriteSource("halves", Picture(40, 20).Rect(0, 10, 40, 10, Blue).Rect(0, 9, 40, 1, Black));
    ASSERT_TRUE(Prepare("halves"));
    ASSERT_TRUE(Pack().ok);
    const Engine::ImageDecodeResult preview = Engine::LoadImageFile(PackageFolder("halves") / "preview.jpg");
    ASSERT_TRUE(preview.ok);
    ASSERT_EQ(preview.image.Width(), 40);
    ASSERT_EQ(preview.image.Height(), 40);
    // Pixel rows count from the bottom. Twenty picture rows centred in a square of 40 cover rows
    // 10 to 29, so row 13 falls in the red half, row 26 in the blue half and row 2 in the band
    // beneath the picture.
    EXPECT_TRUE(Near(preview.image.GetPixel32(20, 13), Red));
    EXPECT_TRUE(Near(preview.image.GetPixel32(20, 26), Blue));
    EXPECT_TRUE(Near(preview.image.GetPixel32(20, 2), Color32{255, 255, 255, 255})) << "the square's rest is white";
    EXPECT_FALSE(packager->Preview().Camera()->GameObject().ActiveSelf());
    EXPECT_EQ(packager->Preview().Camera()->PreviewRenderTexture(), nullptr);
}

}  // namespace
}  // namespace PackagerTests
