// The start view of the play field camera for a part of the screen: the configured size where
// the picture shows whole in the part, a larger one where it would not, the picture centred in the
// part or, where that would take it below the row to keep clear of, in the part above that row.

#include <gtest/gtest.h>

#include <string>

#include "coloring/camera/CameraFit.h"

namespace ColoringTests {
namespace {

using Engine::Rect;
using Engine::Vector2;
using Tintora::Coloring::CameraFit;
using Tintora::Coloring::CameraView;
using Tintora::Coloring::FitStartView;

constexpr Vector2 Screen{1080.0f, 1920.0f};
// The picture: 8 world units wide, centred on the origin.
constexpr Rect Picture{-4.0f, -4.0f, 8.0f, 8.0f};
// At size 7.6 the picture is 1010.5 pixels wide.
constexpr float Configured = 7.6f;

// Where the picture shows on the screen at the view.
Rect OnScreen(const CameraView& view) {
    const float scale = Screen.y * 0.5f / view.size;
    const Vector2 low = (Vector2{Picture.x, Picture.y} - view.position) * scale + Screen * 0.5f;
    return {low.x, low.y, Picture.width * scale, Picture.height * scale};
}

struct FitCase {
    const char* name;
    CameraFit fit;
    float size;      // expected
    float centreY;   // expected: the picture's centre on screen
};

class CameraFitView : public ::testing::TestWithParam<FitCase> {};

TEST_P(CameraFitView, ShowsThePictureWholeInsideThePartAndClearOfTheRow) {
    const FitCase& c = GetParam();
    const CameraView view = FitStartView(c.fit, Screen, Configured);
    const Rect shown = OnScreen(view);
    EXPECT_NEAR(view.size, c.size, 1e-3f);
    EXPECT_NEAR(shown.Center().y, c.centreY, 0.05f);
    EXPECT_NEAR(shown.Center().x, c.fit.screenArea.Center().x, 0.05f);
    EXPECT_GE(view.size, Configured) << "never larger than the configured start view";
    EXPECT_GE(shown.x, c.fit.screenArea.x - 0.05f);
    EXPECT_LE(shown.XMax(), c.fit.screenArea.XMax() + 0.05f);
    EXPECT_GE(shown.y, c.fit.screenArea.y - 0.05f);
    EXPECT_LE(shown.YMax(), c.fit.screenArea.YMax() + 0.05f);
    const bool roomAboveTheRow = c.fit.clearAbove > c.fit.screenArea.y && c.fit.clearAbove < c.fit.screenArea.YMax();
    if (roomAboveTheRow) {
        EXPECT_GE(shown.y, c.fit.clearAbove - 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Parts, CameraFitView,
    ::testing::Values(
        // Room enough: the configured size, centred in the part.
        FitCase{"Roomy", {{24.0f, 274.0f, 1032.0f, 1446.0f}, Picture}, Configured, 997.0f},
        // The row to keep clear of lies below the centred picture: no change.
        FitCase{"ClearRowBelow", {{24.0f, 274.0f, 1032.0f, 1446.0f}, Picture, 470.0f}, Configured, 997.0f},
        // A banner raised the part's bottom, and the row over it reaches into the centred
        // picture: centred in the part above the row.
        FitCase{"ClearRowCuts", {{24.0f, 411.0f, 1032.0f, 1309.0f}, Picture, 607.0f}, Configured, 1163.5f},
        // Too low for the configured size: the picture fills the part's height.
        FitCase{"Low", {{24.0f, 600.0f, 1032.0f, 800.0f}, Picture}, 1920.0f * 0.5f / 100.0f, 1000.0f},
        // Too narrow: it fills the part's width.
        FitCase{"Narrow", {{340.0f, 200.0f, 400.0f, 1400.0f}, Picture}, 1920.0f * 0.5f / 50.0f, 900.0f},
        // Clear row so high that the part above it is empty: centred in the whole part.
        FitCase{"ClearRowAboveThePart", {{24.0f, 274.0f, 1032.0f, 1446.0f}, Picture, 1800.0f}, Configured, 997.0f}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(CameraFit, APartOrAWorldWithoutASizeIsNoFit) {
    EXPECT_TRUE((CameraFit{{0.0f, 0.0f, 10.0f, 10.0f}, Picture}).IsValid());
    EXPECT_FALSE((CameraFit{{0.0f, 0.0f, 10.0f, 0.0f}, Picture}).IsValid());
    EXPECT_FALSE((CameraFit{{0.0f, 0.0f, 10.0f, 10.0f}, {}}).IsValid());
}

}  // namespace
}  // namespace ColoringTests
