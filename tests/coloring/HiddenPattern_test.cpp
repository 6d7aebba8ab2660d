// The hidden picture's cover: its alpha by zoom and its fades.

#include <gtest/gtest.h>

#include "coloring/HiddenPattern.h"
#include "core/services/ServiceLocator.h"
#include "engine/ui/Image.h"
#include "support/SteppedLoop.h"

namespace ColoringTests {
namespace {

using Tintora::Coloring::CameraController;
using Tintora::Coloring::HiddenPattern;

// The fixture builds a camera controller with a known zoom range and a cover on the same object as
// the RawImage it fades, then steps one frame. The tests call the cover directly and read the
// alpha back from the image, so they check what reached the image.
class Cover : public ::testing::Test {
protected:
    Cover() {
        // Zoom from 0.5 to 16.
        auto& camera = frames.Create("Camera").AddComponent<CameraController>();
        camera._minZoom = 0.5f;
        camera._maxZoom = 16.0f;
        Engine::SceneObject& object = frames.Create("Hidden");
        image = &object.AddComponent<Engine::UI::RawImage>();
        cover = &object.AddComponent<HiddenPattern>(std::vector<std::string>{"reveal"});
        frames.Step();
    }
    TestSupport::SteppedLoop frames;
    Engine::UI::RawImage* image = nullptr;
    HiddenPattern* cover = nullptr;
};

TEST_F(Cover, ShowsInTenthsOverTheFirstThirtyPercentOfTheZoomRange) {
    EXPECT_FALSE(cover->GameObject().ActiveSelf()) << "inactive until a hidden picture opens";
    // The range is 15.5 wide, and the fraction zoomed in is cut down to whole tenths: zoom 2.5
    // gives 2 / 15.5 = 0.129, so alpha is 1 - 0.1 = 0.9. Past 0.3 it drops straight to 0, as 5.5
    // does at 0.32. The last row zooms back out, and the cover returns.
    const struct {
        float zoom;
        float alpha;
    } cases[] = {{0.5f, 1.0f}, {2.0f, 1.0f}, {2.5f, 0.9f}, {4.0f, 0.8f}, {5.5f, 0.0f}, {16.0f, 0.0f}, {0.6f, 1.0f}};
    for (const auto& c : cases) {
        cover->OnZoom(c.zoom);
        EXPECT_FLOAT_EQ(cover->Alpha(), c.alpha) << c.zoom;
        EXPECT_FLOAT_EQ(image->GetColor().a, c.alpha) << c.zoom;
    }
}

TEST_F(Cover, ARevealingBoosterFadesItOutAndAnotherBoosterFadesItBackIn) {
    cover->GameObject().SetActive(true);
    cover->OnZoom(4.0f);
    cover->UseSpecialBooster("other");
    frames.Step();
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.8f) << "another booster alone changes nothing";

    cover->UseSpecialBooster("reveal");
    // Each frame takes one FadeStep off the alpha; repeated float subtraction rounds, hence the
    // tolerance below.
    frames.Step(50);
    EXPECT_NEAR(image->GetColor().a, 0.8f - 50 * HiddenPattern::FadeStep, 1e-4);
    frames.Step(60);
    EXPECT_FALSE(cover->GameObject().ActiveSelf()) << "gone once faded out";

    cover->UseSpecialBooster("other");
    // No frame is stepped after the call, so the call itself must reactivate the object.
    EXPECT_TRUE(cover->GameObject().ActiveSelf());
    frames.Step(10);
    EXPECT_NEAR(image->GetColor().a, 10 * HiddenPattern::FadeStep, 1e-4);
    frames.Step(200);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.8f) << "back to the zoom's alpha";
}

}  // namespace
}  // namespace ColoringTests
