#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/ui/RectMath.h"
#include "support/SteppedLoop.h"
#include "ui/layout/BelowOptionalBand.h"

namespace {

// An area under a strip of 130 and a band of 300: it starts under the band while the band is
// shown, and under the strip alone once the band hides itself or is gone.
TEST(BelowOptionalBand, TheAreaTakesTheBandsRoomWhileTheBandIsHidden) {
    TestSupport::SteppedLoop frames;
    Engine::SceneObject& parent = frames.Create("Page");
    Engine::SceneObject& band = frames.Create("Band", &parent);
    Engine::SceneObject& area = frames.Create("Area", &parent);
    Engine::RectTransform& rect = area.GetRectTransform();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    auto& below = area.AddComponent<Tintora::UI::BelowOptionalBand>();
    below._band = &band;
    below._top = 130.0f;
    below._bandHeight = 300.0f;

    struct Step {
        bool bandShown;
        float top;
    };
    for (const Step& step : {Step{true, 430.0f}, Step{false, 130.0f}, Step{true, 430.0f}}) {
        band.SetActive(step.bandShown);
        frames.Step();
        EXPECT_FLOAT_EQ(Engine::UI::OffsetMax(area).y, -step.top) << (step.bandShown ? "shown" : "hidden");
        EXPECT_FLOAT_EQ(Engine::UI::OffsetMin(area).y, 0.0f) << "the bottom edge stays";
    }
    Engine::DestroyImmediate(band);
    frames.Step();
    EXPECT_FLOAT_EQ(Engine::UI::OffsetMax(area).y, -130.0f) << "gone";
}

}  // namespace
