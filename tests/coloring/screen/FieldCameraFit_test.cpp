// The colouring screen's fit of the picture: the part between the top panel and the palette, less
// the margin, clear of the progress-reward bar over the palette once it holds a bar; measured again
// when a banner ad raises the palette or lets it down, and not moved by the screen's show animation.

#include <gtest/gtest.h>

#include <optional>

#include "coloring/camera/CameraController.h"
#include "coloring/screen/FieldCameraFit.h"
#include "engine/Loop.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "support/FakeAdsManager.h"
#include "support/SteppedLoop.h"
#include "ui/layout/LayoutContainers.h"

namespace ColoringTests {
namespace {

using Engine::Rect;
using Engine::RectTransform;
using Engine::SceneObject;
using Tintora::Ads::BANNER_POS;
using Tintora::Coloring::CameraController;
using Tintora::Coloring::FieldCameraFit;

// The screen is the null device's, 1080 x 1920, at the panels' own scale.
constexpr float TopHeight = 176.0f;
constexpr float PaletteHeight = 250.0f;
// The bar's lower edge stands 20 units over the palette's top (270 against 250), so with no banner
// the bar ends at 270 + 176 = 446.
constexpr float BarBottom = 270.0f;
constexpr float BarHeight = 176.0f;
constexpr float Margin = FieldCameraFit::DefaultMargin;
constexpr float Banner = 150.0f;
constexpr Rect Picture{-4.0f, -4.0f, 8.0f, 8.0f};

// Builds a camera with its controller and a canvas whose panels sit at known sizes, then wires the
// fit between them. The tests change the layout, step frames, and compare what the controller
// received with Part() and ClearRow(), which work out the same numbers independently of the fit.
class FieldCameraFitTest : public ::testing::Test {
protected:
    FieldCameraFitTest() {
        ads = &frames.Create("Ads").AddComponent<Tintora::Ads::FakeAdsManager>();
        Engine::SceneObject& cameraObject = frames.Create("FieldCamera");
        cameraObject.GetTransform().position = {0.0f, 0.0f, -10.0f};
        camera = &cameraObject.AddComponent<Engine::Camera>();
        controller = &cameraObject.AddComponent<CameraController>();
        controller->_camera = camera;

        SceneObject& screen = frames.Create("Screen");
        screen.AddComponent<Engine::UI::Canvas>();
        body = &Child(screen, "Body", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        SceneObject& safe = Child(*body, "SafeArea", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        // The palette and the bar are children of this container, so a bottom banner that raises
        // the safe area carries both up by the same amount. Without the flag the banner test would
        // see no change.
        safe.AddComponent<Tintora::UI::ScreenSafeAreaContainer>()._adsBannerAffect = true;
        SceneObject& top = Child(safe, "TopPanel", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, TopHeight}});
        SceneObject& palette = Child(safe, "BottomPanel", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, PaletteHeight}});
        bar = &Child(safe, "ProgressRewardBar", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, BarBottom}, {1000, BarHeight}});
        fit = &screen.AddComponent<FieldCameraFit>();
        fit->_cameraController = controller;
        fit->_topPanel = &top;
        fit->_palette = &palette;
        // The bar starts without children. The fit reserves a row for it only once it has one, so
        // tests that need the row call CreateChild on it first.
        fit->_abovePalette = bar;
        fit->_body = body;
        fit->_pictureWorld = Picture;
    }

    static SceneObject& Child(SceneObject& parent, std::string name, RectTransform rect) {
        SceneObject& child = parent.CreateChild(std::move(name));
        child.GetRectTransform() = rect;
        return child;
    }
    // The part the fit should give with the palette standing `raised` above the bottom edge.
    static Rect Part(float raised) {
        // With no banner the part starts at 250 + Margin and is 1920 - 176 - 250 - 2 * Margin =
        // 1494 - 2 * Margin high. A banner of 150 lifts the bottom by 150 and takes the same 150
        // off the height, as the top edge stays put.
        const float bottom = raised + PaletteHeight + Margin;
        return {Margin, bottom, 1080.0f - 2.0f * Margin, 1920.0f - TopHeight - Margin - bottom};
    }
    // Measured from the screen's bottom edge, not from the palette: 446 + Margin with no banner,
    // 596 + Margin with one of 150.
    static float ClearRow(float raised) { return raised + BarBottom + BarHeight + Margin; }
    Engine::Vector2 CameraAt() const {
        const Engine::Vector3& position = camera->GameObject().GetTransform().position;
        return {position.x, position.y};
    }
    // Long enough for the camera's glide.
    void Settle() { frames.Step(30); }

    TestSupport::SteppedLoop frames;
    Tintora::Ads::FakeAdsManager* ads = nullptr;
    Engine::Camera* camera = nullptr;
    CameraController* controller = nullptr;
    SceneObject* body = nullptr;
    SceneObject* bar = nullptr;
    FieldCameraFit* fit = nullptr;
};

TEST_F(FieldCameraFitTest, GivesThePartBetweenThePanelsAndTheRowOverTheBarOnceItHoldsOne) {
    struct Case {
        bool barMade;
        float clearRow;
    };
    // The order of the cases matters: the child made for the second case is never removed, so the
    // empty bar has to come first.
    for (const Case c : {Case{false, 0.0f}, Case{true, ClearRow(0.0f)}}) {
        if (c.barMade) bar->CreateChild("Bar");
        Settle();
        ASSERT_TRUE(controller->Fit().has_value());
        // The same area is expected in both cases. The bar does not shrink the part given to the
        // picture; it is reported separately through clearAbove, which is 0 while the bar is
        // empty.
        EXPECT_TRUE(controller->Fit()->screenArea == Part(0.0f));
        EXPECT_TRUE(controller->Fit()->world == Picture);
        EXPECT_FLOAT_EQ(controller->Fit()->clearAbove, c.clearRow);
        EXPECT_TRUE(controller->IsAtStartView());
    }
}

TEST_F(FieldCameraFitTest, ABannerRaisingThePaletteRefitsTheCameraAndItsGoingGivesTheRoomBack) {
    bar->CreateChild("Bar");
    Settle();
    // Taken before the banner appears, as the reference for both the raised position and the
    // return to the old one.
    const Engine::Vector2 homeWithout = controller->GetZeroPos();
    ads->SetBannerOffsets(Tintora::Ads::BannerOffsets{{BANNER_POS::BOTTOM, static_cast<int>(Banner)}});
    Settle();
    EXPECT_TRUE(controller->Fit()->screenArea == Part(Banner));
    EXPECT_FLOAT_EQ(controller->Fit()->clearAbove, ClearRow(Banner));
    // A camera that moves down in the world shows the picture further up on the screen, hence the
    // smaller y.
    EXPECT_LT(controller->GetZeroPos().y, homeWithout.y) << "the picture shows higher";
    EXPECT_TRUE(controller->IsAtStartView()) << "the camera at its start view followed";

    ads->SetBannerOffsets(std::nullopt);
    Settle();
    EXPECT_TRUE(controller->Fit()->screenArea == Part(0.0f));
    // Reads the camera's real position rather than GetZeroPos(), so the camera must have finished
    // its glide back, not merely been given a new home.
    EXPECT_FLOAT_EQ(CameraAt().y, homeWithout.y);
}

TEST_F(FieldCameraFitTest, TheScreensShowAnimationMovesNothing) {
    Settle();
    const std::optional<Tintora::Coloring::CameraFit> before = controller->Fit();
    const Engine::Vector2 cameraBefore = CameraAt();
    // Shifts the whole body down, as a show animation would. The panels move with it on the
    // screen, so a measurement that did not discount the body's offset would come out 100 units
    // lower.
    body->GetRectTransform().anchoredPosition = {0.0f, -100.0f};
    frames.Step();
    // Measure() is asked directly as well as through the controller, so the result holds for a
    // fresh measurement and not just because no refit happened in that one frame.
    EXPECT_TRUE(fit->Measure() == before);
    EXPECT_TRUE(controller->Fit() == before);
    EXPECT_TRUE(CameraAt() == cameraBefore);
}

}  // namespace
}  // namespace ColoringTests
