// The panel's counters on the stepped clock: the frame rate first after half a second, the
// memory on the first frame; and the switches that keep debug objects to debug builds.

#include <gtest/gtest.h>

#include <string>

#include "DebugToolsTestSupport.h"
#include "debugtools/DebugCounters.h"
#include "debugtools/VisibilitySwitches.h"
#include "engine/ui/Text.h"

namespace Tintora::DebugToolsTests {
namespace {

class DebugCounters : public DebugToolsTest {
protected:
    // Puts the text on the object before the counter, which writes to the text beside it.
    template <class TCounter>
    Engine::UI::Text& MakeCounter() {
        Engine::SceneObject& object = world.Create("Counter");
        auto& text = object.AddComponent<Engine::UI::Text>();
        object.AddComponent<TCounter>();
        return text;
    }
};

TEST_F(DebugCounters, TheFrameRateShowsFirstAfterHalfASecond) {
    Engine::UI::Text& text = MakeCounter<DebugTools::DebugFPSCounter>();
    constexpr double Frame = 0.025;  // 40 frames a second
    // 19 frames of 0.025 s make 0.475 s, still short of half a second; the 20th reaches 0.5 s, and
    // 20 / 0.5 gives 40.00.
    world.Step(19, Frame);
    EXPECT_EQ(text.GetText(), "");
    world.Step(1, Frame);
    EXPECT_EQ(text.GetText(), "FPS 40.00");
}

TEST_F(DebugCounters, TheMemoryShowsOnTheFirstFrameInWholeMegabytes) {
    Engine::UI::Text& text = MakeCounter<DebugTools::DebugMemoryCounter>();
    world.Step();
    const std::string shown = text.GetText();
    ASSERT_EQ(shown.rfind("MB ", 0), 0u) << shown;
    // The amount depends on the machine, so only a positive number is required; text without
    // leading digits would make stoll throw and fail the test.
    EXPECT_GT(std::stoll(shown.substr(3)), 0);
}

TEST_F(DebugCounters, DebugObjectsStayOnlyInADebugBuildAndEditorAidsLeaveARun) {
    Engine::Log::SetDebugBuild(false);
    Engine::Log::SetEditorRun(false);
    for (const bool debugBuild : {false, true}) {
        DebugTools::MarkDebugBuild(debugBuild);
        // A new panel for each pass, because the component decides as soon as it is added, with no
        // step before the check.
        Engine::SceneObject& panel = world.Create("Panel");
        panel.AddComponent<DebugTools::EnableInDebugBuild>();
        EXPECT_EQ(panel.ActiveSelf(), debugBuild);
    }
    Engine::SceneObject& editorOnly = world.Create("EditorOnly");
    editorOnly.AddComponent<DebugTools::ActiveOnlyInEditor>();
    auto& axes = world.Create("Axes").AddComponent<DebugTools::AxisDrawer>();
    // A reference that turns empty once its component is destroyed, so the drawer's removal can be
    // checked without touching a dead object.
    const Engine::Ref<DebugTools::AxisDrawer> drawer = axes;
    world.Step();
    EXPECT_FALSE(editorOnly.ActiveSelf());
    EXPECT_FALSE(drawer);
}

}  // namespace
}  // namespace Tintora::DebugToolsTests
