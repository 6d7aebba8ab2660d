// Input as the game reads it, fed by a scripted source through the loop's Input phase.

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/input/ScriptedInputSource.h"
#include "support/AllocationCounter.h"
#include "support/SteppedLoop.h"

using namespace Engine;

namespace {

// Queues raw events in a script, steps the loop and checks the touches, buttons, keys and text
// that Input reports after each step. Events queued before a step are taken by it, up to a
// NextFrame mark if there is one, so a test can script several frames ahead or queue and step in
// turn. Began, Ended and the down and up flags last a single frame, which makes the number of
// steps between checks part of what is tested. The screen size matters to the mirrored touch,
// whose position is measured from the far edges.
constexpr int ScreenWidth = 800;
constexpr int ScreenHeight = 600;

// GoogleTest builds a new fixture for each test, so held keys, finger ids and tap counts don't
// carry over.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        input.SetSource(&script);
        input.SetScreenSize(ScreenWidth, ScreenHeight);
    }
    // A failed ASSERT_LT leaves only this helper, before the touch is read; the calling test goes
    // on. The trace names the touch index, since failures are reported at lines in here.
    void ExpectTouch(int index, int fingerId, TouchPhase phase, Vector2 position, Vector2 delta) {
        SCOPED_TRACE("touch " + std::to_string(index));
        ASSERT_LT(index, input.TouchCount());
        const Touch& touch = input.GetTouch(index);
        EXPECT_EQ(touch.fingerId, fingerId);
        EXPECT_EQ(touch.phase, phase);
        EXPECT_EQ(touch.position, position);
        EXPECT_EQ(touch.deltaPosition, delta);
    }

    // Member order matters. Input is given a pointer to the script, so the script is declared
    // first and outlives the loop; the reference below can bind only once frames exists.
    ScriptedInputSource script;
    TestSupport::SteppedLoop frames;
    Input& input = frames.loop.UserInput();
};

TEST_F(InputTest, AFingerGoesThroughBeganMovedStationaryEnded) {
    script.FingerDown(70, {100, 200});
    script.NextFrame();
    script.NextFrame();
    // Two moves in one frame merge into one Moved touch at the last position. Its delta is
    // measured from the previous frame: (130, 180) less (100, 200) is (30, -20).
    script.FingerMove(70, {110, 190});
    script.FingerMove(70, {130, 180});
    script.NextFrame();
    script.FingerUp(70, {135, 180});

    frames.Step();
    ExpectTouch(0, 0, TouchPhase::Began, {100, 200}, {0, 0});
    frames.Step();
    ExpectTouch(0, 0, TouchPhase::Stationary, {100, 200}, {0, 0});
    frames.Step();
    ExpectTouch(0, 0, TouchPhase::Moved, {130, 180}, {30, -20});
    frames.Step();
    ExpectTouch(0, 0, TouchPhase::Ended, {135, 180}, {5, 0});
    frames.Step();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputTest, FingersKeepTheirIdsAndBeginOrderAndANewOneTakesTheFreedId) {
    script.FingerDown(11, {10, 10});
    script.FingerDown(22, {20, 20});
    frames.Step();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);

    script.FingerUp(11, {10, 10});
    // The first step shows finger 11 as Ended and the second drops it, which frees id 0 for the
    // next finger.
    frames.Step(2);
    script.FingerDown(33, {30, 30});
    frames.Step();
    ExpectTouch(0, 1, TouchPhase::Stationary, {20, 20}, {0, 0});
    // Index and fingerId part ways here: the new finger takes the freed id 0 but comes second,
    // because touches are listed in the order they began.
    ExpectTouch(1, 0, TouchPhase::Began, {30, 30}, {0, 0});
}

TEST_F(InputTest, ATapWithinOneFrameShowsBeganThenEnded) {
    script.FingerDown(1, {40, 50});
    script.FingerUp(1, {42, 50});
    script.MouseDown({5, 5});
    script.MouseUp({5, 5});
    frames.Step();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
    // Unlike the touch, the button isn't spread over two frames: its down and up both show in the
    // first, and it already reads as not held.
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));

    frames.Step();
    // The Ended touch has the release position, x = 42, with no delta, although the finger went
    // down at x = 40.
    ExpectTouch(0, 0, TouchPhase::Ended, {42, 50}, {0, 0});
    ExpectTouch(1, 1, TouchPhase::Ended, {5, 5}, {0, 0});
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    frames.Step();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputTest, TheLeftMouseButtonIsTouchZeroAndOtherButtonsAreButtonsOnly) {
    script.MouseMove({50, 60});
    frames.Step();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(input.MousePosition(), Vector2(50, 60));

    script.MouseDown({50, 60});
    // Button 1 goes down in the same frame but adds no touch, so the count stays at 1.
    script.MouseDown({50, 60}, 1);
    frames.Step();
    ExpectTouch(0, 0, TouchPhase::Began, {50, 60}, {0, 0});
    EXPECT_EQ(input.TouchCount(), 1);
    EXPECT_TRUE(input.GetMouseButtonDown(0) && input.GetMouseButtonDown(1));
    EXPECT_FALSE(input.GetMouseButton(2));
    EXPECT_FALSE(input.GetMouseButton(5));

    script.MouseMove({70, 65});
    frames.Step();
    ExpectTouch(0, 0, TouchPhase::Moved, {70, 65}, {20, 5});
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetMouseButtonDown(0));

    script.MouseUp({70, 65});
    frames.Step();
    ExpectTouch(0, 0, TouchPhase::Ended, {70, 65}, {0, 0});
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_TRUE(input.GetMouseButton(1));
}

TEST_F(InputTest, LeftShiftAddsAMirroredSecondTouchForAPinch) {
    script.MouseDown({300, 200});
    script.KeyDown(KeyCode::LeftShift);
    frames.Step();
    ASSERT_EQ(input.TouchCount(), 2);
    // The mirror is the mouse reflected through the screen's centre: 800 - 300 = 500 and 600 - 200
    // = 400. Its delta is therefore the mouse's with both signs turned.
    ExpectTouch(1, 1, TouchPhase::Began, {500, 400}, {0, 0});

    script.MouseMove({250, 150});
    frames.Step();
    ExpectTouch(0, 0, TouchPhase::Moved, {250, 150}, {-50, -50});
    ExpectTouch(1, 1, TouchPhase::Moved, {550, 450}, {50, 50});

    script.KeyUp(KeyCode::LeftShift);
    frames.Step();
    ExpectTouch(0, 0, TouchPhase::Stationary, {250, 150}, {0, 0});
    // Releasing Shift ends only the mirror. The mouse touch stays, and is the one left a frame
    // later.
    ExpectTouch(1, 1, TouchPhase::Ended, {550, 450}, {0, 0});
    frames.Step();
    EXPECT_EQ(input.TouchCount(), 1);

    // Shift first, then the mouse: the mirror begins with it and ends with it.
    script.KeyDown(KeyCode::LeftShift);
    frames.Step();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
    script.MouseUp({260, 150});
    frames.Step();
    // The release itself moves the mouse from x = 250 to 260, so both touches end with a delta,
    // the mirror going from 550 to 540.
    ExpectTouch(0, 0, TouchPhase::Ended, {260, 150}, {10, 0});
    ExpectTouch(1, 1, TouchPhase::Ended, {540, 450}, {-10, 0});
}

TEST_F(InputTest, KeysAreDownHeldAndUpAcrossFrames) {
    script.KeyDown(KeyCode::A);
    frames.Step();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::A));
    EXPECT_TRUE(input.GetKey(KeyCode::A));
    EXPECT_FALSE(input.GetKeyUp(KeyCode::A));

    script.KeyDown(KeyCode::A);  // a repeat while held
    frames.Step();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::A));
    EXPECT_TRUE(input.GetKey(KeyCode::A));

    script.KeyUp(KeyCode::A);
    frames.Step();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::A));
    EXPECT_FALSE(input.GetKey(KeyCode::A));
    frames.Step();
    EXPECT_FALSE(input.GetKeyUp(KeyCode::A));

    script.KeyDown(KeyCode::Space);
    script.KeyUp(KeyCode::Space);
    script.KeyUp(KeyCode::B);  // never pressed
    frames.Step();
    // A press and release inside one frame set both flags, so a quick key press isn't lost even
    // though GetKey is false.
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space) && input.GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(input.GetKey(KeyCode::Space));
    EXPECT_FALSE(input.GetKeyUp(KeyCode::B));
    EXPECT_FALSE(input.GetKey(static_cast<KeyCode>(250)));
}

TEST_F(InputTest, EscapeIsTheBackKeyForOneFrame) {
    script.KeyDown(KeyCode::Escape);
    frames.Step();
    EXPECT_TRUE(input.IsBackPressed());
    // Back is reported only on the frame of the press; Escape itself still reads as held.
    frames.Step();
    EXPECT_FALSE(input.IsBackPressed());
    EXPECT_TRUE(input.GetKey(KeyCode::Escape));
}

TEST_F(InputTest, WheelAndTypedTextAreGatheredPerFrame) {
    const std::string longText = "ünïcödé text, longer than the bytes one event holds";
    script.Wheel({0, 1});
    script.Wheel({0.5f, 2});
    script.Text("h\xC3\xA9");
    script.Text(longText);
    frames.Step();
    // Wheel steps within a frame add up on each axis: 0 + 0.5 and 1 + 2. The next frame starts
    // again from zero.
    EXPECT_EQ(input.MouseScrollDelta(), Vector2(0.5f, 3));
    // Text from separate calls is joined in order, and the long text must come back whole, with no
    // multi-byte character damaged.
    EXPECT_EQ(input.InputString(), "h\xC3\xA9" + longText);
    frames.Step();
    EXPECT_EQ(input.MouseScrollDelta(), Vector2(0, 0));
    EXPECT_EQ(input.InputString(), "");
}

TEST_F(InputTest, CancelingTakesEveryTouchAndReleasesTheMouse) {
    script.FingerDown(5, {1, 1});
    script.MouseDown({2, 2});
    frames.Step();
    script.CancelPointers();
    frames.Step();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Canceled);
    // Canceling counts as a release for the button, so code waiting for the up flag still gets it.
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
    frames.Step();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputTest, QuickTapsNearEachOtherCountUp) {
    // Each tap takes two frames: the count is read while the touch is Began, and the second step
    // lets it end, so the next tap is again at index 0.
    auto tap = [&](Vector2 at) {
        script.FingerDown(1, at);
        script.FingerUp(1, at);
        frames.Step();
        const int count = input.GetTouch(0).tapCount;
        frames.Step();
        return count;
    };
    EXPECT_EQ(tap({100, 100}), 1);
    EXPECT_EQ(tap({110, 100}), 2);
    EXPECT_EQ(tap({110, 105}), 3);
    EXPECT_EQ(tap({400, 100}), 1);  // far away
    // The previous tap was at this same spot, so without the long frame this one would count as 2.
    frames.Step(1, Input::MultiTapSeconds + 0.1);
    EXPECT_EQ(tap({400, 100}), 1);  // too late
}

TEST_F(InputTest, AnIndexOutOfRangeLogsAndGivesAnEmptyTouch) {
    LogCapture log;
    // The empty touch has fingerId 0, which is also a real finger's id, so callers need TouchCount
    // to tell them apart.
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_TRUE(log.Contains("Input: touch index 0 is out of range (0 touches)"));
}

TEST_F(InputTest, FramesWithoutEventsAllocateNothing) {
    if (!TestSupport::ScopedAllocationCounter::IsSupported()) GTEST_SKIP() << "allocation hooks need the sanitizer build";
    script.FingerDown(1, {10, 10});
    script.MouseDown({20, 20});
    script.KeyDown(KeyCode::LeftShift);
    script.Text("x");
    // These steps take in the queued events before counting starts, so storage that grows on first
    // use isn't counted.
    frames.Step(2);
    TestSupport::ScopedAllocationCounter allocations;
    frames.Step(10);
    EXPECT_EQ(allocations.Count(), 0u);
    // The finger, the mouse and its mirror are still held, so the counted frames had touches to
    // carry along and weren't merely idle.
    EXPECT_EQ(input.TouchCount(), 3);
}

}  // namespace
