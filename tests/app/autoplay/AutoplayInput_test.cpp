// The autoplay's gestures reach the game as a player's touches do, at a player's pace: what the
// loop's input sees of a tap, a drag, a pinch and the back key, frame by frame, with the events
// of the source beneath passed on as they come.

#include <gtest/gtest.h>

#include <vector>

#include "app/autoplay/AutoplayInput.h"
#include "engine/input/ScriptedInputSource.h"
#include "support/SteppedLoop.h"

namespace {

using Engine::TouchPhase;
using Engine::Vector2;
using Tintora::App::AutoplayInput;

struct Seen {
    std::vector<TouchPhase> phases;  // of every touch, in order
    std::vector<Vector2> positions;
    bool back = false;
    double time = 0.0;
};

class AutoplayInputTest : public ::testing::Test {
protected:
    AutoplayInputTest() { frames.loop.UserInput().SetSource(&input); }

    Seen Frame() {
        frames.Step();
        Seen seen;
        const Engine::Input& state = frames.loop.UserInput();
        for (int i = 0; i < state.TouchCount(); ++i) {
            seen.phases.push_back(state.GetTouch(i).phase);
            seen.positions.push_back(state.GetTouch(i).position);
        }
        seen.back = state.IsBackPressed();
        seen.time = frames.loop.FrameTime().UnscaledTime();
        return seen;
    }
    // Frames until no touch is left (at most a few seconds of them).
    std::vector<Seen> Gesture() {
        std::vector<Seen> seen{Frame()};
        while (!seen.back().phases.empty() && seen.size() < 300) seen.push_back(Frame());
        seen.pop_back();
        return seen;
    }

    TestSupport::SteppedLoop frames;
    Engine::ScriptedInputSource beneath;
    AutoplayInput input{frames.loop.FrameTime(), &beneath};
};

TEST_F(AutoplayInputTest, ATapIsAFingerDownAndUpOnOneSpotInTwoFrames) {
    input.Tap({100.0f, 200.0f});
    EXPECT_TRUE(input.Playing());
    const std::vector<Seen> tap = Gesture();
    ASSERT_EQ(tap.size(), 2u);
    EXPECT_EQ(tap[0].phases, std::vector<TouchPhase>{TouchPhase::Began});
    EXPECT_EQ(tap[1].phases, std::vector<TouchPhase>{TouchPhase::Ended});
    for (const Seen& frame : tap) EXPECT_EQ(frame.positions[0], (Vector2{100.0f, 200.0f}));
    EXPECT_FALSE(input.Playing());
    EXPECT_EQ(input.FramesPlayed(), 2);
}

// A drag moves at a player's pace and ends held still, so a scroll view it moved has little
// speed left to fling with.
TEST_F(AutoplayInputTest, ADragMovesEvenlyThenHoldsStillBeforeItLifts) {
    input.Drag({0.0f, 100.0f}, {0.0f, 900.0f});
    const std::vector<Seen> drag = Gesture();
    ASSERT_GE(drag.size(), 3u);
    EXPECT_EQ(drag.front().phases, std::vector<TouchPhase>{TouchPhase::Began});
    EXPECT_EQ(drag.front().positions[0], (Vector2{0.0f, 100.0f}));
    EXPECT_EQ(drag.back().phases, std::vector<TouchPhase>{TouchPhase::Ended});
    EXPECT_EQ(drag.back().positions[0], (Vector2{0.0f, 900.0f}));
    EXPECT_GE(drag.back().time - drag.front().time, AutoplayInput::DragMoveSeconds + AutoplayInput::DragHoldSeconds);
    double stillFrom = -1.0;
    float y = 100.0f;
    for (size_t i = 1; i + 1 < drag.size(); ++i) {
        ASSERT_EQ(drag[i].phases.size(), 1u);
        if (drag[i].phases[0] == TouchPhase::Moved) {
            EXPECT_LT(stillFrom, 0.0) << "no move after the hold began";
            EXPECT_GT(drag[i].positions[0].y, y);
            y = drag[i].positions[0].y;
        } else {
            EXPECT_EQ(drag[i].phases[0], TouchPhase::Stationary);
            if (stillFrom < 0.0) stillFrom = drag[i].time;
        }
    }
    EXPECT_FLOAT_EQ(y, 900.0f) << "the last move reaches the end";
    EXPECT_GE(drag.back().time - stillFrom, AutoplayInput::DragHoldSeconds - 1e-9);
}

TEST_F(AutoplayInputTest, APinchMovesTwoFingersAboutItsCentre) {
    const Vector2 centre{500.0f, 800.0f};
    input.Pinch(centre, {10.0f, 20.0f}, {110.0f, 220.0f});
    const std::vector<Seen> pinch = Gesture();
    ASSERT_GE(pinch.size(), 3u);
    EXPECT_EQ(pinch.front().phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Began}));
    EXPECT_EQ(pinch.back().phases, (std::vector<TouchPhase>{TouchPhase::Ended, TouchPhase::Ended}));
    EXPECT_EQ(pinch.back().positions[0], (Vector2{610.0f, 1020.0f}));
    EXPECT_EQ(pinch.back().positions[1], (Vector2{390.0f, 580.0f}));
    for (const Seen& frame : pinch) {
        ASSERT_EQ(frame.positions.size(), 2u);
        EXPECT_NEAR(frame.positions[0].x + frame.positions[1].x, 2.0f * centre.x, 1e-3f) << "about the centre";
        EXPECT_NEAR(frame.positions[0].y + frame.positions[1].y, 2.0f * centre.y, 1e-3f);
    }
    EXPECT_FALSE(input.Playing());
}

TEST_F(AutoplayInputTest, TheBackKeyIsPressedOnceAndTheSourceBeneathStillArrives) {
    input.Back();
    beneath.FingerDown(1, {5.0f, 5.0f});
    const Seen pressed = Frame();
    EXPECT_TRUE(pressed.back);
    EXPECT_EQ(pressed.phases, std::vector<TouchPhase>{TouchPhase::Began}) << "the window's own touch";
    EXPECT_FALSE(Frame().back);
    EXPECT_FALSE(input.Playing());
}

}  // namespace
