// The colouring screen's cheat buttons on a controller with a small picture: complete-all colours
// the last segment half a second later and leaves cheat mode on; fill-colour colours the active
// colour's segments and only toggles cheat mode without one.

#include <gtest/gtest.h>

#include "coloring/ColoringFixture.h"
#include "debugtools/ColoringCheatButtons.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"

namespace Tintora::DebugToolsTests {
namespace {

using ColoringTests::KeyPicture;
using Engine::Color32;

// Red tells the colour and green the segment within it: the first two keys are two segments of
// colour index 0, the third is the only segment of index 1.
constexpr Color32 FirstKey{1, 0, 0, 255};
constexpr Color32 SecondKey{1, 1, 0, 255};
constexpr Color32 OtherColourKey{2, 0, 0, 255};

class ColoringCheatButtons : public ColoringTests::ColoringTest {
protected:
    template <class TButton>
    Engine::UI::Button& AddButton() {
        // The button component comes first, since the cheat works through the button on its own
        // object; the frame lets the cheat start before a test clicks.
        Engine::SceneObject& object = frames.Create("CheatButton");
        auto& button = object.AddComponent<Engine::UI::Button>();
        object.AddComponent<TButton>();
        frames.Step();
        return button;
    }
    // Counts the entries in the picture's stored colouring history, so it sees what was recorded
    // as progress and not what is drawn.
    int Coloured() const {
        return static_cast<int>(controller->CurrentPattern()->ProgressMetaData().Stored()._segmentsColoredHistory.size());
    }
};

TEST_F(ColoringCheatButtons, CompleteAllColoursAOneSegmentPictureHalfASecondLater) {
    KeyPicture key(16, 16);
    key.Fill(0, 0, 16, 16, FirstKey).Palette({{200, 40, 40, 255}});
    MakeController(ScreenSide);
    Open(key.MakePicture());
    Engine::UI::Button& complete = AddButton<DebugTools::TestCompleteButton>();
    complete.OnClick().Invoke();
    EXPECT_TRUE(controller->CheatModeEnabled());
    // Stops one frame short of the delay, where nothing may be coloured yet; the two steps that
    // follow cross it with a frame to spare for rounding.
    const int framesBefore = static_cast<int>(DebugTools::TestCompleteButton::CompleteDelaySeconds / Frame) - 1;
    frames.Step(framesBefore);
    EXPECT_EQ(Coloured(), 0);
    frames.Step(2);
    EXPECT_EQ(Coloured(), 1);
    EXPECT_TRUE(controller->CheatModeEnabled()) << "cheat mode stays on";
}

TEST_F(ColoringCheatButtons, FillColourColoursTheActiveColourAndWithoutOneOnlyTogglesCheatMode) {
    KeyPicture key(16, 16);
    // Vertical strips that cover the 16 pixels of width without a gap: 8 + 4 + 4.
    key.Fill(0, 0, 8, 16, FirstKey).Fill(8, 0, 4, 16, SecondKey).Fill(12, 0, 4, 16, OtherColourKey);
    key.Palette({{200, 40, 40, 255}, {40, 40, 200, 255}});
    MakeController(ScreenSide);
    Open(key.MakePicture());
    Engine::UI::Button& fill = AddButton<DebugTools::TestFillColorButton>();
    // Starts after the setup, so the exact comparison below sees only what the click logs.
    Engine::LogCapture log;
    fill.OnClick().Invoke();
    // Without an active colour the click switches the mode on and straight off again, and no
    // segment is coloured.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"ColoringController : CheatModeEnabled!",
                                                         "ColoringController : CheatModeDisabled!"}));
    EXPECT_EQ(Coloured(), 0);

    controller->SetActiveColorKey(0);  // the colour of index 0, whose red key is FirstKey's
    fill.OnClick().Invoke();
    EXPECT_EQ(Coloured(), 2);
    EXPECT_FALSE(controller->CheatModeEnabled());
    // The other colour's segment stays uncoloured, so the fill is limited to the active colour.
    EXPECT_EQ(controller->CurrentPattern()->ProgressMetaData().GetSegmentsColoredCount(1), 0);
}

}  // namespace
}  // namespace Tintora::DebugToolsTests
